// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// A page's own picture chosen from the page menu: the editor's sheet shows it on that page and
// the template's cover on the others; taking it away and the undo bring the cover back.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include "app/overlay_picture.h"
#include "unit/app/app_fixture.h"

namespace padix::app {
namespace {

class PagePicture : public MainWindowTest {
 protected:
  QColor centre() {
    QApplication::processEvents();
    auto* overlay = find<OverlayPicture>("PXArea");
    const QImage shot = overlay->grab().toImage();
    const QRectF sq = overlay->drawing_square();
    return shot.pixelColor(sq.center().toPoint());
  }
};

TEST_F(PagePicture, ChosenFromThePageMenuShownOnItsPageOnly) {
  start();
  QImage green(30, 30, QImage::Format_RGB32);
  green.fill(Qt::green);
  ASSERT_TRUE(green.save(QString::fromStdString(folder + "/verd.png")));
  model.t.folder = folder;
  model.insereix_pagina(2);  // page 2 of 2, current
  ASSERT_EQ(model.t.currentPage, 2);
  const QColor before = centre();

  fp.dialogs.file_answers.push_back(folder + "/verd.png");
  find<QAction>("mn_imatge_pagina")->trigger();
  ASSERT_EQ(model.t.pagePictures.size(), 2u);
  EXPECT_EQ(model.t.pagePictures[1], "verd.png") << "relative to the template's folder";
  EXPECT_TRUE(model.t.modified);
  EXPECT_EQ(centre(), QColor(Qt::green));
  model.pagina_anterior();
  EXPECT_EQ(centre(), before) << "page 1 keeps the template's cover";

  // Taken away again ("No" to choosing another), then the undo brings it back.
  model.pagina_seguent();
  fp.dialogs.answers.push_back(platform::MessageResult::No);
  find<QAction>("mn_imatge_pagina")->trigger();
  EXPECT_TRUE(model.t.pagePictures[1].empty());
  EXPECT_EQ(centre(), before);
  find<QAction>("mn_undo")->trigger();
  ASSERT_EQ(model.t.pagePictures.size(), 2u);
  EXPECT_EQ(model.t.pagePictures[1], "verd.png");
}

}  // namespace
}  // namespace padix::app
