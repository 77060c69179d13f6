// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/obf/zip_functions.h"

#include <dlfcn.h>

#include <cstdio>

namespace padix::obf {

namespace {

template <typename F>
bool take(void* handle, const char* name, F& out) {
  // POSIX guarantees that a function's address survives the trip through void*.
  out = reinterpret_cast<F>(::dlsym(handle, name));
  return out != nullptr;
}

const ZipFunctions* load() {
  void* h = ::dlopen(PADIX_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    std::fprintf(stderr, "padix: %s\n", ::dlerror());
    return nullptr;
  }
  static ZipFunctions f;
  const bool ok =
      take(h, "zip_error_init", f.error_init) && take(h, "zip_error_fini", f.error_fini) &&
      take(h, "zip_source_buffer_create", f.source_buffer_create) &&
      take(h, "zip_source_buffer", f.source_buffer) && take(h, "zip_source_free", f.source_free) &&
      take(h, "zip_source_keep", f.source_keep) && take(h, "zip_source_stat", f.source_stat) &&
      take(h, "zip_source_open", f.source_open) && take(h, "zip_source_read", f.source_read) &&
      take(h, "zip_source_close", f.source_close) && take(h, "zip_open_from_source", f.open_from_source) &&
      take(h, "zip_get_num_entries", f.get_num_entries) && take(h, "zip_get_name", f.get_name) &&
      take(h, "zip_fopen_index", f.fopen_index) && take(h, "zip_fread", f.fread) &&
      take(h, "zip_fclose", f.fclose) && take(h, "zip_file_add", f.file_add) &&
      take(h, "zip_close", f.close) && take(h, "zip_discard", f.discard);
  if (!ok) {
    std::fprintf(stderr, "padix: %s lacks a function board sets need\n", PADIX_LIBZIP_SONAME);
    ::dlclose(h);
    return nullptr;
  }
  // Kept loaded: the program may import again.
  return &f;
}

}  // namespace

const ZipFunctions* zip_functions() {
  static const ZipFunctions* const loaded = load();
  return loaded;
}

}  // namespace padix::obf
