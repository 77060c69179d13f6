// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/commands/reading.h"

#include "i18n/delivery_texts.h"

#include "actions/commands/command_interpreter.h"
#include "common/failure.h"
#include "common/path_resolver.h"
#include "common/text.h"
#include "platform/installation.h"

namespace padix {

namespace {

void append_words(std::vector<std::string>& out, const std::string& text) {
  for (const std::string& w : split(text, ' '))
    if (!w.empty()) out.push_back(w);
}

}  // namespace

void ordre_llegir(Engine& e, const std::string& text) {
  if (!e.state.veu_activa) return;
  const bool started = e.p.speech.resume() >= 0;
  e.p.speech.set_speaker(e.tpl().voiceSpeaker + 1);
  std::string spoken = text;
  for (char& c : spoken)
    if (c == '.') c = ';';
  // Speech that cannot be heard says so; what follows still runs.
  if (!started || e.p.speech.read(spoken) < 0)
    e.p.dialogs.message_box(text_veu_fallida(), "Padix", platform::MessageButtons::Ok,
                            platform::MessageIcon::Warning);
}

std::vector<std::string> arguments_lector(const Engine& e, const std::string& options) {
  std::vector<std::string> args;
  auto local = [&](const std::string& name) {
    return name.empty() ? std::string() : e.p.paths.resolve(nom_absolut(e, name));
  };
  const std::size_t f = options.find("/F:");
  if (f == std::string::npos) {
    args.push_back("/F:" + local(trim(options)));
    return args;
  }
  // The file name runs up to the next option (" /") or the end.
  const std::size_t start = f + 3;
  std::size_t end = options.find(" /", start);
  if (end == std::string::npos) end = options.size();
  const std::string file = local(trim(options.substr(start, end - start)));
  append_words(args, options.substr(0, f));
  args.push_back("/F:" + file);
  append_words(args, options.substr(end));
  return args;
}

std::string programa_lector() {
  const std::string path = platform::helper_program(kReaderProgram);
  return path.empty() ? kReaderProgram : path;
}

void ordre_llegeix(Engine& e, const std::string& options) {
  if (!e.state.veu_activa) return;
  if (!e.p.processes.start(programa_lector(), arguments_lector(e, options),
                           platform::ShowState::Minimized))
    throw Failure(fail::file_not_found, fail::What::program_missing, programa_lector());
}

}  // namespace padix
