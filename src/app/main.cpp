// Padix: composes the real backends, takes the single-copy lock and starts the main window.
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "actions/engine.h"
#include "app/device_set.h"
#include "app/main_window.h"
#include "app/shutdown_signals.h"
#include "app/qt_clock.h"
#include "app/sheet_print.h"
#include "dialogs/qt_dialogs.h"
#include "app/style.h"
#include "i18n/messages.h"
#include "model/template_model.h"
#include "platform/platform.h"
#include "platform/marcamlib/marcam_library.h"
#include "platform/none/no_devices.h"
#include "platform/opencv/opencv_capture.h"
#include "platform/posix/posix_processes.h"
#include "files/profile_files.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_pictures.h"
#include "files/registry_store.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/serial/qt_serial_port.h"
#include "platform/speechlib/speech_library.h"
#include "platform/x11/x11_keys_windows.h"
#include "platform/x11/x11_pointer.h"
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
  // Printing sheets from the command line needs no window, no display and no lock.
  if (const auto print = run::llegeix_ordre_impressio(std::vector<std::string>(argv + 1, argv + argc))) {
    if (!print->error.empty()) {
      std::fprintf(stderr, "padix: %s\n%s\n", print->error.c_str(), run::kPrintUsage);
      return 2;
    }
    // Whatever platform the desktop names (xcb, wayland): nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication gapp(argc, argv);
    return app::imprimeix_pdf(print->pdf, print->paper, print->plantilla);
  }

  QApplication qapp(argc, argv);
  QApplication::setApplicationName("Padix");
  QApplication::setDesktopFileName("padix");
  app::aplica_estil(qapp);

  // From here on SIGTERM, SIGINT and SIGHUP wait in a pipe for the event loop.
  app::SenyalsSortida exit_signals;

  app::QtDialogs dialogs;
  dialogs.set_spanish([] { return language_is_spanish(); });

  // Before anything is read: a second copy ends at once.
  run::BloqueigInstancia lock;
  if (lock.adquireix() == run::BloqueigInstancia::Resultat::JaEnMarxa) {
    dialogs.message_box(missatge(108), "Padix", platform::MessageButtons::Ok,
                        platform::MessageIcon::Warning);
    return 0;
  }

  app::Carpetes folders;
  const std::string exe = run::carpeta_executable();
  folders.instal_lacio = run::carpeta_instal_lacio(exe);
  folders.padix = run::carpeta_padix(exe, folders.instal_lacio);
  if (folders.padix.empty()) folders.padix = folders.instal_lacio;

  // The X11 backends need a display; without one the program cannot type anywhere.
  std::unique_ptr<platform::x11::X11KeysAndWindows> keys;
  std::unique_ptr<platform::x11::X11Pointer> pointer;
  try {
    keys = std::make_unique<platform::x11::X11KeysAndWindows>();
    pointer = std::make_unique<platform::x11::X11Pointer>();
  } catch (const std::exception& ex) {
    dialogs.message_box(std::string("Padix: ") + ex.what(), "Padix", platform::MessageButtons::Ok,
                        platform::MessageIcon::Error);
    return 1;
  }

  platform::QtClipboard clipboard;
  platform::QtPictures pictures;
  platform::posix::PosixProcesses processes;
  platform::SdlSound sound;
  platform::SpeechLibrary speech;
  platform::SdlJoystick joystick;
  platform::QtSerialPort serial;
  platform::IniProfileFiles profiles;
  const std::string ini = folders.padix + "/" + run::kIniName;
  // The calibration window's camera: the source the tracker reads.
  platform::opencv::OpenCvCapture capture(
      [&profiles, ini] { return tracker::llegeix_ajustos(profiles, ini).camera; });
  platform::RegStore registry(folders.padix + "/registry/HKEY_CURRENT_USER.reg",
                              folders.instal_lacio + "/registry/HKEY_LOCAL_MACHINE.reg");
  app::QtClock clock;
  app::QtBeep beep;

  platform::Platform services{*keys,    *pointer, clipboard, pictures, processes,
                              sound,    speech,   joystick,  serial,   capture,
                              profiles, registry, dialogs,   clock,    beep};
  TemplateModel model(beep);
  Engine engine(services, model);
  run::Dispositius devices;
  app::EquipDispositius equip(services);
  equip.registra(devices);
  platform::MarcamLibrary marcam_library;
  tracker::Calibratge calibratge(profiles, dialogs, ini);
  // The inversion boxes mirror the calibration window's pictures at once.
  capture.mirall([&calibratge] {
    return std::pair{calibratge.web_inv_h == 1, calibratge.web_inv_v == 1};
  });
  auto marcam = std::make_unique<tracker::DispositiuMarcam>(marcam_library, calibratge);
  tracker::qt::ServeisMarcam serveis_marcam{marcam_library, calibratge, capture, *marcam,
                                            folders.padix + "/tmp.bmp", exe};
  devices.registra("MARCAM", std::move(marcam));

  app::MainWindow window(engine, devices, folders);
  dialogs.set_parent(&window);
  window.set_equip(&equip);
  window.set_marcam(&serveis_marcam);
  if (const char* dump = std::getenv("PADIX_DUMP_CAPTIONS")) window.set_caption_dump(dump);
  QObject::connect(&exit_signals, &app::SenyalsSortida::demanada, &window,
                   [&window](int) { window.acaba_per_senyal(); });
  window.show();

  std::vector<std::string> args;
  for (const QString& a : QApplication::arguments().mid(1)) args.push_back(a.toStdString());
  // Start-up runs inside the event loop, so its message boxes and the start programs behave
  // as they do later.
  QTimer::singleShot(0, &window, [&window, args] { window.arrencada(args); });
  return qapp.exec();
}
