// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Reading and writing template files, the open and save-as commands, the save-changes prompt
// and the one-level undo. The functions take the model, the platform and the folders they need;
// what they change on screen goes through a FileWindow.
#include <memory>
#include <optional>
#include <string>

#include "files/disk_stamp.h"
#include "model/template_model.h"
#include "model/undo_history.h"
#include "platform/platform.h"

namespace padix {

// What reading and saving change in the main window. Every call has an empty default, so
// tests and tools implement only what they watch.
class FileWindow {
 public:
  virtual ~FileWindow() = default;
  virtual void set_window_title(const std::string&) {}
  // The cover picture under the areas and behind the on-screen tablet; nullptr clears it.
  virtual void set_cover(std::shared_ptr<const platform::Picture>) {}
  virtual void set_sound_check(bool) {}
  // False for a version-2 file: the area text box covers the clip-file controls.
  virtual void set_clip_controls_visible(bool) {}
  // After a load: the start program's file name, to select its macro set.
  virtual void start_program_read(const std::string&) {}
  // Save-as hides the auxiliary keyboard first.
  virtual void hide_aux_keyboard() {}
};

struct FileContext {
  TemplateModel& model;
  platform::Platform& p;
  std::string padix_folder;  // the user's Padix folder: undo copies live there
  FileWindow* window = nullptr;
  // The editor's undo steps; without it the undo copy on disk is the only level.
  UndoHistory* history = nullptr;
  // The file the template was read from or last saved to, as it was then.
  std::optional<DiskStamp> disk = std::nullopt;
};

inline constexpr const char* kUndoCopy = "tmp.bin";
inline constexpr const char* kUndoReload = "tmp.pxw";

// Writes the template as a version-2 file, crash-safely (a temporary file beside it, then a
// rename). nullopt on success, else the reason in the current language; the old file is then
// untouched.
std::optional<std::string> escriu_plantilla(const Template& t, const std::string& local_path);

// Resets the model and reads a .pxw or .pxd into it, with every message of a load. names_folder,
// when given, is the folder the template's relative names are found in (the undo reload).
// False when nothing of the file could be taken (missing, unreadable, not a template, too new).
bool FitxerLlegeix(FileContext& c, const std::string& path,
                   const std::string* names_folder = nullptr);

// The open command ("ObrirFitxer").
void obre_plantilla(FileContext& c);
// The save-as command ("Desar com…"); true when the template was written.
bool desa_com(FileContext& c);
// The save command ("DesarFitxer"): the opened or last saved file written in place, without a
// dialog; save-as for a template without one (new, or imported from another format). A file
// changed on disk since is not overwritten unasked, a read-only one not at all.
bool desa(FileContext& c);
// Every save ends here: writes n to `target` (local), takes n as the open template and notes
// the file as saved. False, with the reason shown, when nothing was written.
bool escriu_desat(FileContext& c, Template n, const std::string& target);
// Where the open and save dialogs start: the template's own folder when it has a file, else the
// user's template folder.
std::string carpeta_dialeg(const FileContext& c);
// Message 109 (Yes / No); Yes saves. True when the template was saved.
bool pregunta_desar(FileContext& c);
// The question when the program ends: message 109 with Yes, No and Cancel. True when the program
// may end (nothing to save, saved, or No); Cancel, Escape, the title bar's close and a save-as
// that writes nothing keep the program running with the template as it was.
bool pregunta_desar_en_sortir(FileContext& c);

// Modes 0 and 1 take an undo point (with a history) or write the undo copy; mode 2 restores
// the copy. Errors are ignored.
void copia_seguretat(FileContext& c, int mode);
// Writes the undo copy on disk as the template is now (off the editing path, when it changed).
void escriu_copia_desfer(FileContext& c);
// The undo command: one step back (or the copy restored, without a history) and the editor
// showing the page and area of that state.
void desfer(FileContext& c);
// The redo command: the step undone last, again. False when there is none.
bool refer(FileContext& c);

// The window title for a file name: its file part only (the folder goes in a tooltip).
std::string titol_finestra(const std::string& file_name);

}  // namespace padix
