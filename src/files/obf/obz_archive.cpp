// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/obf/obz_archive.h"

#include "files/obf/zip_functions.h"

#include <cstring>

namespace padix::obf {

std::optional<std::string> path_inside(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
    return std::nullopt;
  std::string out;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    const std::string_view part = path.substr(start, slash - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out.append(part);
    }
    start = slash + 1;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

struct ZipReader::Impl {
  std::string bytes;  // libzip reads from this copy
  zip_t* archive = nullptr;
  std::map<std::string, zip_uint64_t> index;
  ~Impl() {
    if (archive) zip_functions()->discard(archive);
  }
};

ZipReader::~ZipReader() = default;

std::unique_ptr<ZipReader> ZipReader::open(std::string_view bytes, std::string& error) {
  const ZipFunctions* zf = zip_functions();
  if (!zf) {
    error = kNoZipLibrary;
    return nullptr;
  }
  std::unique_ptr<ZipReader> r(new ZipReader());
  r->impl_ = std::make_unique<Impl>();
  Impl& m = *r->impl_;
  m.bytes.assign(bytes);
  zip_error_t ze;
  zf->error_init(&ze);
  zip_source_t* src = zf->source_buffer_create(m.bytes.data(), m.bytes.size(), 0, &ze);
  if (!src) {
    error = "the archive cannot be read";
    zf->error_fini(&ze);
    return nullptr;
  }
  m.archive = zf->open_from_source(src, ZIP_RDONLY, &ze);
  if (!m.archive) {
    zf->source_free(src);
    error = "the file is not a zip archive";
    zf->error_fini(&ze);
    return nullptr;
  }
  zf->error_fini(&ze);
  const zip_int64_t n = zf->get_num_entries(m.archive, 0);
  if (n < 0 || static_cast<std::size_t>(n) > kMaxArchiveEntries) {
    error = "the archive holds more than " + std::to_string(kMaxArchiveEntries) + " entries";
    return nullptr;
  }
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zf->get_name(m.archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!name) {
      error = "the archive's table of entries is damaged";
      return nullptr;
    }
    const std::string_view view(name);
    if (!view.empty() && view.back() == '/') continue;  // a folder
    const auto inside = path_inside(view);
    if (!inside) {
      error = "the archive entry \"" + std::string(view) + "\" lies outside the archive";
      return nullptr;
    }
    m.index.emplace(*inside, static_cast<zip_uint64_t>(i));
  }
  return r;
}

std::optional<std::string> ZipReader::read(const std::string& name, std::string& error) {
  const ZipFunctions* zf = zip_functions();  // loaded: the reader was opened
  const auto it = impl_->index.find(name);
  if (it == impl_->index.end()) {
    error = "the archive has no entry " + name;
    return std::nullopt;
  }
  zip_file_t* f = zf->fopen_index(impl_->archive, it->second, 0);
  if (!f) {
    error = "the archive entry " + name + " cannot be unpacked";
    return std::nullopt;
  }
  // Read in steps and stop past the limits, whatever sizes the archive claims.
  std::string out;
  char buf[65536];
  for (;;) {
    const zip_int64_t got = zf->fread(f, buf, sizeof buf);
    if (got < 0) {
      zf->fclose(f);
      error = "the archive entry " + name + " is damaged";
      return std::nullopt;
    }
    if (got == 0) break;
    out.append(buf, static_cast<std::size_t>(got));
    if (out.size() > kMaxEntryBytes || unpacked_ + out.size() > kMaxUnpackedBytes) {
      zf->fclose(f);
      error = "the archive entry " + name + " unpacks to more than " +
              std::to_string((out.size() > kMaxEntryBytes ? kMaxEntryBytes : kMaxUnpackedBytes) >> 20) + " MB";
      return std::nullopt;
    }
  }
  zf->fclose(f);
  unpacked_ += out.size();
  return out;
}

std::optional<std::string> zip_bytes(const std::vector<std::pair<std::string, std::string>>& entries) {
  const ZipFunctions* zf = zip_functions();
  if (!zf) return std::nullopt;
  zip_error_t ze;
  zf->error_init(&ze);
  zip_source_t* target = zf->source_buffer_create(nullptr, 0, 0, &ze);
  if (!target) return std::nullopt;
  zip_t* z = zf->open_from_source(target, ZIP_TRUNCATE, &ze);
  zf->error_fini(&ze);
  if (!z) {
    zf->source_free(target);
    return std::nullopt;
  }
  zf->source_keep(target);  // read back after the archive is closed
  bool ok = true;
  for (const auto& [name, data] : entries) {
    zip_source_t* s = zf->source_buffer(z, data.data(), data.size(), 0);
    if (!s || zf->file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      if (s) zf->source_free(s);
      ok = false;
      break;
    }
  }
  if (!ok || zf->close(z) < 0) {
    if (ok) zf->discard(z);
    else zf->discard(z);
    zf->source_free(target);
    return std::nullopt;
  }
  std::string out;
  zip_stat_t st;
  if (zf->source_stat(target, &st) == 0 && zf->source_open(target) == 0) {
    out.resize(static_cast<std::size_t>(st.size));
    const zip_int64_t got = zf->source_read(target, out.data(), st.size);
    zf->source_close(target);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) ok = false;
  } else {
    ok = false;
  }
  zf->source_free(target);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace padix::obf
