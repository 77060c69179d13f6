// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The editor driven like a user does, on Xvfb with openbox: XTest drags on the overlay, menu
// access keys, the subdivision dialog, the page menu, undo, and the save dialog; each step is
// checked in the template file the program saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <thread>

#include "files/pxw_format.h"
#include "model/template_model.h"
#include "platform/fake/fake_services.h"
#include "x11/app/padix_program.h"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;

// A saved template read back; false when it does not read cleanly.
bool read_template(const std::string& bytes, Template& out) {
  platform::fake::FakeBeep beep;
  TemplateModel m(beep);
  const ReadOutcome r = llegeix_pxw(m, bytes);
  out = m.t;
  return r.version == 2 && r.error == 0;
}

void key(KeySym sym, KeySym modifier = 0) {
  press_key(sym, modifier);
  // Menus and dialogs open between keys.
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
}

class EditorProgram : public PadixProgram {
 protected:
  void SetUp() override {
    PadixProgram::SetUp();
    padix_dir_ = dir_ + "/config/padix";
    start({});
    dismiss_device_message();
    window_ = wait_for_window("Padix - (Sense Nom)");
    ASSERT_NE(window_, 0u);
    ASSERT_TRUE(wait_until([&] { return !caption("PXArea", "square").empty(); }));
    focus(window_);
  }

  std::string caption(const std::string& object, const std::string& kind) {
    const Captions c = read_captions(captions_);
    const auto it = c.find({object, kind});
    return it == c.end() ? std::string() : it->second;
  }
  ::testing::AssertionResult shows(const std::string& label, const std::string& text) {
    std::string last;
    if (wait_until([&] { return (last = caption(label, "label")) == text; }))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << label << " shows \"" << last << "\", not \"" << text << "\"";
  }

  // Template point to the screen.
  std::pair<int, int> screen(int x, int y) {
    int sx = 0, sy = 0, sw = 0, sh = 0;
    std::istringstream(caption("PXArea", "square")) >> sx >> sy >> sw >> sh;
    const Geometry g = root_geometry(window_);
    return {g.x + sx + (x * sw + sw / 2) / 120, g.y + sy + (y * sh + sh / 2) / 120};
  }
  // hold_ms: the button held still half way, as a teacher does who drags slowly.
  void drag(int x0, int y0, int x1, int y1, int hold_ms = 0) {
    Display* d = session().display();
    auto [ax, ay] = screen(x0, y0);
    auto [bx, by] = screen(x1, y1);
    move_pointer(ax, ay);
    XTestFakeButtonEvent(d, 1, True, 0);
    XSync(d, False);
    for (int k = 1; k <= 8; ++k) {
      XTestFakeMotionEvent(d, -1, ax + (bx - ax) * k / 8, ay + (by - ay) * k / 8, 0);
      XSync(d, False);
      std::this_thread::sleep_for(std::chrono::milliseconds(k == 4 ? 20 + hold_ms : 20));
    }
    XTestFakeButtonEvent(d, 1, False, 0);
    XSync(d, False);
  }
  // Alt + the menu's access key, then the entry's.
  void menu(KeySym menu_key, KeySym entry_key) {
    focus(window_);
    key(menu_key, XK_Alt_L);
    // The entry's key goes to the menu only once it is open.
    ASSERT_TRUE(wait_until(popup_shown)) << "the menu did not open";
    key(entry_key);
  }

