// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "tracker/calibratge.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <utility>

namespace padix::tracker {

namespace {

constexpr const char* kClausPunts[8] = {"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"};
// The targets of the four corners in the overlay frame.
constexpr double kDestiX[4] = {0, 640, 640, 0};
constexpr double kDestiY[4] = {0, 0, 480, 480};
// Twice the area, in square pixels, that every three corners must span at least: a sheet
// that small in the picture (a triangle of 1000 pixels) cannot be pointed at anyway.
constexpr double kAreaMinima2 = 2000.0;

i16 a_i16(const std::string& text) {
  const double v = round_half_even(leading_number(text));
  // Values beyond the 16-bit range are taken as its ends.
  return static_cast<i16>(std::clamp(v, double{std::numeric_limits<i16>::min()},
                                     double{std::numeric_limits<i16>::max()}));
}

double creu(const Punts& p, int a, int b, int c) {
  const double abx = p.x[b] - p.x[a], aby = p.y[b] - p.y[a];
  const double acx = p.x[c] - p.x[a], acy = p.y[c] - p.y[a];
  return abx * acy - aby * acx;
}

std::string data_avui() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  const std::size_t n = std::strftime(buf, sizeof buf, "%d/%m/%Y", &local);
  return std::string(buf, n);
}

}  // namespace

bool quadrilater_valid(const Punts& p) {
  // Every corner with its two neighbours, and every corner with the two others, turns the
  // same way and by more than a sliver: convex, no equal corners, no three in a line.
  int positius = 0, negatius = 0;
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b)
      for (int c = 0; c < 4; ++c) {
        if (!(a < b && b < c)) continue;
        const double v = creu(p, a, b, c);
        if (std::abs(v) < kAreaMinima2) return false;
        (v > 0 ? positius : negatius)++;
      }
  return positius == 4 || negatius == 4;
}

Calibratge::Calibratge(platform::ProfileFiles& profiles, platform::Dialogs& dialogs,
                       std::string ini)
    : profiles_(profiles), dialogs_(dialogs), ini_(std::move(ini)) {}

std::string Calibratge::llegeix(const char* key) {
  return profiles_.read_string(ini_, kSeccio, key, "", 512);
}

void Calibratge::llegeix_punts(Punts& p) {
  for (int k = 0; k < 8; ++k) {
    const std::string v = llegeix(kClausPunts[k]);
    if (v.empty()) continue;
    (k % 2 == 0 ? p.x : p.y)[static_cast<std::size_t>(k / 2)] = a_i16(v);
  }
}

bool Calibratge::desa_punts(const Punts& p) {
  bool ok = profiles_.write_string(ini_, kSeccio, "data", data_avui());
  for (int k = 0; k < 8; ++k) {
    const i16 v = (k % 2 == 0 ? p.x : p.y)[static_cast<std::size_t>(k / 2)];
    ok = profiles_.write_string(ini_, kSeccio, kClausPunts[k], format_integer(v)) && ok;
  }
  return ok;
}

void Calibratge::llegeix_inversio() {
  const std::string v = llegeix("web_inv_v");
  if (!v.empty()) web_inv_v = a_i16(v) == 1;  // the file holds 1 or 0
  const std::string h = llegeix("web_inv_h");
  if (!h.empty()) web_inv_h = a_i16(h) == 1;
}

bool Calibratge::desa_inversio() {
  const bool v = profiles_.write_string(ini_, kSeccio, "web_inv_v", format_integer(web_inv_v ? 1 : 0));
  const bool h = profiles_.write_string(ini_, kSeccio, "web_inv_h", format_integer(web_inv_h ? 1 : 0));
  return v && h;
}

void Calibratge::omple_sistema(const Punts& p) {
  for (auto& row : matriu_sistema) std::fill(std::begin(row), std::end(row), 0.0);
  for (int k = 0; k < 4; ++k) {
    const double x = p.x[static_cast<std::size_t>(k)], y = p.y[static_cast<std::size_t>(k)];
    const double tx = kDestiX[k], ty = kDestiY[k];
    const int ex = 2 * k + 1, ey = 2 * k + 2;  // the equations for X and for Y
    matriu_sistema[1][ex] = x;
    matriu_sistema[2][ex] = y;
    matriu_sistema[3][ex] = 1;
    matriu_sistema[7][ex] = -tx * x;
    matriu_sistema[8][ex] = -tx * y;
    matriu_sistema[4][ey] = x;
    matriu_sistema[5][ey] = y;
    matriu_sistema[6][ey] = 1;
    matriu_sistema[7][ey] = -ty * x;
    matriu_sistema[8][ey] = -ty * y;
  }
}

bool Calibratge::munta_sistema() {
  if (llegeix("data").empty()) return false;
  punts = {};
  llegeix_punts(punts);
  llegeix_inversio();
  omple_sistema(punts);
  return true;
}

i16 Calibratge::fila_pivot(i16 start, i16 column) const {
  for (i16 i = start; i <= 8; ++i)
    if (matriu_ampliada[i][column] != 0.0) return i;
  return 0;
}

