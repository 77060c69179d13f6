// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// padix-reader /F:file [/I:c|e] [/L:voice] [/V:speed]
// Reads a Windows-1252 text file aloud through the speech library and exits when done.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/path_resolver.h"
#include "reader_options.h"
#include "upctv.h"

namespace {

bool spanish() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) return std::strncmp(v, "es", 2) == 0;
  }
  return false;
}

void complain(const char* catalan, const char* spanish_text, const std::string& detail) {
  std::fprintf(stderr, "padix-reader: %s%s%s\n", spanish() ? spanish_text : catalan,
               detail.empty() ? "" : ": ", detail.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const padix::reader::Options options =
      padix::reader::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (options.file.empty()) {
    complain("cal indicar el fitxer amb /F:", "hay que indicar el fichero con /F:", "");
    return 1;
  }
  // The name may come as a template wrote it on Windows.
  const std::string path = padix::PathResolver().resolve(options.file);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    complain("no es pot llegir el fitxer", "no se puede leer el fichero", options.file);
    return 1;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path, error)), '\0');
  if (error || !in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    complain("no es pot llegir el fitxer", "no se puede leer el fichero", options.file);
    return 1;
  }
  for (char& c : bytes)
    if (c == '\0') c = ' ';

  if (upcTVResume() != 0) {
    complain("el motor de veu no és disponible", "el motor de voz no está disponible", "");
    return 2;
  }
  if (options.language) upcTVSetLanguage(*options.language);
  if (options.speaker) upcTVSetSpeaker(*options.speaker);
  if (options.speed) upcTVSetSpeed(*options.speed);
  if (upcTVRead(bytes.c_str()) != 0) return 2;
  upcTVWait(-1);
  return 0;
}
