// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The latency bench's target end: reads its terminal and writes one line per read, the
// monotonic time (ns, the clock of the program's press trace) and the number of bytes, so
// arrival is stamped where the bytes land instead of by a watcher polling a file.
#include <time.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s STAMP_FILE\n", argv[0]);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) return 1;
  char buf[256];
  while (true) {
    const ssize_t n = ::read(0, buf, sizeof buf);
    if (n <= 0) break;
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    std::fprintf(out, "%lld %zd\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec, n);
    std::fflush(out);
  }
  std::fclose(out);
  return 0;
}
