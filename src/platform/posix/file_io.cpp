#include "platform/posix/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

int replace_file_contents(const std::string& name, std::string_view bytes) {
  // A link is followed, so the file it points to is the one replaced.
  std::error_code ec;
  const fs::path real = fs::is_symlink(name, ec) ? fs::canonical(name, ec) : fs::path(name);
  const std::string path = ec ? name : real.string();
  const fs::path target(path);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return errno;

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
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err) ::unlink(temp.c_str());
  return err;
}

}  // namespace padix::platform
