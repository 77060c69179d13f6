// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Scanning in the window over the fake platform: joystick buttons and a click on the sheet as
// switches, the highlight and its accessible name, and the access dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "app/overlay_picture.h"
#include "dialogs/access_dialog.h"
#include "unit/app/app_fixture.h"

namespace padix::app {
namespace {

class AccessWindow : public MainWindowTest {
 protected:
  void run_with(const std::vector<std::pair<const char*, const char*>>& acces) {
    for (const auto& [k, v] : acces) fp.profiles.write_string(ini(), "Acces", k, v);
    start();
    for (const auto& [x0, text] : {std::pair{0, "a"}, std::pair{60, "b"}}) {
      AreaRecord a;
      a.x0 = static_cast<i16>(x0), a.x1 = static_cast<i16>(x0 + 50), a.y1 = 50;
      a.text = text;
      model.afegeix_area(a);
    }
    model.t.modified = false;
    target = fp.keys.add_window("Target");
    engine.state.finestra_destinacio = target;
    find<QAction>("mn_activar")->trigger();
    settle();
  }
  // Lets the window's timers and queued calls run, and the fake clock move on.
  void settle(int ms = 40) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
    fp.clock.now += 300;
  }
  void joystick(std::uint32_t buttons) {
    fp.joystick.sticks[0].buttons = buttons;
    settle();
  }
  OverlayPicture* tablet() { return find<OverlayPicture>("Tauvirt"); }
  void click_at(double fx, double fy) {
    const QRectF sq = tablet()->drawing_square();
    const QPointF at(sq.left() + sq.width() * fx / 120, sq.top() + sq.height() * fy / 120);
    QMouseEvent press(QEvent::MouseButtonPress, at, tablet()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(tablet(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, tablet()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(tablet(), &release);
    settle();
  }
  platform::WindowId target = 0;
};

TEST_F(AccessWindow, JoystickButtonsStepAndChooseAndTheHighlightIsDrawnAndNamed) {
  run_with({{"Metode", "Escombrat"}, {"Polsadors", "2"}, {"Polsador1", "JOY1"}, {"Polsador2", "JOY3"}});
  ASSERT_TRUE(tablet()->access_marks().frame);
  EXPECT_EQ(*tablet()->access_marks().frame, QRectF(0, 0, 51, 51));
  EXPECT_EQ(tablet()->accessibleName(), "a");
  // Button 1 steps to b; held (several reads) it steps once.
  joystick(0b001);
  joystick(0b001);
  joystick(0);
  EXPECT_EQ(tablet()->accessibleName(), "b");
  // Button 3 chooses; button 2 is no switch.
  joystick(0b010);
  joystick(0);
  EXPECT_EQ(fp.keys.typed_text(target), "");
  joystick(0b100);
  joystick(0);
  EXPECT_EQ(fp.keys.typed_text(target), "b");
  EXPECT_EQ(tablet()->accessibleName(), "a") << "the scan starts again from the top";
  // Leaving run mode takes the highlight away.
  hold_finish_button();
  EXPECT_FALSE(tablet()->access_marks().frame);
}

TEST_F(AccessWindow, AClickSwitchChoosesTheHighlightWhereverTheSheetIsClicked) {
  run_with({{"Metode", "Escombrat"}, {"Polsadors", "1"}, {"Polsador1", "CLIC"}, {"Pas", "5000"}});
  click_at(90, 20);  // over b, while a is lit
  EXPECT_EQ(fp.keys.typed_text(target), "a");
}

TEST_F(AccessWindow, WithoutScanningAClickPressesTheAreaUnderIt) {
  run_with({{"Metode", "Permanencia"}});
  click_at(90, 20);
  EXPECT_EQ(fp.keys.typed_text(target), "b");
  EXPECT_FALSE(tablet()->access_marks().frame);
}

TEST(AccessDialog, ShowsTheSettingsGivesThemBackAndRefusesAnUnknownSwitch) {
  qt();
  access::Settings s;
  s.method = access::Method::Scan;
  s.switches = 2;
  s.grouping = access::Grouping::Rows;
  s.switch1 = "F7";
  s.switch2 = "JOY2";
  s.colour = 0x123456;
  s.switch_device = "/dev/input/event7";
  dialogs::AccessDialog d(s);
  const access::Settings back = d.settings();
  EXPECT_EQ(back.method, s.method);
  EXPECT_EQ(back.switches, 2);
  EXPECT_EQ(back.grouping, access::Grouping::Rows);
  EXPECT_EQ(back.switch2, "JOY2");
  EXPECT_EQ(back.colour, 0x123456u);
  EXPECT_EQ(back.switch_device, s.switch_device) << "a setting the dialog does not show is kept";
  // Two switches: the step time is for one.
  EXPECT_FALSE(d.findChild<QSpinBox*>("Pas")->isEnabled());
  EXPECT_TRUE(d.findChild<QLineEdit*>("Polsador2")->isEnabled());

  d.findChild<QLineEdit*>("Polsador2")->setText("JOY99");
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Rejected) << "an unknown switch was taken";
  EXPECT_FALSE(d.findChild<QLabel*>("ProblemaAcces")->isHidden());
  d.findChild<QLineEdit*>("Polsador2")->setText("f7");
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Rejected) << "the same switch twice";
  d.findChild<QLineEdit*>("Polsador2")->setText("clic");
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.settings().switch2, "CLIC");
}

}  // namespace
}  // namespace padix::app