  // Saves through "Desar com…" (Ctrl+Shift+S) under a new name in the Padix folder, typed
  // with its folder, and reads it back.
  Template save(const std::string& name) {
    // A key pressed while the window manager is still settling the focus can be lost: the
    // shortcut is pressed again until the dialog comes.
    Window dialog = 0;
    for (int attempt = 0; attempt < 4 && dialog == 0; ++attempt) {
      focus(window_);
      key(XK_S, XK_Control_L);  // XK_S: with Shift
      dialog = wait_for_window("Enregistrar el fitxer de plantilla", std::chrono::seconds(5));
    }
    EXPECT_NE(dialog, 0u) << "no save dialog";
    if (dialog == 0) return {};
    focus(dialog);
    type_ascii(padix_dir_ + "/" + name);
    key(XK_Return);
    // Saved under the name as typed. On a loaded machine the name box's completer can take
    // the first Return; the dialog is then still there and a second one saves.
    const std::string file = padix_dir_ + "/" + name;
    if (!wait_until([&] { return fs::exists(file); }, std::chrono::seconds(3)) &&
        !wait_until_gone(dialog, std::chrono::milliseconds(100))) {
      focus(dialog);
      key(XK_Return);
    }
    EXPECT_TRUE(wait_until([&] { return fs::exists(file); })) << file;
    wait_until_gone(dialog);
    return read_back(file);
  }
  Template read_back(const std::string& file) {
    Template t;
    EXPECT_TRUE(read_template(read_file(file), t)) << file;
    return t;
  }
  // Ctrl+S on a template with a file: written in place, no dialog; the file read back once
  // it changed.
  Template save_in_place(const std::string& file) {
    const std::string before = read_file(file);
    focus(window_);
    key(XK_s, XK_Control_L);
    EXPECT_TRUE(wait_until([&] { return read_file(file) != before; })) << "not saved in place";
    EXPECT_EQ(wait_for_window("Enregistrar el fitxer de plantilla", std::chrono::milliseconds(300)), 0u) << "a dialog opened";
    return read_back(file);
  }
  // Opens a template through the open dialog, typing its path.
  void open(const std::string& path) {
    focus(window_);
    key(XK_o, XK_Control_L);
    const Window dialog = wait_for_window("Carregar el fitxer de plantilla");
    ASSERT_NE(dialog, 0u) << "no open dialog";
    focus(dialog);
    type_ascii(path);
    key(XK_Return);
    ASSERT_TRUE(wait_until_gone(dialog));
    window_ = wait_for_window("Padix - " + fs::path(path).filename().string());
    ASSERT_NE(window_, 0u) << "the title names the file";
    focus(window_);
  }
  void click(int x, int y) {
    auto [sx, sy] = screen(x, y);
    move_pointer(sx, sy);
    Display* d = session().display();
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XSync(d, False);
  }

  static std::vector<std::vector<int>> areas(const Template& t) {
    std::vector<std::vector<int>> out;
    for (const AreaRecord& a : t.areas) out.push_back({a.x0, a.y0, a.x1, a.y1, a.page});
    return out;
  }

  std::string padix_dir_;
  Window window_ = 0;
};

TEST_F(EditorProgram, DrawSubdivideAndUndoCheckedInTheSavedFile) {
  key(XK_d, XK_Control_L);  // the drawing tool
  drag(100, 30, 20, 90);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees"));
  EXPECT_EQ(areas(save("dibuix.pxw")), (std::vector<std::vector<int>>{{20, 30, 100, 90, 1}}));

  menu(XK_e, XK_s);  // Àr&ea / &Subdividir
  const Window dialog = wait_for_window("Subdividir l'àrea");
  ASSERT_NE(dialog, 0u);
  focus(dialog);
  key(XK_Up);   // rows: 2
  key(XK_Tab);
  key(XK_Up);   // columns: 3
  key(XK_Up);
  key(XK_Return);
  ASSERT_TRUE(wait_until_gone(dialog));
  ASSERT_TRUE(shows("MsgArea", "6/6 àrees"));
  EXPECT_EQ(areas(save("cells.pxw")),
            (std::vector<std::vector<int>>{{20, 30, 46, 60, 1}, {46, 30, 72, 60, 1},
                                           {72, 30, 98, 60, 1}, {20, 60, 46, 90, 1},
                                           {46, 60, 72, 90, 1}, {72, 60, 98, 90, 1}}));

  focus(window_);
  key(XK_z, XK_Control_L);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees")) << "the area is back, and selected";
  EXPECT_EQ(areas(save("desfet.pxw")), (std::vector<std::vector<int>>{{20, 30, 100, 90, 1}}));
}

