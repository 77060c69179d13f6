// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "access/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "common/text.h"

namespace padix::access {

namespace {

constexpr std::size_t kBuffer = 260;

std::string text_value(platform::ProfileFiles& pf, const std::string& ini, const char* key,
                       const std::string& def) {
  return trim(pf.read_string(ini, kSection, key, def, kBuffer));
}

// An absent key, or a value that is not a number, gives def; others are clamped to [lo, hi].
int number_value(platform::ProfileFiles& pf, const std::string& ini, const char* key, int def,
                 int lo, int hi) {
  const std::string raw = text_value(pf, ini, key, "");
  if (raw.empty() || !(std::isdigit(static_cast<unsigned char>(raw[0])) || raw[0] == '-' || raw[0] == '+'))
    return def;
  const long long v = std::strtoll(raw.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(v, lo, hi));
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool parse_colour(const std::string& text, std::uint32_t& colour) {
  std::string t = trim(text);
  if (t.find(',') != std::string::npos) {
    const auto parts = split(t, ',');
    if (parts.size() != 3) return false;
    std::uint32_t c = 0;
    for (const std::string& p : parts) {
      const std::string v = trim(p);
      if (v.empty() || v.size() > 3 || !std::all_of(v.begin(), v.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return false;
      const int n = std::stoi(v);
      if (n > 255) return false;
      c = (c << 8) | static_cast<std::uint32_t>(n);
    }
    colour = c;
    return true;
  }
  if (!t.empty() && t[0] == '#') t.erase(0, 1);
  if (t.size() != 6) return false;
  std::uint32_t c = 0;
  for (char ch : t) {
    const int d = hex_digit(ch);
    if (d < 0) return false;
    c = (c << 4) | static_cast<std::uint32_t>(d);
  }
  colour = c;
  return true;
}

std::string colour_text(std::uint32_t colour) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return buf;
}

Settings read_settings(platform::ProfileFiles& pf, const std::string& ini) {
  Settings s;
  const std::string method = upper(text_value(pf, ini, "Metode", "Clic"));
  if (method == "PERMANENCIA" || method == "PERMANÈNCIA") s.method = Method::Dwell;
  else if (method == "ESCOMBRAT") s.method = Method::Scan;
  s.dwell_ms = number_value(pf, ini, "Permanencia", s.dwell_ms, 200, 10000);
  s.tolerance = number_value(pf, ini, "Tolerancia", s.tolerance, 0, 20);
  s.switches = number_value(pf, ini, "Polsadors", s.switches, 1, 2);
  s.step_ms = number_value(pf, ini, "Pas", s.step_ms, 200, 10000);
  const std::string grouping = upper(text_value(pf, ini, "Agrupacio", "Lineal"));
  if (grouping == "FILES") s.grouping = Grouping::Rows;
  else if (grouping == "PUNT") s.grouping = Grouping::Point;
  s.rounds = number_value(pf, ini, "Voltes", s.rounds, 1, 100);
  const std::string k1 = text_value(pf, ini, "Polsador1", s.switch1);
  const std::string k2 = text_value(pf, ini, "Polsador2", s.switch2);
  if (!k1.empty()) s.switch1 = upper(k1);
  if (!k2.empty()) s.switch2 = upper(k2);
  s.debounce_ms = number_value(pf, ini, "Rebuig", s.debounce_ms, 0, 2000);
  s.speak = upper(text_value(pf, ini, "Veu", "No")) == "SI";
  std::uint32_t c = 0;
  if (parse_colour(text_value(pf, ini, "ColorRessalt", ""), c)) s.colour = c;
  s.switch_device = text_value(pf, ini, "DispositiuPolsadors", "");
  return s;
}

bool write_settings(platform::ProfileFiles& pf, const std::string& ini, const Settings& s) {
  auto put = [&](const char* key, const std::string& value) {
    return pf.write_string(ini, kSection, key, value);
  };
  const char* method = s.method == Method::Dwell ? "Permanencia" : s.method == Method::Scan ? "Escombrat" : "Clic";
  const char* grouping = s.grouping == Grouping::Rows ? "Files" : s.grouping == Grouping::Point ? "Punt" : "Lineal";
  bool ok = put("Metode", method);
  ok = put("Permanencia", std::to_string(s.dwell_ms)) && ok;
  ok = put("Tolerancia", std::to_string(s.tolerance)) && ok;
  ok = put("Polsadors", std::to_string(s.switches)) && ok;
  ok = put("Pas", std::to_string(s.step_ms)) && ok;
  ok = put("Agrupacio", grouping) && ok;
  ok = put("Voltes", std::to_string(s.rounds)) && ok;
  ok = put("Polsador1", s.switch1) && ok;
  ok = put("Polsador2", s.switch2) && ok;
  ok = put("Rebuig", std::to_string(s.debounce_ms)) && ok;
  ok = put("Veu", s.speak ? "Si" : "No") && ok;
  ok = put("ColorRessalt", colour_text(s.colour)) && ok;
  return ok;
}

}  // namespace padix::access
