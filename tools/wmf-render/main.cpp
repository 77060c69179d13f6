// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// padix-wmf-render FILE: writes the metafile FILE to standard output as a PNG picture.
// Exit 0 with the picture, 1 when the file cannot be read or drawn.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "wmf_png.h"

namespace {

// Files larger than this are not pictures a template carries.
constexpr std::streamoff kMaxFileBytes = 64LL * 1024 * 1024;

void limit(int resource, rlim_t value) {
  rlimit r{value, value};
  setrlimit(resource, &r);
}

bool write_all(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: padix-wmf-render FILE.wmf > picture.png\n", stderr);
    return 1;
  }
  // A metafile that sends libwmf astray ends here, not in the machine's memory or time.
  limit(RLIMIT_AS, rlim_t{1} << 30);
  limit(RLIMIT_CPU, 10);

  std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
  if (!in) return 1;
  const std::streamoff size = in.tellg();
  if (size <= 0 || size > kMaxFileBytes) return 1;
  std::string data(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(data.data(), static_cast<std::streamsize>(data.size()))) return 1;

  const std::string png = padix::wmf::render_png(data);
  if (png.empty()) return 1;
  return write_all(png) ? 0 : 1;
}
