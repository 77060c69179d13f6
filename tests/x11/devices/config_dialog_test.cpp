// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The tablet configuration dialog with the real serial port on the simulated tablet: the
// corner calibration succeeds when the corner is held, and "Aturar" leaves nothing taken.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "app/qt_clock.h"
#include "devices/serial_tablet.h"
#include "dialogs/tablet_config_dialog.h"
#include "i18n/messages.h"
#include "platform/fake/fake_platform.h"
#include "platform/serial/qt_serial_port.h"
#include "unit/app/app_fixture.h"
#include "x11/devices/nova_simulator.h"

// X11's headers name an event type KeyPress too.
#undef KeyPress

namespace padix {
namespace {

using namespace x11test;

using app::qt;

// Runs the event loop until cond holds or ms pass.
bool pump_until(const std::function<bool()>& cond, int ms) {
  QElapsedTimer t;
  t.start();
  while (!cond() && t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return cond();
}

// The real serial port and Qt clock; the fake platform only for message boxes and beeps.
class ConfigDialog : public ::testing::Test {
 public:
  ConfigDialog() {
    qt();
    set_language(kLanguageCatalan);
    static int n = 0;
    dir_ = temp_dir() + "/dialog" + std::to_string(++n);
    std::filesystem::create_directories(dir_);
    sim_ = std::make_unique<NovaSimulator>(dir_);
  }

  dialogs::TabletConfigDialog& open_dialog() {
    dialog_ = std::make_unique<dialogs::TabletConfigDialog>(
        env_, dialogs::EstatTauletes{"NOVA", 3, 2, false});
    dialog_->show();
    dialog_->findChild<QComboBox*>("tipus_port")->setCurrentIndex(3);
    return *dialog_;
  }
  QPushButton* button(int i) {
    return dialog_->findChild<QPushButton*>(QString("Command1_%1").arg(i));
  }

  std::string dir_;
  std::size_t mark_ = 0;
  std::unique_ptr<NovaSimulator> sim_;
  platform::fake::FakePlatform fp;
  platform::QtSerialPort serial;
  app::QtClock clock;
  devices::TauletaNova nova{serial, clock, fp.dialogs, fp.beep};
  std::vector<Msg> messages;
  std::vector<std::pair<i16, std::int32_t>> saved;
  std::string saved_model;
  std::vector<bool> sampler;
  devices::EntornCalibracio env_{
      fp_tablet_,
      nova,
      clock,
      [this](int code) { return code == 3 ? sim_->link() : std::string("/nonexistent"); },
      [this](bool on) { sampler.push_back(on); },
      [] {},
      [this](const std::string& m, i16 port, std::int32_t retard) {
        saved.emplace_back(port, retard);
        saved_model = m;
      },
      [this](Msg m) { messages.push_back(m); },
      2,
      [this] {
        ++restored;
        if (!running_before) return;
        sim_->send("unmute");  // the silent case: the saved port's tablet answers
        pump_until([] { return false; }, 50);
        nova.retard_port = 2;
        nova.inicialitza(sim_->link());
      }};
  bool running_before = false;
  int restored = 0;
  // A touch tablet that answers and is never pressed: the search waits for the corner.
  struct NoTablet : platform::TabletLibrary {
    std::int16_t test_tauleta(std::int16_t, std::int32_t) override { return 1; }
    std::int16_t get_port_tauleta() override { return 0; }
    std::int32_t llegeix_tauleta(std::int32_t&, std::int32_t&) override { return 0; }
  } fp_tablet_;
  std::unique_ptr<dialogs::TabletConfigDialog> dialog_;
};

TEST_F(ConfigDialog, NovaCalibrationOnTheSimulatedTablet) {
  auto& d = open_dialog();
  d.findChild<QComboBox*>("model_tau")->setCurrentIndex(1);
  sim_->send("press 3 3");
  button(0)->click();  // "Test connexió"
  ASSERT_TRUE(pump_until([&] { return !saved.empty() || messages.size() > 1; }, 15000))
      << sim_->log();
  sim_->send("release");
  ASSERT_EQ(saved.size(), 1u) << "messages: " << messages.size();
  EXPECT_EQ(saved[0], (std::pair<i16, std::int32_t>{3, 2}));
  EXPECT_EQ(saved_model, "NOVA");
  EXPECT_EQ(messages, (std::vector<Msg>{Msg::HoldCornerNova, Msg::TabletCalibrated}));
  EXPECT_EQ(button(0)->text().toStdString(), "Test connexió");
  EXPECT_TRUE(button(1)->isVisibleTo(&d));
  const std::string log = sim_->log();
  EXPECT_NE(log.find("@S8=0\n@X\n"), std::string::npos) << log;
  EXPECT_TRUE(nova.obert());
}

// While the corner is held the bars show what their captions say: the procedure moving on, the
// pen at the corner, the corner readings growing towards the number that ends it.
TEST_F(ConfigDialog, BarsAreCaptionedAndFillAsTheCornerIsHeld) {
  auto& d = open_dialog();
  d.findChild<QComboBox*>("model_tau")->setCurrentIndex(1);
  auto bar = [&](int i) { return d.findChild<QProgressBar*>(QString("Picture2_%1").arg(i)); };
  auto caption = [&](int i) { return d.findChild<QLabel*>(QString("Picture2Label_%1").arg(i)); };
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(bar(i) && caption(i));
  EXPECT_EQ(caption(0)->text().toStdString(), "Progrés de la prova");
  EXPECT_EQ(caption(2)->text().toStdString(), "Lectures a la cantonada");
  EXPECT_FALSE(caption(2)->isVisibleTo(&d));
  button(0)->click();
  ASSERT_TRUE(pump_until([&] { return sim_->streaming(); }, 5000)) << sim_->log();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(caption(i)->isVisibleTo(&d));
    EXPECT_TRUE(bar(i)->isVisibleTo(&d));
  }
  EXPECT_EQ(bar(2)->value(), 0);
  sim_->send("press 3 3");
  const int full = bar(2)->maximum();
  ASSERT_TRUE(pump_until([&] { return bar(2)->value() >= full / 2 || !saved.empty(); }, 15000));
  EXPECT_GT(bar(0)->value(), 0);
  EXPECT_GT(bar(1)->value(), full * 9 / 10);  // the pen is at the corner
  sim_->send("release");
  button(0)->click();  // "Aturar"
  EXPECT_FALSE(caption(0)->isVisibleTo(&d));
  EXPECT_FALSE(caption(2)->isVisibleTo(&d));
}

TEST_F(ConfigDialog, StopInTheMiddleGivesTheSamplerBackAndClosesThePort) {
  auto& d = open_dialog();
  d.findChild<QComboBox*>("model_tau")->setCurrentIndex(1);
  button(0)->click();
  ASSERT_TRUE(pump_until([&] { return sim_->streaming(); }, 5000));
  EXPECT_EQ(button(0)->text().toStdString(), "Aturar");
  EXPECT_FALSE(button(1)->isVisibleTo(&d));
  pump_until([] { return false; }, 200);
  button(0)->click();  // "Aturar"
  EXPECT_FALSE(nova.obert());
  EXPECT_EQ(sampler.back(), true);
  EXPECT_TRUE(saved.empty());
  EXPECT_EQ(button(0)->text().toStdString(), "Test connexió");
}

TEST_F(ConfigDialog, ClosingDuringTheSearchEndsIt) {
  auto& d = open_dialog();
  d.findChild<QComboBox*>("model_tau")->setCurrentIndex(0);
  d.findChild<QComboBox*>("tipus_ord")->setCurrentIndex(2);
  EXPECT_EQ(d.findChild<QLineEdit*>("v_ini")->text().toStdString(), " 200");
  button(0)->click();
  pump_until([] { return false; }, 300);
  d.reject();
  pump_until([] { return false; }, 300);
  EXPECT_TRUE(saved.empty());
  EXPECT_EQ(messages, std::vector<Msg>{Msg::HoldCornerZeta});
}

// The tablet runs as start-up left it; every way out of the dialog but success leaves it
// running again on the saved port, so presses keep arriving.
TEST_F(ConfigDialog, EveryWayOutButSuccessLeavesTheTabletRunning) {
  struct Case {
    const char* what;
    const char* before;  // simulator command before "Test connexió"
    std::function<void(ConfigDialog&)> leave;
  };
  const Case cases[] = {
      {"Aturar while streaming", "",
       [](ConfigDialog& t) {
         ASSERT_TRUE(pump_until([&] { return t.sim_->log().rfind("@X") > t.mark_; }, 5000));
         t.button(0)->click();
       }},
      {"Escape while streaming", "",
       [](ConfigDialog& t) {
         ASSERT_TRUE(pump_until([&] { return t.sim_->log().rfind("@X") > t.mark_; }, 5000));
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(t.dialog_.get(), &esc);
       }},
      {"a wrong identification", "badid 1",
       [](ConfigDialog& t) {
         ASSERT_TRUE(pump_until([&] { return t.messages.size() >= 2; }, 8000));
         EXPECT_EQ(t.messages.back(), Msg::TabletCalibrationTrouble);
       }},
      {"a silent tablet", "mute",
       [](ConfigDialog& t) {
         // No reply within the 2 s limit: said, and the dialog is idle again.
         ASSERT_TRUE(pump_until([&] { return t.messages.size() >= 2; }, 8000));
         EXPECT_EQ(t.messages.back(), Msg::TabletCalibrationTrouble);
         EXPECT_EQ(t.button(0)->text().toStdString(), "Test connexió");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nova.retard_port = 2;
    ASSERT_TRUE(nova.inicialitza(sim_->link())) << sim_->log();
    running_before = true;
    messages.clear();
    restored = 0;
    auto& d = open_dialog();
    d.findChild<QComboBox*>("model_tau")->setCurrentIndex(1);
    mark_ = sim_->log().size();
    if (*c.before) sim_->send(c.before);
    pump_until([] { return false; }, 100);
    button(0)->click();
    c.leave(*this);
    pump_until([&] { return restored > 0; }, 6000);
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(saved.empty());
    ASSERT_TRUE(nova.obert());
    EXPECT_EQ(nova.mode_serie, 1) << sim_->log().substr(mark_);
    const long before = nova.paquets;
    sim_->send("press 40 50");
    EXPECT_TRUE(pump_until([&] { return nova.paquets > before + 3; }, 5000)) << sim_->log();
    sim_->send("release");
    EXPECT_EQ(nova.darrer_paquet, (devices::PuntNova{40, 50}));
    dialog_.reset();
    nova.tanca();
    pump_until([] { return false; }, 100);
  }
}

void key(QWidget* w, int k) {
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// The devices to choose from: name and by-id path, touch screens marked; a choice is handed on
// at once by its key; a saved device that is unplugged now stays chosen.
TEST_F(ConfigDialog, TheInputDeviceAndTheJoystickAreChosenFromLists) {
  std::vector<std::string> devices_chosen;
  std::vector<int> joysticks_chosen;
  dialogs::EstatTauletes state{"ZETA", 0, 50, false};
  state.candidats = {{"/dev/input/by-id/usb-Overlay-event-if00", "Overlay Touch",
                      "/dev/input/by-id/usb-Overlay-event-if00", false},
                     {"Panel Touchscreen", "Panel Touchscreen", "", true}};
  state.dispositiu = "Overlay Touch";  // saved by name: the entry with that name is shown
  state.joysticks = {"Dance Pad", "Gamepad"};
  state.joystick = 2;
  state.tria_dispositiu = [&](const std::string& k) { devices_chosen.push_back(k); };
  state.tria_joystick = [&](int n) { joysticks_chosen.push_back(n); };
  dialog_ = std::make_unique<dialogs::TabletConfigDialog>(env_, state);
  dialog_->show();
  auto* list = dialog_->findChild<QComboBox*>("dispositiu");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->currentIndex(), 1);
  EXPECT_EQ(list->itemText(1).toStdString(),
            "Overlay Touch — /dev/input/by-id/usb-Overlay-event-if00");
  EXPECT_EQ(list->itemText(2).toStdString(), "Panel Touchscreen (pantalla tàctil)");
  list->setFocus();
  key(list, Qt::Key_Down);
  key(list, Qt::Key_Up);
  key(list, Qt::Key_Up);
  EXPECT_EQ(devices_chosen, (std::vector<std::string>{"Panel Touchscreen",
                                                      "/dev/input/by-id/usb-Overlay-event-if00", ""}));
  auto* pads = dialog_->findChild<QComboBox*>("joystick");
  ASSERT_TRUE(pads);
  ASSERT_EQ(pads->count(), 3);
  EXPECT_EQ(pads->currentText().toStdString(), "2: Gamepad");
  pads->setFocus();
  key(pads, Qt::Key_Up);
  EXPECT_EQ(joysticks_chosen, std::vector<int>{1});
  dialog_.reset();

  state.dispositiu = "/dev/input/by-id/usb-Gone-event-if00";
  state.joystick = 4;
  dialog_ = std::make_unique<dialogs::TabletConfigDialog>(env_, state);
  list = dialog_->findChild<QComboBox*>("dispositiu");
  EXPECT_EQ(list->currentText().toStdString(), "/dev/input/by-id/usb-Gone-event-if00 (no connectat)");
  EXPECT_EQ(dialog_->findChild<QComboBox*>("joystick")->currentText().toStdString(), "4 (no connectat)");
}

TEST_F(ConfigDialog, SpanishCaptions) {
  set_language(kLanguageSpanish);
  auto& d = open_dialog();
  EXPECT_EQ(d.windowTitle().toStdString(), "Configuración Padix");
  EXPECT_EQ(button(0)->text().toStdString(), "Test conexión");
  EXPECT_EQ(button(1)->text().toStdString(), "Cerrar");
  EXPECT_EQ(d.findChild<QLabel*>("Picture2Label_2")->text().toStdString(), "Lecturas en la esquina");
  set_language(kLanguageCatalan);
}

}  // namespace
}  // namespace padix
