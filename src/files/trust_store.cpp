// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/trust_store.h"

#include <nettle/sha2.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/file_io.h"

namespace padix {

namespace {

namespace fs = std::filesystem;

// Records older than the newest ones are dropped past this many, so the file stays small.
constexpr std::size_t kMaxRecords = 2000;

bool has_control(const std::string& s) {
  return std::any_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool inside(const std::string& path, const std::string& folder) {
  if (folder.empty()) return false;
  const fs::path p(path), f(folder);
  auto pi = p.begin();
  for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
    if (fi->empty()) continue;  // a trailing separator
    if (pi == p.end() || *pi != *fi) return false;
  }
  return true;
}

}  // namespace

std::string hash_contingut(std::string_view bytes) {
  sha256_ctx ctx;
  sha256_init(&ctx);
  sha256_update(&ctx, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&ctx, sizeof digest, digest);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : digest) {
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

std::string cami_normalitzat(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  fs::path p = fs::absolute(path, ec);
  if (ec) p = path;
  fs::path c = fs::weakly_canonical(p, ec);
  if (ec) c = p.lexically_normal();
  std::string s = c.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

TrustStore::TrustStore(std::string file, std::vector<std::string> fixed_folders)
    : file_(std::move(file)) {
  for (const std::string& f : fixed_folders)
    if (!f.empty()) fixed_.push_back(cami_normalitzat(f));
  llegeix();
}

void TrustStore::llegeix() {
  folders_.clear();
  records_.clear();
  const auto text = platform::read_file(file_, nullptr, 16u << 20);
  if (!text) return;
  std::istringstream in(*text);
  std::string line;
  // "carpeta PATH", "permesa HASH PATH", "propia HASH PATH"; anything else is skipped.
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto sp = line.find(' ');
    if (sp == std::string::npos) continue;
    const std::string kind = line.substr(0, sp);
    const std::string rest = line.substr(sp + 1);
    if (kind == "carpeta") {
      if (!rest.empty() && rest[0] == '/') folders_.push_back(rest);
      continue;
    }
    if (kind != "permesa" && kind != "propia") continue;
    const auto sp2 = rest.find(' ');
    if (sp2 != 64) continue;
    const std::string path = rest.substr(65);
    if (path.empty() || path[0] != '/') continue;
    records_.push_back({kind, rest.substr(0, 64), path});
  }
}

bool TrustStore::desa() const {
  std::string out = "# Padix: templates and folders trusted to start programs\n";
  for (const std::string& f : folders_) out += "carpeta " + f + "\n";
  for (const Record& r : records_) out += r.kind + " " + r.hash + " " + r.path + "\n";
  std::error_code ec;
  fs::create_directories(fs::path(file_).parent_path(), ec);
  return platform::replace_file_contents(file_, out) == 0;
}

bool TrustStore::en_carpeta_de_confianca(const std::string& path) const {
  const std::string p = cami_normalitzat(path);
  for (const std::string& f : fixed_)
    if (inside(p, f)) return true;
  for (const std::string& f : folders_)
    if (inside(p, cami_normalitzat(f))) return true;
  return false;
}

bool TrustStore::de_confianca(const std::string& path, std::string_view bytes) const {
  if (en_carpeta_de_confianca(path)) return true;
  const std::string p = cami_normalitzat(path);
  const std::string h = hash_contingut(bytes);
  return std::any_of(records_.begin(), records_.end(),
                     [&](const Record& r) { return r.hash == h && r.path == p; });
}

bool TrustStore::afegeix(const std::string& kind, const std::string& path,
                         std::string_view bytes) {
  const std::string p = cami_normalitzat(path);
  // A name that would break the line format is trusted for this run only.
  if (p.empty() || p[0] != '/' || has_control(p)) return false;
  // One record a path: the newest bytes replace the older ones.
  records_.erase(std::remove_if(records_.begin(), records_.end(),
                                [&](const Record& r) { return r.path == p; }),
                 records_.end());
  records_.push_back({kind, hash_contingut(bytes), p});
  if (records_.size() > kMaxRecords)
    records_.erase(records_.begin(), records_.begin() + (records_.size() - kMaxRecords));
  return desa();
}

bool TrustStore::permet(const std::string& path, std::string_view bytes) {
  return afegeix("permesa", path, bytes);
}

bool TrustStore::record_own_save(const std::string& path, std::string_view bytes) {
  return afegeix("propia", path, bytes);
}

bool TrustStore::desa_carpetes(std::vector<std::string> folders) {
  folders_.clear();
  for (std::string& f : folders) {
    // Only full names: a relative one would depend on the folder the program started in.
    if (f.empty() || f[0] != '/') continue;
    std::string n = cami_normalitzat(f);
    if (n.empty() || n[0] != '/' || has_control(n)) continue;
    if (std::find(folders_.begin(), folders_.end(), n) == folders_.end())
      folders_.push_back(std::move(n));
  }
  return desa();
}

}  // namespace padix
