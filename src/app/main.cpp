// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Padix: composes the real backends, takes the single-copy lock and starts the main window.
#include <QApplication>
#include <QDir>
#include <QStatusBar>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "actions/engine.h"
#include "app/desktop_backends.h"
#include "app/device_set.h"
#include "app/main_window.h"
#include "app/notice_board.h"
#include "app/single_copy.h"
#include "app/obf_command.h"
#include "app/shutdown_signals.h"
#include "app/qt_clock.h"
#include "app/sheet_print.h"
#include "dialogs/qt_dialogs.h"
#include "app/style.h"
#include "i18n/messages.h"
#include "i18n/store_texts.h"
#include "model/template_model.h"
#include "platform/platform.h"
#include "platform/capturelib/capture_library.h"
#include "platform/marcamlib/marcam_library.h"
#include "platform/none/no_devices.h"
#include "platform/posix/posix_processes.h"
#include "files/profile_files.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_pictures.h"
#include "files/registry_store.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/serial/qt_serial_port.h"
#include "platform/speechlib/speech_library.h"
#include "app/switch_keys_backend.h"
#include "run/devices.h"
#include "run/folders.h"
#include "run/print_command.h"
#include "run/single_instance.h"
#include "tracker/ajustos_webcam.h"
#include "tracker/calibratge.h"
#include "tracker/dispositiu_marcam.h"
#include "tracker/qt/ordre_calibrar.h"


using namespace padix;

