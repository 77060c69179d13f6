// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Input device nodes served by a FUSE file system inside the test process: each file answers
// the evdev ioctls libevdev asks at open (names, capability bits, axis ranges, state) and reads
// as the events the test queues. Where no /dev/uinput exists, this is how the tablet libraries
// run on a device node.
#include <linux/input.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <string>
#include <vector>

struct fuse;

namespace padix::testsupport {

struct DeviceShape {
  std::string name = "Padix Test Device";
  std::set<int> keys;                 // EV_KEY codes
  std::map<int, input_absinfo> axes;  // EV_ABS codes
  std::set<int> props;                // INPUT_PROP_*
};

class EvdevNodes {
 public:
  EvdevNodes();  // mounts on a fresh folder; ok() tells whether it worked
  ~EvdevNodes();
  EvdevNodes(const EvdevNodes&) = delete;
  EvdevNodes& operator=(const EvdevNodes&) = delete;

  bool ok() const { return mounted_; }
  const std::string& why_not() const { return why_; }
  const std::string& folder() const { return folder_; }

  // A node "eventN" appears; remove() makes it vanish and its readers get ENODEV.
  void add(int n, const DeviceShape& shape);
  void remove(int n);
  // Queues events (a SYN_REPORT is not added).
  void push(int n, std::vector<input_event> events);
  // "E" frame helpers.
  static input_event ev(int type, int code, int value);

  // FUSE callbacks reach these.
  struct Node {
    DeviceShape shape;
    std::vector<input_event> queue;
    bool gone = false;
  };
  std::mutex mutex;
  std::map<int, Node> nodes;

 private:
  std::string folder_, why_;
  bool mounted_ = false;
  fuse* fuse_ = nullptr;
  std::unique_ptr<std::thread> loop_;
};

}  // namespace padix::testsupport
