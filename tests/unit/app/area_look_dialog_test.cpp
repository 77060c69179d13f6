// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The area look dialog over real pictogram folders: a word typed lists matching pictures with
// previews, choosing one sets the picture relative to the template's folder, and the label,
// place and colours come back as set.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>

#include "dialogs/area_look_dialog.h"
#include "unit/app/app_fixture.h"

namespace padix::app {
namespace {

TEST_F(MainWindowTest, AreaLookDialogFindsPictogramsAsAWordIsTyped) {
  namespace fs = std::filesystem;
  fs::create_directories(folder + "/picto/animals");
  QImage img(20, 10, QImage::Format_RGB32);
  img.fill(Qt::red);
  for (const char* name : {"gos.png", "gos_petit.png", "gat.png"})
    ASSERT_TRUE(img.save(QString::fromStdString(folder + "/picto/animals/" + name)));
  PictogramIndex index;
  index.llegeix({folder + "/picto"});

  AreaLook start;
  start.border = 0x00ff00;
  dialogs::AreaLookDialog d(nullptr, start, "gos", folder, fp.paths, &index);
  // Without a label of its own the area's word is searched at once.
  ASSERT_EQ(d.results()->count(), 2);
  EXPECT_EQ(d.results()->item(0)->text(), "gos");
  EXPECT_FALSE(d.results()->item(0)->icon().isNull()) << "a preview";
  d.search_box()->setText("GAT");
  ASSERT_EQ(d.results()->count(), 1);
  d.results()->setCurrentRow(0);
  d.findChild<QCheckBox*>("EtiquetaPropia")->setChecked(true);
  d.findChild<QLineEdit*>("Etiqueta")->setText("Miau");
  d.findChild<QComboBox*>("LlocEtiqueta")->setCurrentIndex(1);

  const AreaLook got = d.look();
  EXPECT_EQ(got.picture, "picto/animals/gat.png");
  EXPECT_EQ(got.label, "Miau");
  EXPECT_EQ(got.place, LabelPlace::above);
  EXPECT_EQ(got.border, 0x00ff00u);
  EXPECT_FALSE(got.background);
}

}  // namespace
}  // namespace padix::app
