// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The main window's device commands: "Configuració automàtica" per model, the touch-tablet
// configuration dialog and the tablet test.
#include <QAction>
#include <QLabel>
#include <QTimer>
#include <cstdlib>

#include "app/device_set.h"
#include "app/main_window.h"
#include "app/serial_reconnect.h"
#include "candidates.h"
#include "common/numbers.h"
#include "common/text.h"
#include "dialogs/tablet_config_dialog.h"
#include "i18n/device_texts.h"
#include "i18n/messages.h"

namespace padix::app {

void MainWindow::set_equip(EquipDispositius* equip) {
  equip_ = equip;
  if (!equip_) return;
  // The serial tablet's packets are its readings; a lost port leaves nothing pressed.
  equip_->nova().en_posicio = [this](devices::PuntNova p) { poller_.paquet_nova({p.x, p.y}); };
  reconnect_ = new SerialReconnect(
      equip_->nova(),
      {[this] { return equip_->nova().cami; }, [this] { return poller_.nom_port; },
       [this](const std::string& text) { run_window_.estat_tauleta(poller_.tauleta_activa, text); },
       [this] { poller_.activa_tauleta(poller_.tauleta_activa); }},
      this);
  equip_->nova().en_connexio = [this](bool connected) {
    if (!connected && run::es_entrada(devices_, config_.model, run::Entrada::Serie) &&
        e_.state.dispositiu_present)
      reconnect_->lost();
  };
}

void MainWindow::build_device_commands() {
  connect(findChild<QAction*>("mn_config_auto"), &QAction::triggered, this,
          [this] { configuracio_automatica(); });
  connect(findChild<QAction*>("mn_config_test"), &QAction::triggered, this,
          [this] { configura_tauletes(); });
  act_test_->setCheckable(true);
  connect(act_test_, &QAction::triggered, this, [this] { test_tauleta(); });
  test_timer_ = new QTimer(this);
  test_timer_->setObjectName("TestTauleta");
  test_timer_->setInterval(20);
  connect(test_timer_, &QTimer::timeout, this, [this] { pas_test_tauleta(); });
}

std::string MainWindow::missatge_no_trobat() {
  return equip_ ? equip_->motiu_no_trobat(devices_.model(config_.model)) : std::string();
}

void MainWindow::configuracio_automatica() {
  const std::string& m = config_.model;
  const run::DriverModel* d = devices_.model(m);
  const run::ConfigAuto what = d ? d->configuracio() : run::ConfigAuto::Cap;
  if (what == run::ConfigAuto::Tauletes) return configura_tauletes();
  if (what == run::ConfigAuto::BuscaPort && equip_) {
    const i16 n = equip_->genius().busca_tabla();
    if (n != 0) {
      config_.port = static_cast<i16>(n + 2);
      run::desa_configuracio(e_.p.profiles, ini_path(), config_);
      // Started now, not only at the next start.
      bool started = e_.state.dispositiu_present;
      if (!started && run::inicia_dispositiu(devices_, m, config_.port, config_.retard_port)) {
        e_.state.dispositiu_present = true;
        poller_.nom_port = run::nom_port(config_.port);
        poller_.set_timer3(true, poller_.timer3.interval_ms);
        poller_.activa_tauleta(true);
        started = true;
      }
      e_.p.dialogs.message_box(text_genius_trobada(run::nom_port(config_.port), started), "Padix",
                               platform::MessageButtons::Ok, platform::MessageIcon::None);
    } else {
      e_.p.dialogs.message_box(text_genius_no_trobada(), "Padix", platform::MessageButtons::Ok,
                               platform::MessageIcon::None);
    }
  }
  if (what == run::ConfigAuto::CalibraCamera) return calibra_marcam();
  // The dance pad needs nothing.
}

void MainWindow::configura_tauletes() {
  if (!equip_) return;
  const run::DriverModel* configured = devices_.model(config_.model);
  if (!configured || configured->configuracio() != run::ConfigAuto::Tauletes) return;
  devices::EntornCalibracio env{
      equip_->tauleta(),
      equip_->nova(),
      e_.p.clock,
      [this](int code) { return equip_->cami_port(code); },
      [this](bool on) { poller_.set_timer3(on, poller_.timer3.interval_ms); },
      [this] {
        poller_.posicio_nova = {};
        poller_.nova_fresca = false;
      },
      [this](const std::string& model, i16 port, std::int32_t retard) {
        if (model != config_.model) {
          // The tablet calibrated is the one in use from now on, and at the next start.
          e_.p.profiles.write_string(ini_path(), "Padix", "Model", model);
          config_.model = model;
          poller_.model = model;
        }
        e_.state.dispositiu_present = true;
        config_.port = port;
        config_.retard_port = retard;
        poller_.retard_port = retard;
        equip_->nova().retard_port = retard;
        run::desa_configuracio(e_.p.profiles, ini_path(), config_);
      },
      [this](Msg n) {
        e_.p.dialogs.message_box(missatge(n), "Padix", platform::MessageButtons::Ok,
                                 platform::MessageIcon::None);
      },
      config_.retard_port,
      [this] {
        if (!e_.state.dispositiu_present ||
            !run::es_entrada(devices_, config_.model, run::Entrada::Serie))
          return;
        equip_->nova().retard_port = config_.retard_port;
        const std::string saved = equip_->nova().cami;
        equip_->nova().inicialitza(saved.empty() ? equip_->cami_port(config_.port) : saved);
      }};
  dialogs::EstatTauletes state{config_.model, config_.port, config_.retard_port,
                               e_.state.dispositiu_present};
  for (const evdev::Candidate& c : evdev::list_candidates())
    state.candidats.push_back({c.key(), c.name, c.by_id, c.screen});
  state.dispositiu = trim(e_.p.profiles.read_string(ini_path(), "Padix", "Dispositiu", "", 260));
  state.joysticks = e_.p.joystick.names();
  state.joystick = static_cast<int>(
      leading_number(e_.p.profiles.read_string(ini_path(), "Padix", "Joystick", "0", 16)));
  state.tria_dispositiu = [this](const std::string& key) {
    e_.p.profiles.write_string(ini_path(), "Padix", "Dispositiu", key);
    equip_->prepara(ini_path());
    // The touch tablet in use moves to the device chosen at once.
    if (run::es_entrada(devices_, config_.model, run::Entrada::Tactil) && e_.state.dispositiu_present &&
        !run::inicia_dispositiu(devices_, config_.model, config_.port, config_.retard_port))
      e_.state.dispositiu_present = false;
  };
  state.tria_joystick = [this](int n) {
    e_.p.profiles.write_string(ini_path(), "Padix", "Joystick", std::to_string(n));
    equip_->prepara(ini_path());
  };
  dialogs::TabletConfigDialog dialog(env, state, this);
  dialog.exec();
  if (e_.state.dispositiu_present) {
    poller_.nom_port = dialog.port_text().toStdString();
    poller_.activa_tauleta(true);
  }
}

void MainWindow::test_tauleta() {
  if (!e_.state.dispositiu_present) {
    act_test_->setChecked(false);
    return;
  }
  px_area_->set_marks({});
  if (act_test_->isChecked()) {
    run_window_.set_tool(kEinaTest);
    px_area_->setCursor(Qt::CrossCursor);
    // One reading per step at a fixed pace, not as fast as the processor goes.
    test_timer_->start();
  } else {
    test_timer_->stop();
    px_area_->unsetCursor();
  }
}

void MainWindow::pas_test_tauleta() {
  // Another tool ends the test.
  if (act_test_->isChecked() && run_window_.eina() != kEinaTest) {
    act_test_->setChecked(false);
    px_area_->set_marks({});
  }
  if (!act_test_->isChecked()) return test_timer_->stop();
  const run::Lectura l = poller_.llegeix_posicio();
  if (l.resultat != 1 && l.resultat != -1) return;
  px_area_->add_mark(l.punt.x, l.punt.y);
  tx_coord_[0]->setText(QString::number(l.punt.x));
  tx_coord_[2]->setText(QString::number(l.punt.y));
  tx_coord_[1]->clear();
  tx_coord_[3]->clear();
}

}  // namespace padix::app
