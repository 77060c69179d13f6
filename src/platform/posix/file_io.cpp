// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace padix::platform {

namespace fs = std::filesystem;

std::optional<std::string> read_file(const std::string& path, ReadError* why,
                                     std::uintmax_t max_bytes) {
  const auto fail = [why](ReadError e) -> std::optional<std::string> {
    if (why) *why = e;
    return std::nullopt;
  };
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return fail(ReadError::Missing);
  if (!fs::is_regular_file(status)) return fail(ReadError::NotAFile);
  const auto size = fs::file_size(path, ec);
  if (!ec && size > max_bytes) return fail(ReadError::TooLarge);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return fail(ReadError::Unreadable);
  std::string bytes;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    // The file may grow while it is read.
    if (bytes.size() + n > max_bytes) {
      std::fclose(f);
      return fail(ReadError::TooLarge);
    }
    bytes.append(buf, n);
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return fail(ReadError::Unreadable);
  return bytes;
}

namespace {

bool same_file(int fd, const std::string& path) {
  struct stat open_one {}, named {};
  return ::fstat(fd, &open_one) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open_one.st_dev == named.st_dev && open_one.st_ino == named.st_ino;
}

// Temporaries of `file_name` that an interrupted save left in `dir` (".NAME.XXXXXX", as mkstemp
// made them). A save in progress holds a lock on its temporary, so only abandoned ones go.
void remove_stale_temporaries(const fs::path& dir, const std::string& file_name) {
  const std::string prefix = "." + file_name + ".";
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return;
  for (const fs::directory_entry& entry : it) {
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    bool random_part = true;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
      random_part = random_part && std::isalnum(static_cast<unsigned char>(name[i])) != 0;
    if (!random_part || !entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    const std::string path = entry.path().string();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && same_file(fd, path)) ::unlink(path.c_str());
    ::close(fd);
  }
}

// A new temporary beside the target, locked for as long as it is being written.
int locked_temporary(const std::string& pattern, std::string& temp) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    temp = pattern;
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return -errno;
    // A file system without locks gets it unlocked: no clean-up there removes anything.
    if (::flock(fd, LOCK_EX) != 0) return fd;
    // Another save's clean-up may have taken it for abandoned before the lock: then a new one.
    if (same_file(fd, temp)) return fd;
    ::close(fd);
  }
  return -EEXIST;
}

}  // namespace

int replace_file_contents(const std::string& name, std::string_view bytes, bool durable) {
  // A link is followed, so the file it points to is the one replaced.
  std::error_code ec;
  const fs::path real = fs::is_symlink(name, ec) ? fs::canonical(name, ec) : fs::path(name);
  const std::string path = ec ? name : real.string();
  const fs::path target(path);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  remove_stale_temporaries(dir, target.filename().string());
  std::string temp;
  const int fd = locked_temporary((dir / ("." + target.filename().string() + ".XXXXXX")).string(), temp);
  if (fd < 0) return -fd;

  int err = 0;
  // Keep the old file's permissions; a new file gets the usual ones.
  struct stat old {};
  mode_t mode = 0;
  if (::stat(path.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) err = errno;

  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (!err && left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (!err && durable && ::fsync(fd) != 0) err = errno;
  // Renamed while still open and locked, so no clean-up takes it in between; the data is on
  // disk already.
  if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err) ::unlink(temp.c_str());
  // Without fsync a delayed write error (a full or network disk) only shows at close.
  if (::close(fd) != 0 && !err) err = errno;
  return err;
}

}  // namespace padix::platform