TEST_F(EditorProgram, DeletePageTwoOfThreeAndUndo) {
  key(XK_d, XK_Control_L);
  drag(10, 10, 30, 30);  // page 1
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees"));
  for (int page = 2; page <= 3; ++page) {
    menu(XK_p, XK_a);  // &Pàgina / &Afegir: the panel, name "Pàgina nova"
    ASSERT_TRUE(wait_until([&] { return caption("Frame1", "frame") == "Obrir models de pàgina"; }));
    key(XK_Return);
    ASSERT_TRUE(shows("MsgArea", "----- àrees"));
    ASSERT_TRUE(shows("MsgPagina", std::to_string(page) + "/" + std::to_string(page) + " pàgines"))
        << "an empty page shows its number";
    focus(window_);
    drag(10 * page, 50, 10 * page + 40, 100);
    ASSERT_TRUE(shows("MsgPagina", std::to_string(page) + "/" + std::to_string(page) + " pàgines"));
  }
  key(XK_Page_Up, XK_Control_L);
  ASSERT_TRUE(shows("MsgPagina", "2/3 pàgines"));

  menu(XK_p, XK_e);  // &Pàgina / &Eliminar, then OK to message 107
  const Window question = wait_for_window("Padix");
  ASSERT_NE(question, 0u);
  focus(question);
  key(XK_Return);
  ASSERT_TRUE(wait_until_gone(question));
  ASSERT_TRUE(shows("MsgPagina", "2/2 pàgines"));
  const Template deleted = save("esborrada.pxw");
  EXPECT_EQ(deleted.pageCount, 2);
  EXPECT_EQ(areas(deleted), (std::vector<std::vector<int>>{{10, 10, 30, 30, 1}, {30, 50, 70, 100, 2}}));

  focus(window_);
  key(XK_z, XK_Control_L);
  ASSERT_TRUE(shows("MsgPagina", "2/3 pàgines")) << "back on the page that was deleted";
  const Template undone = save("recuperada.pxw");
  EXPECT_EQ(undone.pageCount, 3);
  EXPECT_EQ(areas(undone), (std::vector<std::vector<int>>{{10, 10, 30, 30, 1}, {20, 50, 60, 100, 2},
                                                          {30, 50, 70, 100, 3}}));
}

// After a test run (F5, then "Finalitzar Aplicació" held), the mouse still draws areas as
// dragged: the tablet branch no longer ends the band at (0,0) or swallows the drag.
TEST_F(EditorProgram, DrawingAfterATestRunStoresTheDraggedAreas) {
  key(XK_F5);
  const Captions c = wait_for_tablet();
  const Window padix = wait_for_window(c.at({"Padix", "title"}));
  finish_run_mode(padix, c);
  // Run mode changes the window's flags, which may give it a new X window.
  window_ = wait_for_window("Padix - (Sense Nom)");
  ASSERT_NE(window_, 0u);
  ASSERT_TRUE(wait_until([&] { return !caption("PXArea", "square").empty(); }));
  focus(window_);
  key(XK_d, XK_Control_L);
  // Held longer than the tablet branch's twelve idle readings, which used to end the band.
  drag(10, 10, 50, 40, 2500);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees"));
  drag(60, 60, 100, 110, 2500);
  ASSERT_TRUE(shows("MsgArea", "2/2 àrees"));
  // The sheet may sit a few pixels elsewhere once the run panel is gone: sizes are checked,
  // and that no corner is the no-tablet point (0,0).
  const Template t = save("despres.pxw");
  ASSERT_EQ(t.areas.size(), 2u);
  const int sizes[2][2] = {{40, 30}, {40, 50}};
  for (int k = 0; k < 2; ++k) {
    const AreaRecord& a = t.areas[static_cast<std::size_t>(k)];
    EXPECT_NEAR(a.x1 - a.x0, sizes[k][0], 1) << k;
    EXPECT_NEAR(a.y1 - a.y0, sizes[k][1], 1) << k;
    EXPECT_GT(a.x0, 0);
    EXPECT_GT(a.y0, 0);
  }
}

// Undo and redo act on the template (here with the focus on the sheet); a save does not clear
// them, and after a save-as the next save writes that same file in place, with no dialog.
TEST_F(EditorProgram, UndoRedoAcrossSavesAndSaveInPlace) {
  key(XK_d, XK_Control_L);
  drag(10, 10, 50, 40);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees"));
  key(XK_D, XK_Control_L);  // the selection tool (Ctrl+Shift+D)
  const std::string file = padix_dir_ + "/Tema 1.2.pxw";
  ASSERT_EQ(save("Tema 1.2.pxw").areas.size(), 1u);

  focus(window_);
  click(30, 25);
  key(XK_Delete);  // the focus stayed on the sheet: the area goes, not a letter
  ASSERT_TRUE(shows("MsgArea", "----- àrees"));
  EXPECT_TRUE(save_in_place(file).areas.empty());
  key(XK_z, XK_Control_L);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees")) << "undo after a save";
  EXPECT_EQ(areas(save_in_place(file)), (std::vector<std::vector<int>>{{10, 10, 50, 40, 1}}));
  key(XK_y, XK_Control_L);  // redo (Ctrl+Y)
  ASSERT_TRUE(shows("MsgArea", "----- àrees"));
  key(XK_z, XK_Control_L);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees"));
  key(XK_Z, XK_Control_L);  // redo (Ctrl+Shift+Z)
  ASSERT_TRUE(shows("MsgArea", "----- àrees"));
}

