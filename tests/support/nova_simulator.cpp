// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// A serial touch tablet on a pseudo-terminal, for tests and benchmarks.
//
//   padix_nova_simulator LINK CONTROL LOG [IDENTIFICATION]
//
// LINK becomes a symbolic link to the terminal's device, which Padix opens as its serial
// port. The tablet answers "@Z0" and the "@S" settings with "#0", "@I" with its identification
// (a default 15-character text unless given), and after "@X" streams packets while pressed.
// Each command received is appended to LOG as one line. CONTROL is a FIFO of lines:
//   press X Y      hold the pen down at template point X, Y (a packet every 20 ms)
//   release        lift it
//   raw HEX...     write these bytes once, as they stand (garbage, truncated packets)
//   mute           stop answering commands
//   unmute         answer them again
//   stream         stream as after "@X" (a tablet Padix left in packet mode)
//   cuts           from now on the packet stream leaves in pieces of 1 to 16 bytes, a few
//                  milliseconds apart, cut anywhere (as USB-serial adapters deliver it)
//   badid N        answer the next N "@I" with another tablet's text
//   vanish         close the terminal and remove LINK: the port goes away
//   appear         a new terminal behind LINK: the port is back (as a USB adapter plugged in)
//   quit
// A line "ready" in LOG tells that LINK exists.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {

long long now_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void log_line(const std::string& path, const std::string& line) {
  if (FILE* f = std::fopen(path.c_str(), "a")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

void write_all(int fd, const std::string& s) {
  std::size_t done = 0;
  while (fd >= 0 && done < s.size()) {
    const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s LINK CONTROL LOG [IDENTIFICATION]\n", argv[0]);
    return 2;
  }
  const std::string link = argv[1], control = argv[2], log = argv[3];
  const std::string id = argc > 4 ? argv[4] : "V2 NOVA TOUCH V1.0 1998";

  int master = -1, slave = -1;
  // Holding the other end open keeps the line up while Padix closes and reopens it.
  auto make_line = [&]() -> bool {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return false;
    const std::string slave_name = ::ptsname(master);
    slave = ::open(slave_name.c_str(), O_RDWR | O_NOCTTY);
    termios t{};
    if (slave >= 0 && ::tcgetattr(slave, &t) == 0) {
      ::cfmakeraw(&t);
      ::tcsetattr(slave, TCSANOW, &t);
    }
    ::unlink(link.c_str());
    return ::symlink(slave_name.c_str(), link.c_str()) == 0;
  };
  if (!make_line()) return 1;
  const int ctl = ::open(control.c_str(), O_RDWR | O_NONBLOCK);
  if (ctl < 0) return 1;
  log_line(log, "ready");

  std::string line_in, ctl_in;
  bool streaming = false, pressed = false, mute = false;
  int bad_ids = 0;
  bool cuts = false;
  std::string outgoing;  // packet bytes waiting, when cut
  unsigned seed = 1;
  int px = 0, py = 0;
  long long next_packet = 0;
  for (;;) {
    pollfd fds[2] = {{master, POLLIN, 0}, {ctl, POLLIN, 0}};
    ::poll(fds, 2, 5);
    char buf[256];
    if (master >= 0 && (fds[0].revents & POLLIN)) {
      const ssize_t n = ::read(master, buf, sizeof buf);
      for (ssize_t i = 0; i < n; ++i) {
        if (buf[i] != '\r') {
          line_in.push_back(buf[i]);
          continue;
        }
        const std::string cmd = line_in;
        line_in.clear();
        log_line(log, cmd);
        if (mute) continue;
        if (cmd == "@X") {
          streaming = true;
        } else if (cmd == "@I") {
          write_all(master, (bad_ids > 0 ? std::string("OTHER TABLET 2.0") : id) + "\r");
          if (bad_ids > 0) --bad_ids;
        } else if (cmd == "@Z0") {
          streaming = false;
          write_all(master, "#0\r");
        } else if (cmd.rfind("@S", 0) == 0) {
          write_all(master, "#0\r");
        }
      }
    }
    if (fds[1].revents & POLLIN) {
      const ssize_t n = ::read(ctl, buf, sizeof buf);
      if (n > 0) ctl_in.append(buf, static_cast<std::size_t>(n));
      std::size_t nl;
      while ((nl = ctl_in.find('\n')) != std::string::npos) {
        std::istringstream in(ctl_in.substr(0, nl));
        ctl_in.erase(0, nl + 1);
        std::string word;
        in >> word;
        if (word == "press") {
          in >> px >> py;
          pressed = true;
          next_packet = 0;
        } else if (word == "release") {
          pressed = false;
        } else if (word == "raw") {
          std::string bytes, hex;
          while (in >> hex) bytes.push_back(static_cast<char>(std::strtol(hex.c_str(), nullptr, 16)));
          write_all(master, bytes);
        } else if (word == "mute") {
          mute = true;
        } else if (word == "unmute") {
          mute = false;
        } else if (word == "stream") {
          streaming = true;
        } else if (word == "cuts") {
          cuts = true;
        } else if (word == "badid") {
          in >> bad_ids;
        } else if (word == "vanish") {
          ::unlink(link.c_str());
          if (slave >= 0) ::close(slave);
          if (master >= 0) ::close(master);
          slave = master = -1;
        } else if (word == "appear") {
          if (master < 0) make_line();
          streaming = false;
        } else if (word == "quit") {
          ::unlink(link.c_str());
          return 0;
        }
      }
    }
    if (pressed && streaming && master >= 0 && now_ms() >= next_packet) {
      std::string p = "^";
      p.push_back(static_cast<char>(px));
      p.push_back(static_cast<char>(py));
      p.push_back('\r');
      if (cuts)
        outgoing += p;
      else
        write_all(master, p);
      log_line(log, "sent " + std::to_string(now_ms()));
      next_packet = now_ms() + 20;
    }
    if (!outgoing.empty() && master >= 0) {
      seed = seed * 1103515245u + 12345u;
      const std::size_t n = std::min<std::size_t>(outgoing.size(), 1 + (seed >> 16) % 16);
      write_all(master, outgoing.substr(0, n));
      outgoing.erase(0, n);
    }
  }
}
