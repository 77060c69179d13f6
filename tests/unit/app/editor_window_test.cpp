// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The editor on the main window over the fake platform (Qt offscreen): mouse drags on the
// overlay, the tools, the Delete key, the page menu with its panel, undo; and the subdivision
// dialog's fields in both languages.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <filesystem>

#include "app/captions.h"
#include "unit/app/app_fixture.h"
#include "app/overlay_picture.h"
#include "dialogs/subdivide_dialog.h"
#include "files/template_file.h"
#include "i18n/messages.h"

namespace padix::app {
namespace {

namespace fs = std::filesystem;

class EditorWindow : public MainWindowTest {
 protected:
  EditorWindow() {
    start();
    fp.dialogs.boxes.clear();
    window->activateWindow();
    QApplication::processEvents();
    overlay = window->findChild<OverlayPicture*>("PXArea");
  }
  void trigger(const char* action) { find<QAction>(action)->trigger(); }

  // A point of the overlay in template units, as widget coordinates.
  QPointF at(double x, double y) const {
    const QRectF sq = overlay->drawing_square();
    return {sq.left() + x * sq.width() / 120.0, sq.top() + y * sq.height() / 120.0};
  }
  void mouse(QEvent::Type type, QPointF p, Qt::MouseButtons held) {
    QMouseEvent e(type, p, overlay->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(overlay, &e);
  }
  void drag(double x0, double y0, double x1, double y1) {
    mouse(QEvent::MouseButtonPress, at(x0, y0), Qt::LeftButton);
    mouse(QEvent::MouseMove, at((x0 + x1) / 2, (y0 + y1) / 2), Qt::LeftButton);
    mouse(QEvent::MouseMove, at(x1, y1), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at(x1, y1), Qt::NoButton);
  }

  OverlayPicture* overlay = nullptr;
};

TEST_F(EditorWindow, DrawingToolDragsAnAreaAndUndoTakesItBack) {
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(find<QAction>("mn_dibuixar")->isEnabled());
  trigger("mn_dibuixar");
  EXPECT_EQ(overlay->cursor().shape(), Qt::CrossCursor);
  drag(100, 30, 20, 90);
  ASSERT_EQ(model.t.areaCount(), 1);
  const AreaRecord& a = model.t.area(1);
  EXPECT_EQ((std::vector<i16>{a.x0, a.y0, a.x1, a.y1}), (std::vector<i16>{20, 30, 100, 90}));
  EXPECT_EQ(find<QScrollBar>("scrollx1")->value(), 100);
  EXPECT_EQ(find<QLabel>("MsgArea")->text(), "1/1 àrees");
  drag(50, 50, 200, 200);  // past the edges
  EXPECT_EQ(model.t.area(2).x1, 119);

  trigger("mn_undo");
  EXPECT_EQ(model.t.areaCount(), 1);
  EXPECT_EQ(model.t.selectedArea, 1) << "the selection the copy was taken with";

  trigger("mn_fletxa");
  EXPECT_EQ(overlay->cursor().shape(), Qt::ArrowCursor);
  model.mostra_area(0);
  drag(60, 60, 70, 70);  // the selection tool selects and draws nothing
  EXPECT_EQ(model.t.areaCount(), 1);
  EXPECT_EQ(model.t.selectedArea, 1);
}

TEST_F(EditorWindow, DeleteKeyAndEraserDeleteTheSelectedArea) {
  trigger("AfegirArea");
  trigger("AfegirArea");
  ASSERT_EQ(model.t.areaCount(), 2);
  overlay->setFocus();
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(overlay, &del);
  EXPECT_EQ(model.t.areaCount(), 1);
  trigger("mn_goma");
  EXPECT_EQ(model.t.areaCount(), 0);
  EXPECT_EQ(find<QLabel>("MsgArea")->text(), "----- àrees");
}

TEST_F(EditorWindow, PageMenuAddsAndDeletesPagesThroughThePanelAndQuestion) {
  trigger("area_maxima");
  trigger("Afg");
  auto* panel = find<QGroupBox>("Frame1");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->title(), QString::fromUtf8("Obrir models de pàgina"));
  EXPECT_EQ(find<QLineEdit>("nompag")->text(), QString::fromUtf8("Pàgina nova"));
  EXPECT_TRUE(find<QRadioButton>("Option2_1")->isVisible());
  find<QPushButton>("pagboto_0")->click();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(model.t.pageCount, 2);
  EXPECT_EQ(model.t.currentPage, 2);
  EXPECT_EQ(find<QLabel>("MsgArea")->text(), "----- àrees");

  // Save page 1 as a model and paste it onto page 2.
  model.pagina_anterior();
  trigger("DesarPagina");
  EXPECT_FALSE(find<QRadioButton>("Option2_1")->isVisible());
  find<QLineEdit>("nompag")->setText("quadre");
  find<QPushButton>("pagboto_0")->click();
  EXPECT_TRUE(fs::exists(folder + "/quadre.PXP"));
  model.pagina_seguent();
  trigger("Enganxar_Pagina");
  EXPECT_EQ(find<QLineEdit>("nompag")->text(), "");
  find<QLineEdit>("nompag")->setText("quadre");
  find<QPushButton>("pagboto_0")->click();
  EXPECT_EQ(model.t.areaCount(), 2);
  EXPECT_EQ(model.t.area(2).page, 2);

