// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "devices/dance_pad.h"

#include <cstdint>
#include <cstdlib>

namespace padix::devices {

namespace {

constexpr std::uint32_t kMid = 32767;

// A rest inside the middle half of the axis is a centred stick: the classic rule, relative to
// the rest. Outside it (a pad whose axes rest at an end) a step is a move of the same size
// as the classic rule asks of a centred stick.
bool centred(std::uint32_t rest) { return rest >= kMid / 2 && rest <= kMid + kMid / 2; }

}  // namespace

void ReposEix::apren(std::uint32_t v) {
  if (seen_ >= kLectures) return;
  ++seen_;
  for (auto& [value, count] : values_)
    if (value == v) return void(++count);
  // An analogue stick never repeats a value exactly: a bounded list is enough.
  if (values_.size() < 16) values_.emplace_back(v, 1);
}

std::uint32_t ReposEix::valor() const {
  std::uint32_t best = kMid;
  int best_count = 0;
  for (const auto& [value, count] : values_) {
    const auto dist = [](std::uint32_t x) { return std::labs(static_cast<long>(x) - static_cast<long>(kMid)); };
    // Most often seen; between equals, the one nearest the middle.
    if (count > best_count || (count == best_count && dist(value) < dist(best))) {
      best = value;
      best_count = count;
    }
  }
  return best;
}

bool BallJoystick::prova_joystick(int id) {
  centre_joystick = {0, 0, 0, 0};
  handle_ = joystick_.handle(id);
  if (handle_ < 0) return false;
  const auto r = joystick_.readings(handle_);
  if (r.empty()) return false;
  lectura_joystick = r.back();
  centre_joystick = r.back();
  previous_.clear();
  rest_x_.reinicia();
  rest_y_.reinicia();
  apren(r.back());
  joystick_actual = static_cast<i16>(id + 1);
  sensibilitat_joystick = 3;
  return true;
}

bool BallJoystick::inicia(int chosen) {
  if (chosen >= 1) {
    joystick_actual = kCap;
    if (prova_joystick(chosen - 1)) return true;
  }
  for (int id = 0; id < kIds; ++id) {
    joystick_actual = kCap;
    if (prova_joystick(id)) return true;
  }
  return false;
}

void BallJoystick::apren(const platform::JoystickState& r) {
  rest_x_.apren(r.x);
  rest_y_.apren(r.y);
  centre_joystick.x = rest_x_.valor();
  centre_joystick.y = rest_y_.valor();
}

std::string BallJoystick::lletres(const platform::JoystickState& r) {
  const double s = sensibilitat_joystick / 10.0;
  const double cx = centre_joystick.x, cy = centre_joystick.y;
  const double x = r.x, y = r.y;
  const auto b = static_cast<std::uint16_t>(r.buttons & 0xFFFF);
  std::string text;
  const double dx = s * kMid, dy = s * kMid;
  if (centred(centre_joystick.x) ? x > (1 + s) * cx : x > cx + dx) text += 'D';
  if (centred(centre_joystick.x) ? x < (1 - s) * cx : x < cx - dx) text += 'E';
  if (centred(centre_joystick.y) ? y > (1 + s) * cy : y > cy + dy) text += 'R';
  if (centred(centre_joystick.y) ? y < (1 - s) * cy : y < cy - dy) text += 'A';
  for (int bit = 0; bit < 4; ++bit)
    if (b & (1u << bit)) text += static_cast<char>('1' + bit);
  return text;
}

std::string BallJoystick::llegeix_joystick() {
  // The joystick that was found is the one read, whichever number it has.
  if (joystick_actual < 1 || joystick_actual > kIds || handle_ < 0) return {};
  const auto rs = joystick_.readings(handle_);
  if (rs.empty()) return {};
  lectura_joystick = rs.back();
  for (const auto& r : rs) apren(r);
  // Held now, or else the first new step seen since the previous reading (a step already
  // held then was reported then).
  const std::string before = previous_;
  previous_ = lletres(rs.back());
  if (!previous_.empty()) return previous_;
  for (const auto& r : rs)
    if (std::string t = lletres(r); !t.empty() && t != before) return t;
  return {};
}

}  // namespace padix::devices
