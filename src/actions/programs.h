// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Starting programs and documents, and finding the window each launch opened.
#include <optional>
#include <string>
#include <vector>

#include "actions/engine.h"
#include "common/path_resolver.h"
#include "common/numbers.h"
#include "platform/keys_windows.h"

namespace padix {

// A command line split the way Windows splits it: the program, then its arguments.
struct CommandLine {
  std::string program;
  std::vector<std::string> args;
};

// The program part is a quoted name, or everything up to and including ".EXE" (blanks allowed,
// as in "C:\Program Files\X\X.EXE /n"), or the first blank-separated word. Arguments follow the
// Windows quoting rules (double quotes group, backslashes before a quote escape it). Never a shell.
CommandLine parteix_linia_ordres(const std::string& line);

// True when two names stand for the same program: equal as written, or the same file name once
// the folder and a final ".EXE" are set aside, case ignored. So Windows templates ("GEDIT.EXE",
// "C:\\WINDOWS\\NOTEPAD.EXE") and Linux catalogues ("/usr/bin/gedit") meet.
bool mateix_programa(const std::string& a, const std::string& b);

// The command line with its program part (as parteix_linia_ordres takes it) replaced by the path
// of the first catalogue entry whose name or path is the same program (mateix_programa); the
// arguments follow as written. Unchanged when no entry matches.
std::string programa_del_cataleg(const std::string& cataleg, const std::string& command_line);

// What is actually started for a command line: a program name that is a path goes through the
// path resolver; a bare name is looked up on PATH, then in the current folder (the template's),
// and a "NAME.EXE" found in neither is tried as "name" in lower case on PATH (so "XTERM.EXE"
// starts xterm); any other bare name found nowhere is tried in lower case. An argument written as
// a Windows file name (drive letter or backslash) that names an existing file is passed as the
// local name of that file. `path_env` is the PATH to search. `extra_args` follow the line's own
// arguments, each as one argument whatever it holds (blanks, quotes). `paths` maps the Windows
// names onto this machine's files.
CommandLine programa_a_iniciar(const PathResolver& paths, const std::string& command_line,
                               const std::string& path_env,
                               const std::vector<std::string>& extra_args = {});

// Opens a document (or program) with the desktop's default application and returns the new
// window, or platform::kNoWindow. A bare name is taken from the program's own folder.
platform::WindowId obre_document(Engine& e, const std::string& file, i16 show);

// The EXECUTA command: the program is started at once; its window, when it shows, becomes the
// key target and heads the launched list, and key runs wait for it (see launch_wait.h). A
// program that cannot start is Failure(53) and leaves the target unchanged.
void executa_programa(Engine& e, const std::string& argument);

// The "Veure" button: the file to open for a clip file (".PCX", ".BMP", ".WRI", ".TXT"), or
// nullopt when no viewer fits (message 110).
std::optional<std::string> fitxer_per_veure(const std::string& clip_file);

// "Veure" carried out: opens the clip file (relative to `folder`) with the desktop's default
// application. When no viewer fits or it cannot be opened, message 110 and false. An empty field
// does nothing and gives true.
bool veure_fitxer(platform::Platform& p, const std::string& folder, const std::string& clip_file);

}  // namespace padix