int main(int argc, char** argv) {
  // Board exchange from the command line: no window, no display.
  if (const auto status = app::ordre_obf(std::vector<std::string>(argv + 1, argv + argc))) return *status;
  // Printing sheets from the command line needs no window, no display and no lock.
  if (const auto print = run::llegeix_ordre_impressio(std::vector<std::string>(argv + 1, argv + argc))) {
    if (!print->error.empty()) {
      std::fprintf(stderr, "padix: %s\n%s\n", print->error.c_str(), run::kPrintUsage);
      return 2;
    }
    // Whatever platform the desktop names (xcb, wayland): nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication gapp(argc, argv);
    TabletSurface surface;
    if (!print->surface.empty()) {
      const auto s = llegeix_superficie(print->surface);
      if (!s) {
        std::fprintf(stderr, "padix: surface %s: give it as WIDTHxHEIGHT in millimetres\n",
                     print->surface.c_str());
        return 2;
      }
      surface = *s;
    }
    return app::imprimeix_pdf(print->pdf, print->paper, print->plantilla, surface);
  }

  // The desktop's backends decide which display Qt opens, so they come first.
  const std::string exe_folder = run::carpeta_executable();
  app::BackendsEscriptori desktop(run::carpeta_padix(exe_folder, run::carpeta_instal_lacio(exe_folder)) + "/" +
                                  run::kIniName);
  // Said before Qt, which may itself end for want of a display.
  if (!desktop.ok()) std::fprintf(stderr, "padix: %s\n", desktop.error().c_str());

  QApplication qapp(argc, argv);
  QApplication::setApplicationName("Padix");
  QApplication::setDesktopFileName(app::kIdAplicacio);
  app::aplica_estil(qapp);

  // Where a template's Windows names are here: the drives of PADIX.INI, loaded by the window.
  PathResolver paths;
  app::QtDialogs dialogs(paths);
  dialogs.set_spanish([] { return language_is_spanish(); });

  // Before anything is read: a second copy in this desktop session hands its template (or just
  // "show yourself") to the running one and ends. Signals still have their default effect
  // here, so a SIGTERM ends it at once whatever it waits for.
  run::BloqueigInstancia lock;
  if (lock.adquireix() == run::BloqueigInstancia::Resultat::JaEnMarxa) {
    app::Encarrec encarrec;
    encarrec.carpeta = QDir::currentPath();
    encarrec.args = QApplication::arguments().mid(1);
    if (app::lliura_a_la_copia_en_marxa(QString::fromStdString(run::socol_instancia()), encarrec))
      return 0;
    dialogs.message_box(missatge(Msg::AlreadyRunning), "Padix", platform::MessageButtons::Ok,
                        platform::MessageIcon::Warning);
    return 0;
  }

  // From here on SIGTERM, SIGINT and SIGHUP wait in a pipe for the event loop.
  app::SenyalsSortida exit_signals;

  app::Carpetes folders;
  const std::string exe = run::carpeta_executable();
  folders.instal_lacio = run::carpeta_instal_lacio(exe);
  folders.padix = run::carpeta_padix(exe, folders.instal_lacio);
  if (folders.padix.empty()) folders.padix = folders.instal_lacio;

  // Without keys and a pointer the program cannot type anywhere.
  if (!desktop.ok()) {
    dialogs.message_box(desktop.error(), "Padix", platform::MessageButtons::Ok, platform::MessageIcon::Error);
    return 1;
  }
  if (!desktop.notice().empty()) std::fprintf(stderr, "padix: %s\n", desktop.notice().c_str());
  desktop.watch_events();
  platform::KeysAndWindows* keys = &desktop.keys();
  platform::Pointer* pointer = &desktop.pointer();

  platform::QtClipboard clipboard;
  platform::QtPictures pictures;
  platform::posix::PosixProcesses processes;
  platform::SdlSound sound;
  // A signal stops a sound at once: the shutdown does not wait for its end.
  sound.set_stop(app::sortida_demanada());
  platform::SpeechLibrary speech;
  platform::SdlJoystick joystick;
  platform::QtSerialPort serial;
  platform::IniProfileFiles profiles;
  const std::string ini = folders.padix + "/" + run::kIniName;
  // The calibration window's camera: the source the tracker reads. OpenCV is loaded only when
  // the camera is started.
  platform::CaptureLibrary capture(
      [&profiles, ini] { return tracker::llegeix_ajustos(profiles, ini).camera; });
  platform::RegStore registry(folders.padix + "/registry/HKEY_CURRENT_USER.reg",
                              folders.instal_lacio + "/registry/HKEY_LOCAL_MACHINE.reg");
  // One store file that cannot be read is set aside, said once, and a new one started.
  registry.on_set_aside = [&dialogs](const std::string& file, const std::string& aside) {
    const std::string text = text_registre_apartat(file, aside);
    std::fprintf(stderr, "padix: %s\n", text.c_str());
    dialogs.message_box(text, "Padix", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  };
  app::QtClock clock;
  app::QtBeep beep;

  clock.watch_windows(keys);
  // In run mode a message box with only OK never stops the pupil: it becomes a notice.
  app::NoticeBoard notices(folders.padix);
  app::NoticeDialogs quiet_dialogs(dialogs, notices);
  platform::Platform services{*keys,    *pointer, clipboard,     pictures, processes,
                              sound,    speech,   joystick,      serial,   capture,
                              profiles, registry, quiet_dialogs, clock,    beep,
                              paths};
  TemplateModel model(beep);
  Engine engine(services, model);
  // A key run that must wait for a slow program keeps the window alive; presses are queued.
  keys->set_pause([&engine, &clock](int ms) {
    const CountedWait counted(engine);
    clock.wait_until([&engine] { return engine.ending; }, ms, ms);
  });
  run::Dispositius devices;
  app::EquipDispositius equip(services);
  equip.registra(devices);
  platform::MarcamLibrary marcam_library;
  tracker::Calibratge calibratge(profiles, quiet_dialogs, ini);
  // The inversion boxes mirror the calibration window's pictures at once.
  capture.mirall([&calibratge] {
    return std::pair{calibratge.web_inv_h, calibratge.web_inv_v};
  });
  auto marcam = std::make_unique<tracker::DispositiuMarcam>(marcam_library, calibratge);
  tracker::qt::ServeisMarcam serveis_marcam{marcam_library, calibratge, capture, *marcam,
                                            folders.padix + "/tmp.bmp", exe};
  devices.registra(run::Entrada::Camera, std::move(marcam));

  app::MainWindow window(engine, devices, folders);
  dialogs.set_parent(&window);
  window.set_equip(&equip);
  window.set_marcam(&serveis_marcam);
  window.set_notices(&notices);
  quiet_dialogs.quiet = [&window] { return window.in_run_mode(); };
  window.set_switch_keys_factory(app::switch_keys_backend);
  if (const char* dump = std::getenv("PADIX_DUMP_CAPTIONS")) window.set_caption_dump(dump);
  QObject::connect(&exit_signals, &app::SenyalsSortida::demanada, &window,
                   [&window](int) { window.acaba_per_senyal(); });
  // A sound that cannot be played safely says so in the status line (and on stderr).
  // Sounds play beside the window: the message goes to the window's thread.
  sound.on_refused = [&window](const std::string& text) {
    QMetaObject::invokeMethod(
        &window, [&window, t = QString::fromStdString(text)] { window.statusBar()->showMessage(t, 15000); },
        Qt::QueuedConnection);
  };
  window.show();

  app::CopiaUnica single_copy;
  single_copy.rebut = [&window](const app::Encarrec& e) {
    std::vector<std::string> more;
    for (const QString& a : e.args) more.push_back(a.toStdString());
    window.encarrec_extern(more, e.carpeta.toStdString());
  };
  single_copy.escolta(QString::fromStdString(run::socol_instancia()));

  std::vector<std::string> args;
  for (const QString& a : QApplication::arguments().mid(1)) args.push_back(a.toStdString());
  // Start-up runs inside the event loop, so its message boxes and the start programs behave
  // as they do later.
  QTimer::singleShot(0, &window, [&window, args] { window.arrencada(args); });
  return qapp.exec();
}
