// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#define FUSE_USE_VERSION 35
#include "support/evdev_node.h"

#include <fuse.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace padix::testsupport {

namespace {

EvdevNodes* self() { return static_cast<EvdevNodes*>(fuse_get_context()->private_data); }

int node_of(const char* path) {
  if (std::strncmp(path, "/event", 6) != 0) return -1;
  char* end = nullptr;
  const long n = std::strtol(path + 6, &end, 10);
  return (end && *end == 0) ? static_cast<int>(n) : -1;
}

void set_bit(void* data, std::size_t size, int bit) {
  auto* b = static_cast<unsigned char*>(data);
  if (bit >= 0 && static_cast<std::size_t>(bit / 8) < size) b[bit / 8] |= static_cast<unsigned char>(1u << (bit % 8));
}

int do_getattr(const char* path, struct stat* st, fuse_file_info*) {
  std::memset(st, 0, sizeof *st);
  if (std::strcmp(path, "/") == 0) {
    st->st_mode = S_IFDIR | 0755;
    st->st_nlink = 2;
    return 0;
  }
  std::lock_guard<std::mutex> lock(self()->mutex);
  const int n = node_of(path);
  auto it = self()->nodes.find(n);
  if (it == self()->nodes.end() || it->second.gone) return -ENOENT;
  st->st_mode = S_IFREG | 0660;
  st->st_nlink = 1;
  return 0;
}

int do_readdir(const char*, void* buf, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
  fill(buf, ".", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  fill(buf, "..", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  std::lock_guard<std::mutex> lock(self()->mutex);
  for (const auto& [n, node] : self()->nodes)
    if (!node.gone)
      fill(buf, ("event" + std::to_string(n)).c_str(), nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  return 0;
}

int do_open(const char* path, fuse_file_info* fi) {
  std::lock_guard<std::mutex> lock(self()->mutex);
  auto it = self()->nodes.find(node_of(path));
  if (it == self()->nodes.end() || it->second.gone) return -ENOENT;
  fi->direct_io = 1;
  fi->nonseekable = 1;
  return 0;
}

int do_read(const char* path, char* buf, size_t size, off_t, fuse_file_info*) {
  std::lock_guard<std::mutex> lock(self()->mutex);
  auto it = self()->nodes.find(node_of(path));
  if (it == self()->nodes.end() || it->second.gone) return -ENODEV;
  auto& q = it->second.queue;
  const std::size_t fit = size / sizeof(input_event);
  if (q.empty() || fit == 0) return -EAGAIN;
  const std::size_t n = std::min(fit, q.size());
  std::memcpy(buf, q.data(), n * sizeof(input_event));
  q.erase(q.begin(), q.begin() + static_cast<std::ptrdiff_t>(n));
  return static_cast<int>(n * sizeof(input_event));
}

int do_ioctl(const char* path, unsigned int cmd, void*, fuse_file_info*, unsigned int, void* data) {
  std::lock_guard<std::mutex> lock(self()->mutex);
  auto it = self()->nodes.find(node_of(path));
  if (it == self()->nodes.end() || it->second.gone) return -ENODEV;
  const DeviceShape& s = it->second.shape;
  const std::size_t size = _IOC_SIZE(cmd);
  const unsigned type = _IOC_TYPE(cmd), nr = _IOC_NR(cmd);
  if (type != 'E') return -EINVAL;
  if (data && (_IOC_DIR(cmd) & _IOC_READ)) std::memset(data, 0, size);
  if (cmd == EVIOCGVERSION) {
    *static_cast<int*>(data) = EV_VERSION;
    return 0;
  }
  if (cmd == EVIOCGID) {
    input_id id{BUS_USB, 0x1234, 0x5678, 0x0100};
    std::memcpy(data, &id, sizeof id);
    return 0;
  }
  if (nr == _IOC_NR(EVIOCGNAME(0))) {
    const std::size_t n = std::min(size, s.name.size() + 1);
    std::memcpy(data, s.name.c_str(), n);
    return static_cast<int>(n);
  }
  if (nr == _IOC_NR(EVIOCGPHYS(0)) || nr == _IOC_NR(EVIOCGUNIQ(0))) return -ENOENT;
  if (nr == _IOC_NR(EVIOCGPROP(0))) {
    for (int p : s.props) set_bit(data, size, p);
    return static_cast<int>(size);
  }
  if (nr == _IOC_NR(EVIOCGKEY(0)) || nr == _IOC_NR(EVIOCGLED(0)) || nr == _IOC_NR(EVIOCGSW(0)))
    return static_cast<int>(size);  // nothing held
  if (nr >= _IOC_NR(EVIOCGBIT(0, 0)) && nr < _IOC_NR(EVIOCGBIT(EV_MAX, 0)) + 1 &&
      (_IOC_DIR(cmd) & _IOC_READ)) {
    const unsigned ev = nr - _IOC_NR(EVIOCGBIT(0, 0));
    if (ev == 0) {
      set_bit(data, size, EV_SYN);
      if (!s.keys.empty()) set_bit(data, size, EV_KEY);
      if (!s.axes.empty()) set_bit(data, size, EV_ABS);
    } else if (ev == EV_KEY) {
      for (int k : s.keys) set_bit(data, size, k);
    } else if (ev == EV_ABS) {
      for (const auto& [a, info] : s.axes) set_bit(data, size, a);
    } else if (ev == EV_SYN) {
      set_bit(data, size, SYN_REPORT);
    }
    return static_cast<int>(size);
  }
  if (nr >= _IOC_NR(EVIOCGABS(0)) && nr <= _IOC_NR(EVIOCGABS(ABS_MAX))) {
    const auto a = s.axes.find(static_cast<int>(nr - _IOC_NR(EVIOCGABS(0))));
    if (a == s.axes.end()) return -EINVAL;
    std::memcpy(data, &a->second, std::min(size, sizeof(input_absinfo)));
    return 0;
  }
  if (nr == _IOC_NR(EVIOCGMTSLOTS(0))) return -EINVAL;
  // EVIOCGRAB and the rest: libevdev passes the grab flag as the argument itself, which a
  // FUSE file cannot see; answering success keeps it going.
  return 0;
}

fuse_operations operations() {
  fuse_operations ops{};
  ops.getattr = do_getattr;
  ops.readdir = do_readdir;
  ops.open = do_open;
  ops.read = do_read;
  ops.ioctl = do_ioctl;
  return ops;
}

}  // namespace

EvdevNodes::EvdevNodes() {
  char tmpl[] = "/tmp/padix-evdev-XXXXXX";
  if (!::mkdtemp(tmpl)) {
    why_ = "no temporary folder";
    return;
  }
  folder_ = tmpl;
  if (::access("/dev/fuse", R_OK | W_OK) != 0) {
    why_ = "/dev/fuse is missing or not usable";
    return;
  }
  static char arg0[] = "padix-evdev";
  char* argv[] = {arg0, nullptr};
  fuse_args args = FUSE_ARGS_INIT(1, argv);
  static const fuse_operations ops = operations();
  fuse_ = fuse_new(&args, &ops, sizeof ops, this);
  fuse_opt_free_args(&args);
  if (!fuse_) {
    why_ = "fuse_new failed";
    return;
  }
  if (fuse_mount(fuse_, folder_.c_str()) != 0) {
    why_ = "mounting a FUSE file system failed here (no right to mount?)";
    fuse_destroy(fuse_);
    fuse_ = nullptr;
    return;
  }
  mounted_ = true;
  fuse* f = fuse_;
  loop_ = std::make_unique<std::thread>([f] { fuse_loop(f); });
}

EvdevNodes::~EvdevNodes() {
  if (fuse_) {
    fuse_exit(fuse_);
    fuse_unmount(fuse_);
    if (loop_) loop_->join();
    fuse_destroy(fuse_);
  }
  if (!folder_.empty()) ::rmdir(folder_.c_str());
}

void EvdevNodes::add(int n, const DeviceShape& shape) {
  std::lock_guard<std::mutex> lock(mutex);
  nodes[n] = Node{shape, {}, false};
}

void EvdevNodes::remove(int n) {
  std::lock_guard<std::mutex> lock(mutex);
  if (auto it = nodes.find(n); it != nodes.end()) it->second.gone = true;
}

void EvdevNodes::push(int n, std::vector<input_event> events) {
  std::lock_guard<std::mutex> lock(mutex);
  auto& q = nodes[n].queue;
  q.insert(q.end(), events.begin(), events.end());
}

input_event EvdevNodes::ev(int type, int code, int value) {
  input_event e{};
  e.type = static_cast<__u16>(type);
  e.code = static_cast<__u16>(code);
  e.value = value;
  return e;
}

}  // namespace padix::testsupport
