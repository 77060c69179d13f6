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
  void drag(int x0, int y0, int x1, int y1) {
    Display* d = session().display();
    auto [ax, ay] = screen(x0, y0);
    auto [bx, by] = screen(x1, y1);
    move_pointer(ax, ay);
    XTestFakeButtonEvent(d, 1, True, 0);
    XSync(d, False);
    for (int k = 1; k <= 8; ++k) {
      XTestFakeMotionEvent(d, -1, ax + (bx - ax) * k / 8, ay + (by - ay) * k / 8, 0);
      XSync(d, False);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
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

  // Saves through the save dialog under a new name in the Padix folder and reads it back.
  Template save(const std::string& name) {
    focus(window_);
    key(XK_s, XK_Control_L);
    const Window dialog = wait_for_window("Enregistrar el fitxer de plantilla");
    EXPECT_NE(dialog, 0u) << "no save dialog";
    if (dialog == 0) return {};
    focus(dialog);
    type_ascii(name);
    key(XK_Return);
    // Saved under the upper-case name with a lower-case extension, as templates always are.
    std::string upper_name;
    for (char c : name.substr(0, name.size() - 4)) upper_name += static_cast<char>(std::toupper(c));
    const std::string file = padix_dir_ + "/" + upper_name + ".pxw";
    EXPECT_TRUE(wait_until([&] { return fs::exists(file); })) << file;
    wait_until_gone(dialog);
    Template t;
    EXPECT_TRUE(read_template(read_file(file), t)) << file;
    return t;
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
    ASSERT_TRUE(shows("MsgPagina", "----- pàgines"));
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

}  // namespace
}  // namespace padix