  fp.dialogs.answers.push_back(platform::MessageResult::Cancel);
  trigger("EliminarPagina");
  EXPECT_EQ(model.t.pageCount, 2);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Segur que vol eliminar aquesta pàgina");
  EXPECT_EQ(fp.dialogs.boxes[0].buttons, platform::MessageButtons::OkCancel);
  fp.dialogs.answers.push_back(platform::MessageResult::Ok);
  trigger("EliminarPagina");
  EXPECT_EQ(model.t.pageCount, 1);
  EXPECT_EQ(model.t.areaCount(), 1);
  trigger("mn_undo");
  EXPECT_EQ(model.t.pageCount, 2);
  EXPECT_EQ(model.t.currentPage, 2);
  EXPECT_EQ(model.t.areaCount(), 2);
}

TEST_F(EditorWindow, LeavingACoordinateBarTakesTheUndoCopyWithItsEdit) {
  trigger("AfegirArea");
  auto* bar = find<QScrollBar>("scrollx1");
  bar->setFocus();
  QApplication::processEvents();
  bar->setValue(60);
  find<QScrollBar>("ScrollY0")->setFocus();  // focus leaves the bar
  QApplication::processEvents();
  model.t.area(1).text = "later";
  trigger("mn_undo");
  EXPECT_EQ(model.t.area(1).x1, 60);
  EXPECT_EQ(model.t.area(1).text, "");
}

// Ctrl+C on the sheet puts the area on the clipboard in Padix's own type and as text; Ctrl+V in
// another template pastes it with all its fields. What another program put there pastes nothing.
TEST_F(EditorWindow, AreasAreCopiedAndPastedAcrossTemplates) {
  AreaRecord a;
  a.x0 = 10, a.y0 = 20, a.x1 = 40, a.y1 = 50;
  a.text = "{|Sona a.wav}hola";
  a.repeat = 1;
  model.afegeix_area(a);
  model.selecciona(1);
  auto key = [&](Qt::Key k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::ControlModifier);
    QApplication::sendEvent(overlay, &e);
  };
  key(Qt::Key_C);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "{|Sona a.wav}hola");
  // Another template opened (empty, on disk).
  const std::string other = folder + "/Altra.pxw";
  ASSERT_FALSE(escriu_plantilla(Template{}, other));
  model.t.modified = false;
  window->load_template(other);
  ASSERT_EQ(model.t.areaCount(), 0);
  key(Qt::Key_V);
  ASSERT_EQ(model.t.areaCount(), 1);
  EXPECT_EQ(model.t.area(1).text, "{|Sona a.wav}hola");
  EXPECT_EQ(model.t.area(1).repeat, 1);
  EXPECT_EQ(model.t.area(1).x1, 40);
  trigger("mn_undo");
  EXPECT_EQ(model.t.areaCount(), 0) << "the paste is one undo step";

  QGuiApplication::clipboard()->setText("not areas");
  key(Qt::Key_V);
  EXPECT_EQ(model.t.areaCount(), 0);
}

// The number beside a bar takes a typed value into the area, and follows the bar; the x bars'
// Right arrow raises the value.
TEST_F(EditorWindow, NumberFieldsBesideTheBarsTakeTypedValues) {
  trigger("AfegirArea");
  auto* x1 = find<QSpinBox>("NumX1");
  EXPECT_EQ(x1->value(), model.t.area(1).x1);
  x1->setValue(75);
  EXPECT_EQ(model.t.area(1).x1, 75);
  EXPECT_EQ(find<QScrollBar>("scrollx1")->value(), 75);
  auto* bar = find<QScrollBar>("ScrollX0");
  const int before = bar->value();
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(bar, &right);
  EXPECT_EQ(bar->value(), before + 1);
  EXPECT_EQ(find<QSpinBox>("NumX0")->value(), before + 1);
  EXPECT_EQ(model.t.area(1).x0, before + 1);
}

TEST(SubdivideDialogTest, CountsAreMaximumMinusValuePlusOneInBothLanguages) {
  qt();
  set_language(kLanguageCatalan);
  dialogs::SubdivideDialog d;
  auto* rows = d.findChild<QScrollBar*>("ScrollV");
  auto* columns = d.findChild<QScrollBar*>("ScrollH");
  ASSERT_TRUE(rows && columns);
  EXPECT_EQ(rows->minimum(), 1);
  EXPECT_EQ(rows->maximum(), 10);
  EXPECT_EQ(d.files(), 1);
  EXPECT_EQ(d.columnes(), 1);
  rows->setValue(9);
  columns->setValue(1);
  EXPECT_EQ(d.files(), 2);
  EXPECT_EQ(d.columnes(), 10);
  EXPECT_EQ(d.findChild<QLabel*>("TxFiles")->text(), "2");
  EXPECT_EQ(d.findChild<QLabel*>("TxColumnes")->text(), "10");
  // The counts can be typed too, and the numbers follow the bars.
  auto* typed_rows = d.findChild<QSpinBox*>("NumFiles");
  ASSERT_NE(typed_rows, nullptr);
  EXPECT_EQ(typed_rows->value(), 2);
  typed_rows->setValue(7);
  EXPECT_EQ(d.files(), 7);
  EXPECT_EQ(d.findChild<QSpinBox*>("NumColumnes")->value(), 10);
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Subdividir l'àrea"));

  set_language(kLanguageSpanish);
  dialogs::SubdivideDialog es;
  aplica_idioma(&es);
  set_language(kLanguageCatalan);
  EXPECT_EQ(es.windowTitle(), QString::fromUtf8("Subdividir el área"));
  EXPECT_EQ(es.findChild<QLabel*>("LblColumnes")->text(), "Columnas:");
  EXPECT_EQ(es.findChild<QLabel*>("LblFiles")->text(), "Filas:");
  EXPECT_EQ(es.findChild<QPushButton*>("cmdOK")->text(), "Aceptar");
  EXPECT_EQ(es.findChild<QPushButton*>("cmdCancel")->text(), "Anular");
  es.show();
  EXPECT_EQ(es.findChild<QScrollBar*>("ScrollH")->accessibleName(), "Columnas");
}

}  // namespace
}  // namespace padix::app
