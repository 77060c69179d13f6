// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The calibration window's picture keeps a 16:9 camera's shape: it is letterboxed, and a click
// lands on the picture point under the pointer; a click on the bands is no point at all.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "tracker/qt/calibracio_window.h"
#include "unit/app/app_fixture.h"

namespace padix::app {
namespace {

void click(QWidget* w, double x, double y) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

TEST(CameraPreview, AWideCameraIsLetterboxedAndClicksMapOntoThePicture) {
  qt();
  tracker::qt::Picture1 picture(nullptr);
  std::vector<std::pair<double, double>> at;
  picture.on_press = [&](double x, double y) { at.emplace_back(x, y); };
  EXPECT_EQ(picture.area(), QRectF(0, 0, 640, 480));  // a 4:3 camera fills it
  picture.aspecte = 16.0 / 9.0;
  EXPECT_EQ(picture.area(), QRectF(0, 60, 640, 360));
  click(&picture, 320, 30);  // on the band above the picture
  EXPECT_TRUE(at.empty());
  click(&picture, 320, 240);
  click(&picture, 160, 60);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_DOUBLE_EQ(at[0].first, 320);
  EXPECT_DOUBLE_EQ(at[0].second, 240);
  EXPECT_DOUBLE_EQ(at[1].first, 160);
  EXPECT_DOUBLE_EQ(at[1].second, 0);
}

}  // namespace
}  // namespace padix::app
