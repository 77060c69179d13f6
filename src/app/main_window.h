// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The main window: the template editor, and in run mode the on-screen tablet. The model sees it
// through AreaView, the run logic through RunWindow; it is what the running texts ask of the
// program (AppHooks).
#include <QMainWindow>
#include <QPointer>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>

#include "actions/app_hooks.h"
#include "actions/catalogue.h"
#include "actions/engine.h"
#include "app/access_controller.h"
#include "app/area_look_edit.h"
#include "app/area_view.h"
#include "app/board_exchange.h"
#include "app/sheet_display.h"
#include "app/overlay_picture.h"
#include "app/run_window.h"
#include "files/page_model.h"
#include "files/template_file.h"
#include "model/editor.h"
#include "model/undo_history.h"
#include "run/config.h"
#include "run/desktop_limits.h"
#include "run/devices.h"
#include "run/poller.h"
#include "run/run_mode.h"
#include "app/program_guard.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace padix::dialogs {
class PageModelPanel;
}

namespace padix::tracker::qt {
struct ServeisMarcam;
}

namespace padix::app {

struct Carpetes {
  std::string padix;        // the user's Padix folder (program folder)
  std::string instal_lacio; // read-only installation files
};

class CanvasArea;
class MainWindowFiles;
class EquipDispositius;
class NoticeBoard;
class TeacherExitKey;
class Authoring;

class MainWindow : public QMainWindow, public AppHooks {
  Q_OBJECT
 public:
  MainWindow(Engine& engine, run::Dispositius& devices, Carpetes folders);
  ~MainWindow() override;

  // Start-up from the catalogue on; the command line's arguments as the system split them.
  void arrencada(const std::vector<std::string>& args);

  // The real input devices; without them every model is "not found".
  void set_equip(EquipDispositius* equip);
  // The webcam tracker of model "MARCAM", when the program has one.
  void set_marcam(tracker::qt::ServeisMarcam* marcam);

  // How the program ends at once (TANCAR, a signal): leaving the event loop by default.
  void set_end(std::function<void()> end) { end_ = std::move(end); }

  // Ended from outside (a logout, Ctrl+C): the shutdown without any question; unsaved editor
  // work goes into a recovery copy that the next start offers.
  void acaba_per_senyal();

  // Where the scanning switches' keys come from.
  void set_switch_keys_factory(SwitchKeysFactory f) { access_->set_switch_keys_factory(std::move(f)); }

  // Where the tests want the captions written after start-up and each language change.
  void set_caption_dump(const QString& path) { caption_dump_ = path; }

  // Messages that do not stop the pupil: the status lines, the fading notice, the session
  // log (and its Help menu entry).
  void set_notices(NoticeBoard* board);
  // A second copy's command line: a template is run as a double click would (unsaved editor
  // work is asked about as a load does); without one the window comes to the front.
  void encarrec_extern(const std::vector<std::string>& args, const std::string& cwd);
  // Run mode: failures are told without boxes.
  bool in_run_mode() const { return mode_.actiu; }

  // AppHooks
  void set_tablet_busy(bool busy) override;
  void close_program() override;
  void load_template(const std::string& path) override;
  void waiting_for(const std::string& program) override;
  void launch_pending() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class MainWindowFiles;
  void posa_caratula(std::shared_ptr<const platform::Picture> picture);
  void marca_so(bool on);
  void mostra_clip(bool visible);
  void amaga_tec_aux();
  void selecciona_fletxa() { run_window_.selecciona_fletxa(); }
  void titol(const std::string& caption) { run_window_.titol(caption); }
  // The template's file name in the status bar, its whole path in the tooltip.
  void mostra_cami();
  void minimitza() { run_window_.minimitza(); }
  void build_timers();
  void build_pages();
  void build_status_bar();
  void attach_views();
  void build_menus();
  QMenu* top_menu(const char* name, const char* caption);
  void build_file_menu();
  void build_options_menu();
  void build_language_menu(QMenu* opcions);
  void build_device_entries(QMenu* opcions);
  void build_programming_menu();
  void build_page_and_area_menus();
  void build_help_menu();
  void build_toolbar();
  QWidget* build_editor();
  void add_axis_bars(CanvasArea* canvas);
  void add_number_fields(CanvasArea* canvas);
  void set_editor_tab_order(QWidget* side);
  QWidget* build_area_editor();
  // Object names and caption of a back/forward row.
  struct NavNames {
    const char* prev;
    const char* next;
    const char* counter;
    const char* caption;
  };
  QHBoxLayout* nav_row(QWidget* side, const NavNames& names, QLabel*& counter, std::function<void()> back,
                       std::function<void()> fwd);
  void add_keys_box(QWidget* side, QVBoxLayout* v);
  QWidget* build_clip_box(QWidget* side);
  QWidget* build_key_panel();
  QWidget* build_run_panel();
  QAction* action(QMenu* menu, const char* name, const char* caption, bool enabled = true);