// The fault: with the focus in the "Tecles" box (as after typing there), Ctrl+Z went to the
// box's own undo. Now the typing is one step of the template's, undone and redone from there.
TEST_F(EditorProgram, UndoFromTheTextBoxUndoesTheTypingAsOneStep) {
  key(XK_d, XK_Control_L);
  drag(10, 10, 50, 40);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees"));
  drag(60, 60, 100, 100);
  ASSERT_TRUE(shows("MsgArea", "2/2 àrees"));
  key(XK_D, XK_Control_L);
  click(30, 25);
  ASSERT_TRUE(shows("MsgArea", "1/2 àrees"));
  key(XK_Tab);  // on to the area's text
  type_ascii("hola");
  const std::string file = padix_dir_ + "/text.pxw";
  Template t = save("text.pxw");
  ASSERT_EQ(t.areas.size(), 2u);
  EXPECT_EQ(t.areas[0].text, "hola");
  // The save dialog gives the focus back to the text box.
  key(XK_z, XK_Control_L);
  t = save_in_place(file);
  ASSERT_EQ(t.areas.size(), 2u);
  EXPECT_EQ(t.areas[0].text, "") << "the typing undone as one step";
  key(XK_z, XK_Control_L);
  EXPECT_EQ(save_in_place(file).areas.size(), 1u) << "then the second drawing";
  key(XK_y, XK_Control_L);
  key(XK_y, XK_Control_L);
  t = save_in_place(file);
  ASSERT_EQ(t.areas.size(), 2u);
  EXPECT_EQ(t.areas[0].text, "hola");
}

