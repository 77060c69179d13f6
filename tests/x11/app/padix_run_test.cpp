// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The program itself on Xvfb with openbox: a template named on the command line starts the
// recording xterm, and clicks on the on-screen tablet type the areas' texts into it.
#include <gtest/gtest.h>
#include <locale.h>

#include <filesystem>
#include <thread>

#include "common/text.h"
#include "x11/app/padix_program.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;
using namespace std::chrono_literals;

TEST_F(PadixProgram, ClicksOnTheOnScreenTabletTypeIntoTheStartProgram) {
  const std::string tpl = write_template();
  start({tpl});
  dismiss_device_message();

  const Window target = wait_for_window(target_title_);
  ASSERT_NE(target, 0u) << "the start program did not open its window";
  ASSERT_TRUE(wait_until([&] { return fs::exists(out_); }));
  const Captions c = wait_for_tablet();
  const std::string title = c.at({"Padix", "title"});
  EXPECT_EQ(title, "Padix - T.pxw") << "the file's name as on disk, without its folder";
  const Window padix = wait_for_window(title);
  ASSERT_NE(padix, 0u);
  const std::string square = c.at({"Tauvirt", "square"});

  click_tablet(padix, square, 30, 30);
  EXPECT_EQ(typed_after(5), "hola ");
  click_tablet(padix, square, 80, 30);
  EXPECT_EQ(typed_after(10), "hola món\r") << window_title(focused_window());
  // The page command, then the page-2 area under the same point.
  click_tablet(padix, square, 30, 80);
  // The page command types nothing: the program's trace of handled presses says when it ran.
  EXPECT_TRUE(wait_until([&] { return presses_handled() == 3; }));
  // The tablet now draws page 2.
  EXPECT_EQ(wait_for_captions([](const Captions& k) {
              return k.count({"Tauvirt", "outlines"}) && k.at({"Tauvirt", "outlines"}) == "0,0,119,119";
            }).at({"Tauvirt", "outlines"}),
            "0,0,119,119");
  click_tablet(padix, square, 30, 80);
  EXPECT_EQ(typed_after(14), "hola món\rÑç");
  // The run-mode window never took the keyboard from the target.
  EXPECT_EQ(focused_window(), target) << window_title(focused_window());
}

TEST_F(PadixProgram, QuickClicksOnTheTabletAreNeitherLostNorMixed) {
  const std::string tpl = write_template({area(10, 10, 50, 50, 1, "uno dos tres "),
                                          area(60, 10, 110, 50, 1, "b"),
                                          area(10, 60, 50, 110, 1, "c")});
  const auto [padix, square] = start_on_tablet(tpl, "ca_ES.UTF-8");
  ASSERT_NE(padix, 0u) << "the program did not reach its on-screen tablet";
  // Four clicks within one poller tick (500 ms), the pointer moved to each place first as a
  // hand does: each is one press, in order.
  for (const auto& [x, y] : {std::pair{30, 30}, {80, 30}, {30, 80}, {80, 30}}) {
    point_tablet(padix, square, x, y);
    std::this_thread::sleep_for(40ms);
    click_tablet(padix, square, x, y);
  }
  EXPECT_EQ(typed_after(16), "uno dos tres bcb");
  EXPECT_TRUE(wait_until([&] { return presses_handled() == 4; }));
}

// On a Catalan or Spanish desktop the process's own locale writes "2,5": numbers in area texts
// are still read with a point, and the register writes its results with the desktop's comma.
class NumbersProgram : public PadixProgram {
 public:
  void numbers_under(const char* locale) {
    locale_t l = newlocale(LC_NUMERIC_MASK, locale, static_cast<locale_t>(nullptr));
    if (l == static_cast<locale_t>(nullptr))
      GTEST_SKIP() << locale << " is not installed (scripts/install-deps.sh generates it)";
    freelocale(l);
    const std::string tpl = write_template({
        area(10, 10, 50, 50, 1, "{|CM }{|M+ 1}{|M+ 2.5}{|RM } {|M+ 1}{|RM }"),
        area(60, 10, 110, 50, 1, "{|Tria [2.6#2.6#2.6]}"),
        area(10, 60, 50, 110, 1, "{|Pagina 1.6}"),
        area(0, 0, 119, 119, 2, "p2"),
    });
    const auto [padix, square] = start_on_tablet(tpl, locale);
    ASSERT_NE(padix, 0u) << "the program did not reach its on-screen tablet";
    click_tablet(padix, square, 30, 30);
    EXPECT_EQ(typed_after(7), "3,5 4,5");
    click_tablet(padix, square, 80, 30);
    EXPECT_EQ(typed_after(8), "3,5 4,53");
    // 1.6 rounds to page 2, whose one area covers the same point.
    click_tablet(padix, square, 30, 80);
    ASSERT_TRUE(wait_until([&] { return presses_handled() == 3; }));
    click_tablet(padix, square, 30, 80);
    EXPECT_EQ(typed_after(10), "3,5 4,53p2");
  }
};

TEST_F(NumbersProgram, NumbersInAreaTextsOnACatalanDesktop) { numbers_under("ca_ES.UTF-8"); }
TEST_F(NumbersProgram, NumbersInAreaTextsOnASpanishDesktop) { numbers_under("es_ES.UTF-8"); }

TEST_F(PadixProgram, SpanishConfigurationShowsSpanishCaptions) {
  write_ini("[Padix]\r\nIDIOMA=Español\r\nModel=ZETA\r\n");
  start({});
  dismiss_device_message();
  const Captions c = wait_for_captions([](const Captions& k) { return k.count({"Padix", "title"}) > 0; });
  EXPECT_EQ(c.at({"mnFitxers_menu", "action"}), "&Archivos");
  EXPECT_EQ(c.at({"mn_so", "action"}), "Activar &sonido");
  EXPECT_EQ(c.at({"mn_quant", "action"}), "&Acerca de Padix...");
  EXPECT_EQ(c.at({"MenuPagina_menu", "action"}), "&Página");
  EXPECT_EQ(c.at({"mn_sortir", "action"}), spanish("&Sortir"));
  EXPECT_EQ(c.at({"EstatTauleta", "label"}), "No se localiza la tableta");
  EXPECT_EQ(c.at({"BotoFinalitzar", "button"}), spanish("Finalitzar Aplicació"));
}

}  // namespace
}  // namespace padix
