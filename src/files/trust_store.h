// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Which templates may start programs without asking: those the user allowed (content hash and
// path), those this user's editor saved, and every template inside a trusted folder. Kept as a
// small text file in the user's Padix folder.
#include <string>
#include <string_view>
#include <vector>

namespace padix {

// The SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
std::string hash_contingut(std::string_view bytes);

// A path made comparable: absolute, "." and ".." folded, links followed where they exist.
std::string cami_normalitzat(const std::string& path);

class TrustStore {
 public:
  // `file`: the store; `fixed_folders`: folders always trusted (the installed examples).
  explicit TrustStore(std::string file, std::vector<std::string> fixed_folders = {});

  // True when the template at `path` with these bytes may start programs without a question.
  bool de_confianca(const std::string& path, std::string_view bytes) const;
  bool en_carpeta_de_confianca(const std::string& path) const;

  // Remembers an allowed template; a later change of its bytes asks again. False when the
  // store could not be written (the template is then trusted only while the program runs).
  bool permet(const std::string& path, std::string_view bytes);
  // The editor saved these bytes at `path`.
  bool record_own_save(const std::string& path, std::string_view bytes);

  // The folders the teacher marked (not the fixed ones).
  const std::vector<std::string>& carpetes() const { return folders_; }
  bool desa_carpetes(std::vector<std::string> folders);

  const std::string& fitxer() const { return file_; }

 private:
  struct Record {
    std::string kind;  // "permesa" or "propia"
    std::string hash;
    std::string path;
  };
  void llegeix();
  bool desa() const;
  bool afegeix(const std::string& kind, const std::string& path, std::string_view bytes);

  std::string file_;
  std::vector<std::string> fixed_;
  std::vector<std::string> folders_;
  std::vector<Record> records_;
};

}  // namespace padix