  void nou_fitxer(bool at_start);
  void carrega(const std::string& path);
  void obre_fitxer();
  // "Obre un exemple…": an installed example opened as a new template to save under a name.
  void obre_exemple();
  void desa_fitxer();
  bool demana_desar();
  // The shutdown's own steps after the question: timers stopped, the device closed.
  void atura();
  void activar_aplicacio();
  void tria_idioma(int item);
  void translate_window();
  // Start-up's steps (main_window_start.cpp).
  void read_catalogue();
  void apply_settings();
  void start_device(const std::vector<std::string>& args);
  void tell_device_absent(const std::vector<std::string>& args);
  void open_start_template(const std::vector<std::string>& args);
  void edita_ini();
  // A warning box titled "Padix".
  void avisa(const std::string& text);
  void tradueix_qt();
  void obre_ajuda(const char* anchor);
  void quant_a();
  void obre_metode_acces();
  void commuta_so();
  void commuta_tec_aux();
  void actualitza_tec_aux();
  void desa_area(bool refresh);
  // The editor's commands and tools on the window (main_window_editor.cpp).
  void connecta_editor();
  void subdivideix();
  void elimina_pagina();
  void obre_models(UsModel us);
  void accepta_models();
  void mostra_eina(int tool);
  // The areas' labels on the sheets, and the per-template choice for a template with a cover
  // (main_window_labels.cpp).
  void connecta_rotols();
  bool rotols_sobre_caratula() const;
  void connecta_superficie();
  // Undo and redo on the template wherever the focus is (main_window_undo.cpp).
  void connecta_desfer();
  void desfes();
  void refes();
  // Undo and redo keys in the text fields go to the template, not to the field's own undo.
  bool filtra_desfer(QObject* watched, QEvent* event);
  void insereix_tecla(int n);
  void aplica_model_dispositiu();
  // Devices (main_window_devices.cpp).
  void build_device_commands();
  void configuracio_automatica();
  void configura_tauletes();
  void test_tauleta();
  void pas_test_tauleta();
  std::string missatge_no_trobat();
  // The calibrate command of model "MARCAM".
  void calibra_marcam();
  void dump_captions_now();
  // Once control is back in the event loop: a load or an edit fills its fields one after the
  // other, and only the finished state is written.
  void dump_captions_soon();
  std::string ini_path() const;

  Engine& e_;
  run::Dispositius& devices_;
  Carpetes folders_;
  run::Configuracio config_;
  AreaView view_;
  SheetDisplay sheet_display_{e_.p.paths};
  BoardExchange* boards_ = nullptr;
  AreaLookEdit* look_edit_ = nullptr;
  Editor edit_;
  bool tablet_before_drag_ = false;
  UndoHistory history_;
  QAction* act_rotols_ = nullptr;
  QTimer* undo_copy_timer_ = nullptr;
  std::uint64_t undo_copy_written_ = 0;
  RunWindow run_window_;
  run::Poller poller_;
  run::RunMode mode_;
  std::unique_ptr<MainWindowFiles> files_window_;
  FileContext files_;
  std::unique_ptr<GuardiaProgrames> guardia_;  // asked before a template starts programs
  ProgramTable programes_;
  Authoring* authoring_ = nullptr;  // owned by the window
  AccessController* access_ = nullptr;  // owned by the window
  QImage canvas_image_;

  tracker::qt::ServeisMarcam* marcam_ = nullptr;
  bool closing_ = false;
  std::function<void()> end_;
  QString caption_dump_;
  bool dump_pending_ = false;
  std::string trace_presses_;
  QTranslator qt_translator_;

  QTimer* timer1_ = nullptr;
  QTimer* timer3_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QWidget* editor_ = nullptr;
  QWidget* run_panel_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  OverlayPicture* px_area_ = nullptr;
  OverlayPicture* tauvirt_ = nullptr;
  QPlainTextEdit* tx_text_ = nullptr;
  QLineEdit* tx_app_ = nullptr;
  QRadioButton* option_txt_ = nullptr;
  QRadioButton* option_bmp_ = nullptr;
  QCheckBox* ch_repe_ = nullptr;
  QScrollBar* scroll_[4] = {};  // ScrollX0, scrollx1, ScrollY0, ScrollY1
  QLabel* tx_coord_[4] = {};    // TxX0, TxX1, TxY0, TxY1
  QWidget* number_fields_[4] = {};  // NumX0, NumX1, NumY0, NumY1
  QLabel* msg_area_ = nullptr;
  QLabel* msg_pagina_ = nullptr;
  QLabel* status_label_ = nullptr;
  QLabel* file_label_ = nullptr;
  QLabel* device_picture_ = nullptr;
  QWidget* key_panel_ = nullptr;
  QWidget* clip_box_ = nullptr;
  QList<QMenu*> run_hidden_menus_;
  QAction* act_so_ = nullptr;
  QAction* act_tec_aux_ = nullptr;
  QAction* act_avis_ = nullptr;
  QAction* act_tauleta_ = nullptr;
  QAction* act_activar_ = nullptr;
  QAction* act_fletxa_ = nullptr;
  QAction* act_area_ = nullptr;
  QAction* act_goma_ = nullptr;
  dialogs::PageModelPanel* page_panel_ = nullptr;
  QAction* act_idioma_[2] = {};
  EquipDispositius* equip_ = nullptr;
  class SerialReconnect* reconnect_ = nullptr;
  QAction* act_test_ = nullptr;
  QTimer* test_timer_ = nullptr;
  NoticeBoard* notices_ = nullptr;
  QTimer* launch_timer_ = nullptr;  // settles launched programs while nothing waits for them
  QLabel* run_status_ = nullptr;
  TeacherExitKey* exit_key_ = nullptr;
  run::AvisLimitsEscriptori desktop_limits_;  // told at the first run
  // How run mode is left, told without a box.
  void avisa_com_sortir();
};

}  // namespace padix::app
