// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The libzip calls board sets need, taken from the library by name at the first import or
// export: libzip brings OpenSSL's libcrypto with it, more than a start without boards should
// carry. zip.h gives only the types and constants.
#include <zip.h>

namespace padix::obf {

struct ZipFunctions {
  decltype(&::zip_error_init) error_init;
  decltype(&::zip_error_fini) error_fini;
  decltype(&::zip_source_buffer_create) source_buffer_create;
  decltype(&::zip_source_buffer) source_buffer;
  decltype(&::zip_source_free) source_free;
  decltype(&::zip_source_keep) source_keep;
  decltype(&::zip_source_stat) source_stat;
  decltype(&::zip_source_open) source_open;
  decltype(&::zip_source_read) source_read;
  decltype(&::zip_source_close) source_close;
  decltype(&::zip_open_from_source) open_from_source;
  decltype(&::zip_get_num_entries) get_num_entries;
  decltype(&::zip_get_name) get_name;
  decltype(&::zip_fopen_index) fopen_index;
  decltype(&::zip_fread) fread;
  decltype(&::zip_fclose) fclose;
  decltype(&::zip_file_add) file_add;
  decltype(&::zip_close) close;
  decltype(&::zip_discard) discard;
};

// Loaded once, on the first call; null when the library or one of its functions is missing.
const ZipFunctions* zip_functions();

// What to tell the user then.
inline constexpr const char* kNoZipLibrary = "the zip library (libzip) cannot be loaded";

}  // namespace padix::obf
