// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/fake/fake_services.h"

#include <algorithm>
#include <filesystem>

#include "common/text.h"

namespace padix::platform::fake {

void FakePointer::move_to(Point p) {
  pos = p;
  events.push_back({Event::Kind::Move, p});
}

void FakePointer::button(MouseButton b, bool down) {
  events.push_back({down ? Event::Kind::Down : Event::Kind::Up, pos, b});
}

void FakeClipboard::clear() {
  ++clears;
  text_.reset();
  picture.reset();
}

void FakeClipboard::set_text(const std::string& utf8) {
  text_ = utf8;
  picture.reset();
}

void FakeClipboard::set_picture(std::shared_ptr<const Picture> p) {
  picture = std::move(p);
  text_.reset();
}

std::shared_ptr<const Picture> FakePictures::load(const std::string& path) {
  loads.push_back(path);
  const std::string ext = upper(path.size() >= 4 ? path.substr(path.size() - 4) : path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  if (ext != ".BMP" && ext != ".GIF" && ext != ".JPG" && ext != "JPEG" && ext != ".WMF")
    return nullptr;
  return std::make_shared<FakePicture>(path, 16, 16);
}

bool FakePictures::save_bmp(const Picture&, const std::string& path) {
  saves.push_back(path);
  return true;
}

bool FakeProcesses::start(const std::string& program, const std::vector<std::string>& args,
                          ShowState show) {
  starts.push_back({program, args, show});
  if (fail) return false;
  if (on_start) on_start(starts.back());
  return true;
}

bool FakeProcesses::open_document(const std::string& path) {
  opened.push_back(path);
  return !fail;
}

bool FakeSound::play_wave(const std::string& path) {
  played.push_back(path);
  if (while_playing) while_playing();
  return !fail;
}

std::int32_t FakeSpeech::get_number_of_speakers() {
  calls.push_back("getNumberOfSpeakers");
  return speakers;
}
std::int32_t FakeSpeech::set_language(std::int32_t code) {
  calls.push_back("setLanguage " + std::to_string(code));
  return 0;
}
std::int32_t FakeSpeech::set_speaker(std::int32_t index) {
  calls.push_back("setSpeaker " + std::to_string(index));
  return 0;
}
std::int32_t FakeSpeech::set_speed(std::int32_t speed) {
  calls.push_back("setSpeed " + std::to_string(speed));
  return 0;
}
std::int32_t FakeSpeech::resume() {
  calls.push_back("resume");
  return 0;
}
std::int32_t FakeSpeech::read(const std::string& text) {
  calls.push_back("read " + text);
  return 0;
}

std::optional<JoystickState> FakeJoystick::read(int index) {
  const auto it = sticks.find(index);
  if (it == sticks.end()) return std::nullopt;
  return it->second;
}

bool FakeSerialPort::open(const std::string& port, const SerialSettings& s) {
  if (!can_open) return false;
  opened_port = port;
  settings = s;
  open_ = true;
  return true;
}

bool FakeSerialPort::write(const std::string& bytes) {
  if (!open_) return false;
  written += bytes;
  return true;
}

void FakeSerialPort::on_receive(std::function<void(const std::string&)> handler) {
  handler_ = std::move(handler);
}

void FakeSerialPort::receive(const std::string& bytes) {
  if (handler_) handler_(bytes);
}

bool FakeCapture::frame(Frame& out) {
  if (!started) return false;
  out.width = 640;
  out.height = 480;
  out.rgb.assign(640 * 480 * 3, 128);
  return true;
}

bool FakeCapture::save_frame_bmp(const std::string& path) {
  if (!started) return false;
  frames.push_back(path);
  return true;
}

namespace {

template <typename List>
auto find_named(List& list, const std::string& name) {
  return std::find_if(list.begin(), list.end(),
                      [&](const auto& e) { return equals_ignore_case(e.first, name); });
}

}  // namespace

std::string FakeProfileFiles::read_string(const std::string& file, const std::string& section,
                                          const std::string& key, const std::string& def,
                                          std::size_t buffer_size) {
  std::string value = def;
  auto f = files.find(file);
  if (f != files.end()) {
    auto s = find_named(f->second, section);
    if (s != f->second.end()) {
      auto k = find_named(s->second, key);
      if (k != s->second.end()) value = k->second;
    }
  }
  if (buffer_size == 0) return {};
  return utf8_left(value, buffer_size - 1);
}

bool FakeProfileFiles::write_string(const std::string& file, const std::string& section,
                                    const std::string& key, const std::string& value) {
  auto& sections = files[file];
  auto s = find_named(sections, section);
  if (s == sections.end()) {
    sections.push_back({section, {}});
    s = sections.end() - 1;
  }
  auto k = find_named(s->second, key);
  if (k == s->second.end())
    s->second.push_back({key, value});
  else
    k->second = value;
  return true;
}

std::vector<std::string> FakeProfileFiles::keys(const std::string& file,
                                                const std::string& section) {
  std::vector<std::string> out;
  auto f = files.find(file);
  if (f == files.end()) return out;
  auto s = find_named(f->second, section);
  if (s == f->second.end()) return out;
  for (const auto& kv : s->second) out.push_back(kv.first);
  return out;
}

namespace {
std::string reg_path(const std::string& root, const std::string& key) {
  std::string k = upper(key);
  while (!k.empty() && k.back() == '\\') k.pop_back();
  return upper(root) + (k.empty() ? "" : "\\" + k);
}
}  // namespace

void FakeRegistry::add_key(const std::string& root, const std::string& key) {
  std::string path;
  for (const std::string& part : split(key, '\\')) {
    if (part.empty()) continue;
    path += (path.empty() ? "" : "\\") + part;
    keys_[reg_path(root, path)];
  }
  keys_[reg_path(root, "")];
}

bool FakeRegistry::write_value(const std::string& root, const std::string& key,
                               const std::string& name, const RegistryValue& value) {
  if (fail) return false;
  add_key(root, key);
  keys_[reg_path(root, key)][upper(name)] = value;
  return true;
}

std::optional<RegistryValue> FakeRegistry::read_value(const std::string& root,
                                                      const std::string& key,
                                                      const std::string& name) {
  const auto k = keys_.find(reg_path(root, key));
  if (k == keys_.end()) return std::nullopt;
  const auto v = k->second.find(upper(name));
  if (v == k->second.end()) return std::nullopt;
  return v->second;
}

std::optional<std::vector<std::string>> FakeRegistry::subkeys(const std::string& root,
                                                              const std::string& key) {
  const std::string base = reg_path(root, key);
  if (!keys_.count(base)) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& [path, values] : keys_) {
    if (path.size() > base.size() + 1 && path.compare(0, base.size(), base) == 0 &&
        path[base.size()] == '\\' && path.find('\\', base.size() + 1) == std::string::npos)
      out.push_back(path.substr(base.size() + 1));
  }
  return out;
}

MessageResult FakeDialogs::message_box(const std::string& text, const std::string& title,
                                       MessageButtons buttons, MessageIcon icon) {
  boxes.push_back({text, title, buttons, icon});
  if (!answers.empty()) {
    const MessageResult r = answers.front();
    answers.pop_front();
    return r;
  }
  return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageResult::Ok
                                                                              : MessageResult::Yes;
}

std::optional<std::string> FakeDialogs::open_file(const FileDialogRequest& request) {
  file_requests.push_back(request);
  if (file_answers.empty()) return std::nullopt;
  auto r = file_answers.front();
  file_answers.pop_front();
  return r;
}

std::optional<std::string> FakeDialogs::save_file(const FileDialogRequest& request) {
  return open_file(request);
}

void FakeClock::sleep_ms(int ms) {
  sleeps.push_back(ms);
  now += ms;
}

void FakeClock::process_events() {
  ++event_pumps;
  if (on_process_events) on_process_events();
}

}  // namespace padix::platform::fake
