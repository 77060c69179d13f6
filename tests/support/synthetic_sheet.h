// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A video the tests make themselves: an overlay sheet on a desk seen by a camera from an angle
// (a general quadrilateral in the picture), with a coloured marker held still over known
// template points, one after the other, and taken away between them.
#include <string>
#include <vector>

namespace padix::test_video {

struct Punt {
  double x = 0, y = 0;
};

struct Parada {
  int tx = 0, ty = 0;    // the template point under the marker (0..119)
  int primer = 0;        // first frame showing it
  int frames = 0;        // how many frames
  Punt camera;           // where the marker's centre is in the picture
};

struct Video {
  std::string path;
  double fps = 30;
  int frames = 0;
  // The sheet's corners in the picture: top-left, top-right, bottom-right, bottom-left.
  Punt cantonades[4];
  std::vector<Parada> parades;
};

// Something else of the marker's colour in the picture: a sweater beside the sheet, a sleeve
// over a corner, a red picture printed on the sheet (still, in every frame), or a hand that
// holds the marker (drawn beside it, only while it is shown).
struct Taca {
  Punt centre;                 // in the picture at 640 x 480; for a hand, offset from the marker
  double ample = 0, alt = 0;   // an ellipse's half-axes
  int bgr[3] = {40, 30, 215};
  bool amb_marcador = false;   // a hand: moves with the marker
};

struct Guio {
  // Template points visited in order, each held for `frames_parada` frames and followed by
  // `frames_buit` frames without the marker.
  std::vector<std::pair<int, int>> punts;
  int frames_parada = 15;
  int frames_buit = 8;
  int frames_inicials = 8;  // the empty sheet before the first point
  double fps = 30;
  int amplada = 640, alcada = 480;  // the camera's own size; the tracker scales it
  Punt cantonades[4] = {{112, 64}, {540, 98}, {600, 430}, {60, 400}};  // at 640 x 480
  int marcador_bgr[3] = {40, 30, 215};  // a red marker, not a pure one
  double radi_marcador = 9;             // at 640 x 480
  bool mirall = false;  // a mirrored camera: the video is the scene left to right (the Video's
                        // corners and stops stay those of the scene as it is)
  std::vector<Taca> taques;
};

// Writes the video (Motion-JPEG in AVI, through FFmpeg as Debian ships it).
Video fes_video(const std::string& path, const Guio& guio);

}  // namespace padix::test_video
