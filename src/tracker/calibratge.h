// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The projective mapping from camera pixels (640 x 480) onto the overlay frame, fitted exactly
// to the four stored corners, and the stored calibration in section "WEBCAM" of PADIX.INI.
//
// The solver works as the program always has: the 8 x 8 system is kept transposed, inverted by
// Gauss-Jordan elimination that exchanges rows only for an exactly zero pivot, and the
// coefficients are read out of the inverse. When that leaves a mapping that misses the corners
// (a pivot that rounding made tiny instead of zero), the inversion is done again choosing the
// largest pivot. A calibration that cannot give a sound mapping is refused before it replaces
// the current one: corners that are not a proper quadrilateral (two equal, three in a line,
// crossed or folded sides), a singular matrix, or coefficients that are not finite.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "platform/dialogs.h"
#include "platform/profile.h"

namespace padix::tracker {

inline constexpr const char* kSeccio = "WEBCAM";
// Shown when the mapping cannot be built; the same text in both languages.
inline constexpr const char* kMissatgeInestable =
    "The Structure is Not Stable, Please Check the InputData.";

// The four corners in camera pixels: top-left, top-right, bottom-right, bottom-left.
struct Punts {
  std::array<i16, 4> x{}, y{};
  friend bool operator==(const Punts&, const Punts&) = default;
};

// True when the corners, in this order, bound a convex quadrilateral whose every three corners
// span a triangle of a few pixels at least.
bool quadrilater_valid(const Punts& p);

class Calibratge {
 public:
  Calibratge(platform::ProfileFiles& profiles, platform::Dialogs& dialogs, std::string ini);

  // Builds the mapping from the stored calibration. False when there is none ("data" absent or
  // empty) or when it cannot give a mapping (the message is shown); the previous coefficients
  // then stay.
  bool calcula_calibratge();
  bool munta_sistema();
  // False, with the message shown, when the matrix is singular.
  bool inverteix_matriu();
  i16 fila_pivot(i16 start, i16 column) const;
  void intercanvia_files(i16 a, i16 b);
  void calcula_coeficients();

  // The overlay-frame position of a camera position; NaN when the mapping is undefined there.
  double transforma_x(double x, double y) const;
  double transforma_y(double x, double y) const;

  // Keys absent or empty leave their value unchanged.
  void llegeix_punts(Punts& p);
  // Writes "data", then the eight corners.
  bool desa_punts(const Punts& p);
  void llegeix_inversio();
  bool desa_inversio();

  // Would these corners give a sound mapping? Changes nothing.
  bool mapatge_valid(const Punts& p) const;

  // Program-wide state of the mapping (indices 1..8 as the solver uses them).
  std::array<double, 9> coeficients{};
  double matriu_sistema[9][9] = {};
  double matriu_ampliada[9][17] = {};
  double inversa[9][9] = {};
  bool web_inv_h = false, web_inv_v = false;  // a mirrored camera
  // The corners the last munta_sistema read.
  Punts punts;
  // The row exchanges of the last inversion, in order (pivot row, row brought in).
  std::vector<std::pair<i16, i16>> intercanvis;
  // True once a mapping has been built.
  bool calibrat = false;

 private:
  std::string llegeix(const char* key);
  void omple_sistema(const Punts& p);
  bool inverteix_sense_missatge(bool pivot_major = false);
  bool resol(const Punts& p, bool pivot_major);
  bool resol_amb_reserva(const Punts& p);

  platform::ProfileFiles& profiles_;
  platform::Dialogs& dialogs_;
  std::string ini_;
};

}  // namespace padix::tracker