void Calibratge::intercanvia_files(i16 a, i16 b) {
  for (int c = 1; c <= 16; ++c) std::swap(matriu_ampliada[a][c], matriu_ampliada[b][c]);
}

bool Calibratge::inverteix_sense_missatge(bool pivot_major) {
  intercanvis.clear();
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 16; ++c)
      matriu_ampliada[r][c] = c <= 8 ? matriu_sistema[r][c] : (c == 8 + r ? 1.0 : 0.0);
  for (i16 r = 1; r <= 8; ++r) {
    i16 f = r;
    if (pivot_major) {
      for (i16 i = static_cast<i16>(r + 1); i <= 8; ++i)
        if (std::abs(matriu_ampliada[i][r]) > std::abs(matriu_ampliada[f][r])) f = i;
      if (matriu_ampliada[f][r] == 0.0) return false;
    } else if (matriu_ampliada[r][r] == 0.0) {
      f = fila_pivot(r, r);
      if (f == 0) return false;
    }
    if (f != r) {
      intercanvia_files(r, f);
      intercanvis.emplace_back(r, f);
    }
    const double p = matriu_ampliada[r][r];
    for (int c = r; c <= 16; ++c) matriu_ampliada[r][c] /= p;
    for (int i = 1; i <= 8; ++i) {
      if (i == r) continue;
      const double factor = matriu_ampliada[i][r];
      for (int c = 1; c <= 16; ++c) matriu_ampliada[i][c] -= factor * matriu_ampliada[r][c];
    }
  }
  for (int r = 1; r <= 8; ++r)
    for (int c = 9; c <= 16; ++c)
      if (!std::isfinite(matriu_ampliada[r][c])) return false;
  return true;
}

bool Calibratge::inverteix_matriu() {
  if (inverteix_sense_missatge()) return true;
  dialogs_.message_box(kMissatgeInestable, "Padix", platform::MessageButtons::Ok,
                       platform::MessageIcon::None);
  return false;
}

void Calibratge::calcula_coeficients() {
  for (int u = 1; u <= 8; ++u)
    coeficients[static_cast<std::size_t>(u)] = inversa[3][u] * 640 + inversa[5][u] * 640 +
                                               inversa[6][u] * 480 + inversa[8][u] * 480;
}

bool Calibratge::resol(const Punts& p, bool pivot_major) {
  if (!inverteix_sense_missatge(pivot_major)) return false;
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j) inversa[i][j] = matriu_ampliada[i][8 + j];
  calcula_coeficients();
  if (!std::all_of(coeficients.begin() + 1, coeficients.end(),
                   [](double c) { return std::isfinite(c); }))
    return false;
  // The mapping must do what it was fitted for: send each corner onto its target.
  for (std::size_t k = 0; k < 4; ++k) {
    const double x = transforma_x(p.x[k], p.y[k]), y = transforma_y(p.x[k], p.y[k]);
    if (!(std::abs(x - kDestiX[k]) < 0.01 && std::abs(y - kDestiY[k]) < 0.01)) return false;
  }
  return true;
}

bool Calibratge::resol_amb_reserva(const Punts& p) {
  // Exchanging rows only for an exactly zero pivot can divide by what rounding left of a
  // zero (corners one pixel off a rectangle do it); the largest pivot then solves it soundly.
  return resol(p, false) || resol(p, true);
}

bool Calibratge::calcula_calibratge() {
  const auto anteriors = coeficients;
  const bool inv_h = web_inv_h, inv_v = web_inv_v;
  if (!munta_sistema()) return false;
  const bool ok = quadrilater_valid(punts) && resol_amb_reserva(punts);
  if (!ok) {
    // A stored calibration that cannot work never replaces the one in use.
    coeficients = anteriors;
    if (calibrat) web_inv_h = inv_h, web_inv_v = inv_v;
    dialogs_.message_box(kMissatgeInestable, "Padix", platform::MessageButtons::Ok,
                         platform::MessageIcon::None);
    return false;
  }
  calibrat = true;
  return true;
}

bool Calibratge::mapatge_valid(const Punts& p) const {
  if (!quadrilater_valid(p)) return false;
  Calibratge prova = *this;
  prova.omple_sistema(p);
  return prova.resol_amb_reserva(p);
}

double Calibratge::transforma_x(double x, double y) const {
  const auto& c = coeficients;
  const double d = c[7] * x + c[8] * y + 1;
  if (d == 0.0) return std::numeric_limits<double>::quiet_NaN();
  const double v = (c[1] * x + c[2] * y + c[3]) / d;
  return std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
}

double Calibratge::transforma_y(double x, double y) const {
  const auto& c = coeficients;
  const double d = c[7] * x + c[8] * y + 1;
  if (d == 0.0) return std::numeric_limits<double>::quiet_NaN();
  const double v = (c[4] * x + c[5] * y + c[6]) / d;
  return std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace padix::tracker