// Pixels unlike the cell's background inside a square of the screen (its border left out).
int ink_inside(const std::string& square, int x0, int y0, int x1, int y1, Window w) {
  int sx = 0, sy = 0, sw = 0, sh = 0;
  std::istringstream(square) >> sx >> sy >> sw >> sh;
  const Geometry g = root_geometry(w);
  const int left = g.x + sx + x0 * sw / 120 + 5, right = g.x + sx + x1 * sw / 120 - 5;
  const int top = g.y + sy + y0 * sh / 120 + 5, bottom = g.y + sy + y1 * sh / 120 - 5;
  if (right <= left || bottom <= top) return -1;
  Display* d = session().display();
  XImage* img = XGetImage(d, DefaultRootWindow(d), left, top, static_cast<unsigned>(right - left),
                          static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
  if (!img) return -1;
  const unsigned long background = XGetPixel(img, 0, 0);
  int ink = 0;
  for (int y = 0; y < bottom - top; ++y)
    for (int x = 0; x < right - left; ++x) ink += XGetPixel(img, x, y) != background;
  XDestroyImage(img);
  return ink;
}

// Each area shows its label (what it types, without commands and key names) inside its cell,
// on the editor's sheet and, with no cover picture, on the run window's sheet; an area that
// types only keys shows none.
TEST_F(EditorProgram, LabelsAreDrawnInsideTheirCells) {
  const std::string file = write_template({area(110, 110, 119, 119, 1, "x"),
                                           area(10, 10, 60, 50, 1, "{|Sona a.wav}hola{ENTER}"),
                                           area(10, 60, 60, 100, 1, "{ENTER}{TAB}")},
                                          "Rotols.pxw");
  open(file);
  ASSERT_TRUE(shows("MsgArea", "1/3 àrees"));
  const std::string sheet = caption("PXArea", "square");
  EXPECT_TRUE(wait_until([&] { return ink_inside(sheet, 10, 10, 60, 50, window_) > 30; }))
      << "no label in the cell of \"hola\"";
  // Waited for: the dialog that lay over the sheet may not be repainted away yet.
  int keys_only = -1;
  EXPECT_TRUE(wait_until([&] { return (keys_only = ink_inside(sheet, 10, 60, 60, 100, window_)) == 0; }))
      << "keys only: no label, but " << keys_only << " pixels";

  key(XK_F5);
  const Captions c = wait_for_tablet();
  const Window padix = wait_for_window(c.at({"Padix", "title"}));
  const std::string tablet = c.at({"Tauvirt", "square"});
  EXPECT_TRUE(wait_until([&] { return ink_inside(tablet, 10, 10, 60, 50, padix) > 30; }))
      << "no label on the run window's sheet";
  EXPECT_TRUE(wait_until([&] { return ink_inside(tablet, 10, 60, 60, 100, padix) == 0; }));
  finish_run_mode(padix, c);
}

// The manual's first steps, as a teacher follows them: the program under "Programa" in
// "Dades inicials", an area drawn and its text typed after Tab, saved, then F5 and a press on
// the area types into that program.
TEST_F(EditorProgram, TheManualsFirstStepsMakeATemplateThatTypes) {
  menu(XK_r, XK_d);  // P&rogramació / &Dades inicials
  const Window dialog = wait_for_window("Dades Inicials");
  ASSERT_NE(dialog, 0u);
  focus(dialog);
  key(XK_p, XK_Alt_L);  // "&Programa"
  type_ascii(target_command());
  key(XK_Return);
  ASSERT_TRUE(wait_until_gone(dialog));
  focus(window_);
  key(XK_d, XK_Control_L);
  drag(20, 20, 80, 80);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees"));
  key(XK_Tab);
  type_ascii("hola ");
  const Template t = save("escriure.pxw");
  ASSERT_EQ(t.areas.size(), 1u);
  EXPECT_EQ(t.areas[0].text, "hola ");
  EXPECT_EQ(t.startProgram, target_command());

  focus(window_);
  key(XK_F5);
  ASSERT_NE(wait_for_window(target_title_), 0u) << "the program under \"Programa\" did not start";
  const Captions c = wait_for_tablet();
  const Window padix = wait_for_window(c.at({"Padix", "title"}));
  click_tablet(padix, c.at({"Tauvirt", "square"}), 50, 50);
  EXPECT_EQ(typed_after(5), "hola ");
  finish_run_mode(padix, c);
}

// Two editors on one file: the other one's save (written here from outside) is not overwritten
// unasked; a template without write permission is never replaced.
TEST_F(EditorProgram, ChangedOnDiskAsksAndAReadOnlyTemplateIsKept) {
  const std::string file = write_template({area(10, 10, 50, 50, 1, "a")}, "Compartida.pxw");
  open(file);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees"));
  key(XK_d, XK_Control_L);
  drag(60, 60, 100, 100);
  ASSERT_TRUE(shows("MsgArea", "2/2 àrees"));
  write_template({area(0, 0, 5, 5, 1, "de l'altre"), area(6, 6, 9, 9, 1, "b")}, "Compartida.pxw");
  const std::string others = read_file(file);
  key(XK_s, XK_Control_L);
  answer_box(XK_s);  // "&Sobreescriu-lo"
  ASSERT_TRUE(wait_until([&] { return read_file(file) != others; }));
  EXPECT_EQ(areas(read_back(file)),
            (std::vector<std::vector<int>>{{10, 10, 50, 50, 1}, {60, 60, 100, 100, 1}}));

  ::chmod(file.c_str(), 0444);
  const std::string kept = read_file(file);
  focus(window_);
  drag(20, 70, 40, 90);
  ASSERT_TRUE(shows("MsgArea", "3/3 àrees"));
  key(XK_s, XK_Control_L);
  answer_box(XK_n);  // no save-as
  focus(window_);
  key(XK_s, XK_Control_L);
  answer_box(XK_n);
  EXPECT_EQ(read_file(file), kept) << "a read-only template is not replaced";
  ::chmod(file.c_str(), 0644);
}

// With the focus on the sheet after a click: Delete deletes the area (undoable), the arrows
// nudge it, a drag moves it, Ctrl+C / Ctrl+V copy it.
TEST_F(EditorProgram, SheetKeysAndDragsActOnTheSelectedArea) {
  key(XK_d, XK_Control_L);
  drag(10, 10, 30, 30);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees"));
  key(XK_D, XK_Control_L);
  click(20, 20);
  key(XK_Right);
  key(XK_Right, XK_Shift_L);
  key(XK_Down);
  ASSERT_TRUE(shows("TxX0", "16"));
  EXPECT_EQ(areas(save("empes.pxw")), (std::vector<std::vector<int>>{{16, 11, 36, 31, 1}}));
  focus(window_);
  drag(26, 21, 56, 51);  // the area moved by its middle
  ASSERT_TRUE(shows("TxX0", "46"));
  key(XK_c, XK_Control_L);
  key(XK_v, XK_Control_L);
  ASSERT_TRUE(shows("MsgArea", "2/2 àrees"));
  key(XK_Delete);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees"));
  key(XK_Delete);
  ASSERT_TRUE(shows("MsgArea", "----- àrees"));
  key(XK_z, XK_Control_L);
  ASSERT_TRUE(shows("MsgArea", "1/1 àrees")) << "the deleted area is back";
  EXPECT_EQ(areas(save("mogut.pxw")), (std::vector<std::vector<int>>{{46, 41, 66, 61, 1}}));
}

}  // namespace
}  // namespace padix
