// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Fakes of the smaller services: each records its calls and lets a test script its answers.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/beep.h"
#include "platform/capture.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/joystick.h"
#include "platform/pictures.h"
#include "platform/pointer.h"
#include "platform/processes.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/serial_port.h"
#include "platform/sound.h"
#include "platform/speech.h"

namespace padix::platform::fake {

class FakePicture : public Picture {
 public:
  FakePicture(std::string from, int w, int h) : source(std::move(from)), w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  std::string source;

 private:
  int w_, h_;
};

class FakePointer : public Pointer {
 public:
  struct Event {
    enum class Kind { Move, Down, Up } kind;
    Point at;
    MouseButton button = MouseButton::Left;
    friend bool operator==(const Event&, const Event&) = default;
  };
  Point position() override { return pos; }
  Point screen_size() override { return screen; }
  void move_to(Point p) override;
  // Recorded as the move it ends in, its motion kept in `deltas`.
  void move_by(Point to, Point delta) override {
    deltas.push_back(delta);
    move_to(to);
  }
  void button(MouseButton b, bool down) override;
  bool can_move() const override { return movable; }

  Point pos{0, 0};
  std::vector<Point> deltas;
  bool movable = true;
  Point screen{1024, 768};
  std::vector<Event> events;
};

class FakeClipboard : public Clipboard {
 public:
  void clear() override;
  void set_text(const std::string& utf8) override;
  void set_picture(std::shared_ptr<const Picture> p) override;
  std::optional<std::string> text() override { return text_; }
  bool has_picture() override { return picture != nullptr; }

  std::optional<std::string> text_;
  std::shared_ptr<const Picture> picture;
  int clears = 0;
};

// Any file whose name ends in a picture extension and exists on disk "decodes" to 16 x 16.
class FakePictures : public Pictures {
 public:
  std::shared_ptr<const Picture> load(const std::string& path) override;
  bool save_bmp(const Picture& picture, const std::string& path) override;
  std::vector<std::string> loads;
  std::vector<std::string> saves;
};

class FakeProcesses : public Processes {
 public:
  struct Start {
    std::string program;
    std::vector<std::string> args;
    ShowState show;
  };
  bool start(const std::string& program, const std::vector<std::string>& args,
             ShowState show) override;
  bool open_document(const std::string& path) override;

  std::vector<Start> starts;
  std::vector<std::string> opened;
  bool fail = false;
  // Runs at each start, so a test can open the window the program would show.
  std::function<void(const Start&)> on_start;
};

class FakeSound : public Sound {
 public:
  bool play_wave(const std::string& path) override;
  std::vector<std::string> played;
  bool fail = false;
  // Runs while the sound "plays" (on the thread that plays it).
  std::function<void()> while_playing;
};

class FakeSpeech : public Speech {
 public:
  bool available() override { return present; }
  std::int32_t get_number_of_speakers() override;
  std::int32_t set_language(std::int32_t code) override;
  std::int32_t set_speaker(std::int32_t index) override;
  std::int32_t set_speed(std::int32_t speed) override;
  std::int32_t resume() override;
  std::int32_t read(const std::string& text) override;
  bool speaking() override { return talking; }
  void silence() override {
    talking = false;
    calls.push_back("stop");
  }

  bool present = true;
  bool talking = false;  // what speaking() answers
  std::int32_t speakers = 2;
  std::vector<std::string> calls;  // "setLanguage 99", "read text", ...
};

class FakeJoystick : public Joystick {
 public:
  std::optional<JoystickState> read(int index) override;
  std::map<int, JoystickState> sticks;
};

class FakeSerialPort : public SerialPort {
 public:
  bool open(const std::string& port, const SerialSettings& settings) override;
  void close() override { open_ = false; }
  bool is_open() const override { return open_; }
  bool write(const std::string& bytes) override;
  void on_receive(std::function<void(const std::string&)> handler) override;
  // Delivers bytes as if they had arrived on the line.
  void receive(const std::string& bytes);

  bool can_open = true;
  std::string opened_port;
  SerialSettings settings;
  std::string written;

 private:
  bool open_ = false;
  std::function<void(const std::string&)> handler_;
};

class FakeCapture : public Capture {
 public:
  bool start() override { return started = camera; }
  void stop() override { started = false; }
  bool is_open() const override { return started; }
  bool frame(Frame& out) override;
  bool save_frame_bmp(const std::string& path) override;
  void mirall(std::function<std::pair<bool, bool>()> flags) override { mirror = std::move(flags); }
  bool camera = false;
  std::function<std::pair<bool, bool>()> mirror;
  bool started = false;
  std::vector<std::string> frames;
};

// In-memory profile files: file -> section -> (key, value) in order; names without case.
class FakeProfileFiles : public ProfileFiles {
 public:
  std::string read_string(const std::string& file, const std::string& section,
                          const std::string& key, const std::string& def,
                          std::size_t buffer_size) override;
  bool write_string(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) override;
  std::vector<std::string> keys(const std::string& file, const std::string& section) override;

  using Section = std::vector<std::pair<std::string, std::string>>;
  std::map<std::string, std::vector<std::pair<std::string, Section>>> files;
};

class FakeRegistry : public Registry {
 public:
  bool write_value(const std::string& root, const std::string& key, const std::string& name,
                   const RegistryValue& value) override;
  std::optional<RegistryValue> read_value(const std::string& root, const std::string& key,
                                          const std::string& name) override;
  std::optional<std::vector<std::string>> subkeys(const std::string& root,
                                                  const std::string& key) override;
  // Creates a key (and its parents) without values.
  void add_key(const std::string& root, const std::string& key);

  // "ROOT\KEY" in upper case -> values by upper-case name.
  std::map<std::string, std::map<std::string, RegistryValue>> keys_;
  bool fail = false;
};

class FakeDialogs : public Dialogs {
 public:
  struct Box {
    std::string text, title;
    MessageButtons buttons;
    MessageIcon icon;
  };
  MessageResult message_box(const std::string& text, const std::string& title,
                            MessageButtons buttons, MessageIcon icon) override;
  std::optional<std::string> open_file(const FileDialogRequest& request) override;
  std::optional<std::string> save_file(const FileDialogRequest& request) override;

  std::vector<Box> boxes;
  std::deque<MessageResult> answers;  // next answers; Ok / Yes when empty
  std::deque<std::optional<std::string>> file_answers;
  std::vector<FileDialogRequest> file_requests;
};

// Time stands still unless a test or a sleep moves it.
class FakeClock : public Clock {
 public:
  std::int64_t now_ms() override { return now; }
  double seconds_since_midnight() override { return midnight_seconds; }
  void sleep_ms(int ms) override;
  void process_events() override;

  std::int64_t now = 0;
  double midnight_seconds = 36000.0;
  int event_pumps = 0;
  std::vector<int> sleeps;
  std::function<void()> on_process_events;
};

class FakeBeep : public Beep {
 public:
  void beep() override { ++count; }
  int count = 0;
};

}  // namespace padix::platform::fake
