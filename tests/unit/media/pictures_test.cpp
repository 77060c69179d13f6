// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Picture decoding and BMP writing with real files on disk.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/wmf_render.h"

namespace padix::platform {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(PADIX_FIXTURES) + "/pictures/";

std::string read_all(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}
void write_all(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

const QImage& image_of(const std::shared_ptr<const Picture>& p) {
  return dynamic_cast<const QtPicture&>(*p).image();
}

bool near(QRgb a, QColor b, int tolerance) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

  // A 3 x 2 picture with a distinct colour in every pixel, written in the given format.
  std::string make_raster(const std::string& name, const char* format) {
    QImage img(3, 2, QImage::Format_RGB32);
    const QColor colours[6] = {Qt::red, Qt::green, Qt::blue, Qt::white, Qt::black, Qt::yellow};
    for (int i = 0; i < 6; ++i) img.setPixelColor(i % 3, i / 3, colours[i]);
    const std::string p = path(name);
    EXPECT_TRUE(img.save(QString::fromStdString(p), format, 100));
    return p;
  }

  // A larger picture with detail everywhere, so a cut falls in the middle of its pixel data.
  std::string make_detailed(const std::string& name, const char* format) {
    QImage img(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y) % 256));
    const std::string p = path(name);
    EXPECT_TRUE(img.save(QString::fromStdString(p), format, 90));
    return p;
  }

  QtPictures pictures_;
  QTemporaryDir dir_;
};

TEST_F(PicturesTest, DecodesBmpAndGifExactly) {
  auto bmp = pictures_.load(make_raster("a.bmp", "BMP"));
  ASSERT_NE(bmp, nullptr);
  EXPECT_EQ(bmp->width(), 3);
  EXPECT_EQ(bmp->height(), 2);
  EXPECT_EQ(image_of(bmp).pixelColor(2, 0), QColor(Qt::blue));
  EXPECT_EQ(image_of(bmp).pixelColor(2, 1), QColor(Qt::yellow));

  auto gif = pictures_.load(kFixtures + "four_colours.gif");
  ASSERT_NE(gif, nullptr);
  EXPECT_EQ(gif->width(), 4);
  EXPECT_EQ(gif->height(), 2);
  const QImage& g = image_of(gif);
  EXPECT_EQ(g.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(g.pixelColor(1, 0), QColor(Qt::green));
  EXPECT_EQ(g.pixelColor(2, 0), QColor(Qt::blue));
  EXPECT_EQ(g.pixelColor(3, 1), QColor(Qt::red));
  EXPECT_EQ(g.pixelColor(0, 1), QColor(Qt::white));
}

TEST_F(PicturesTest, DecodesJpegWhateverTheExtension) {
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(QColor(200, 40, 40));
  const std::string p = path("photo.DAT");
  ASSERT_TRUE(img.save(QString::fromStdString(p), "JPG", 95));
  auto jpg = pictures_.load(p);
  ASSERT_NE(jpg, nullptr);
  EXPECT_EQ(jpg->width(), 16);
  EXPECT_TRUE(near(image_of(jpg).pixel(8, 8), QColor(200, 40, 40), 8));
}

TEST_F(PicturesTest, RendersAMetafileAtItsPlaceableSize) {
  // 100 x 50 units at 96 per inch: a red rectangle from (20, 10) to (80, 40) on white.
  auto wmf = pictures_.load(kFixtures + "rectangle.wmf");
  ASSERT_NE(wmf, nullptr);
  EXPECT_EQ(wmf->width(), 100);
  EXPECT_EQ(wmf->height(), 50);
  const QImage& w = image_of(wmf);
  EXPECT_TRUE(near(w.pixel(50, 25), Qt::red, 0));
  EXPECT_TRUE(near(w.pixel(22, 12), Qt::red, 0));
  EXPECT_TRUE(near(w.pixel(5, 5), Qt::white, 0));
  EXPECT_TRUE(near(w.pixel(90, 45), Qt::white, 0));
  EXPECT_TRUE(near(w.pixel(50, 45), Qt::white, 0));
}

TEST_F(PicturesTest, MetafileTextIsDrawnAndAMetafileThatCrashesLibwmfGivesNothing) {
  auto text = pictures_.load(kFixtures + "text.wmf");
  ASSERT_NE(text, nullptr);
  int dark = 0;
  const QImage& t = image_of(text);
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) dark += qGray(t.pixel(x, y)) < 128;
  EXPECT_GT(dark, 20);

  // libwmf dies on a negative font width; its helper process dies instead of us.
  EXPECT_EQ(pictures_.load(kFixtures + "bad_font.wmf"), nullptr);
  EXPECT_NE(pictures_.load(kFixtures + "rectangle.wmf"), nullptr);
}

TEST_F(PicturesTest, AMetafileLibwmfNeverFinishesIsGivenUpOnTime) {
  using namespace std::chrono;
  const auto start = steady_clock::now();
  EXPECT_TRUE(render_wmf_file(kFixtures + "endless_font.wmf", milliseconds(300)).isNull());
  EXPECT_LT(steady_clock::now() - start, seconds(5));
  EXPECT_FALSE(render_wmf_file(kFixtures + "rectangle.wmf", milliseconds(5000)).isNull());
}

TEST_F(PicturesTest, AHugeMetafileFrameIsScaledDown) {
  // The same records with a frame of 30000 x 15000 units at 1 unit per inch.
  std::string wmf = read_all(kFixtures + "rectangle.wmf");
  auto put16 = [&](std::size_t at, int v) {
    wmf[at] = static_cast<char>(v & 0xFF);
    wmf[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  put16(10, 30000);
  put16(12, 15000);
  put16(14, 1);
  const std::string p = path("huge.wmf");
  write_all(p, wmf);
  auto pic = pictures_.load(p);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width(), 4096);
  EXPECT_EQ(pic->height(), 2048);
}

TEST_F(PicturesTest, MissingEmptyGarbageAndCutFilesGiveNothing) {
  const std::string bmp = read_all(make_detailed("big.bmp", "BMP"));
  const std::string jpg = read_all(make_detailed("big.jpg", "JPG"));
  const std::string gif = read_all(kFixtures + "four_colours.gif");
  const std::string wmf = read_all(kFixtures + "rectangle.wmf");
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.bmp", ""},
      {"garbage.jpg", std::string(300, '\x5a')},
      {"text.gif", "GIF89a but not really a picture"},
      {"header.bmp", bmp.substr(0, 40)},
      {"half.bmp", bmp.substr(0, bmp.size() / 2)},
      {"nearly.bmp", bmp.substr(0, bmp.size() - 10)},
      {"header.jpg", jpg.substr(0, 100)},
      {"half.jpg", jpg.substr(0, jpg.size() / 2)},
      {"nearly.jpg", jpg.substr(0, jpg.size() - 2)},
      {"huge_width.bmp", [&] {
         std::string b = bmp;
         b.replace(18, 4, "\xff\xff\xff\x7f");  // 2147483647 pixels wide
         return b;
       }()},
      {"half.gif", gif.substr(0, gif.size() / 2)},
      {"no_block_end.gif", gif.substr(0, gif.size() - 2)},
      {"half.wmf", wmf.substr(0, wmf.size() / 2)},
      {"header_only.wmf", wmf.substr(0, 40)},
      {"no_end.wmf", wmf.substr(0, wmf.size() - 6)},
  };
  for (const auto& c : cases) {
    const std::string p = path(c.name);
    write_all(p, c.bytes);
    EXPECT_EQ(pictures_.load(p), nullptr) << c.name;
  }
  EXPECT_EQ(pictures_.load(path("not_there.bmp")), nullptr);
  // The whole files themselves are fine.
  EXPECT_NE(pictures_.load(path("big.bmp")), nullptr);
  EXPECT_NE(pictures_.load(path("big.jpg")), nullptr);
  EXPECT_EQ(pictures_.load(dir_.path().toStdString()), nullptr);  // a folder
  EXPECT_EQ(pictures_.load("/dev/zero"), nullptr);                 // endless
}

TEST_F(PicturesTest, SavedBmpReadsBackTheSamePixels) {
  auto gif = pictures_.load(kFixtures + "four_colours.gif");
  ASSERT_NE(gif, nullptr);
  const std::string out = path("overlay.bmp");
  ASSERT_TRUE(pictures_.save_bmp(*gif, out));
  EXPECT_EQ(read_all(out).substr(0, 2), "BM");
  auto back = pictures_.load(out);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(image_of(back).convertToFormat(QImage::Format_RGB32),
            image_of(gif).convertToFormat(QImage::Format_RGB32));
}

TEST_F(PicturesTest, TransparentPartsAreSavedOnWhite) {
  QImage img(2, 1, QImage::Format_ARGB32);
  img.setPixelColor(0, 0, QColor(0, 0, 0, 0));
  img.setPixelColor(1, 0, QColor(0, 0, 255));
  const std::string out = path("alpha.bmp");
  ASSERT_TRUE(pictures_.save_bmp(QtPicture(img), out));
  auto back = pictures_.load(out);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(near(image_of(back).pixel(0, 0), Qt::white, 0));
  EXPECT_TRUE(near(image_of(back).pixel(1, 0), Qt::blue, 0));
}

TEST_F(PicturesTest, AFailedSaveLeavesNothingBehindAndKeepsTheOldFile) {
  struct Foreign : Picture {
    int width() const override { return 1; }
    int height() const override { return 1; }
  };
  const std::string old_file = path("keep.bmp");
  write_all(old_file, "old contents");
  EXPECT_FALSE(pictures_.save_bmp(Foreign{}, old_file));
  EXPECT_FALSE(pictures_.save_bmp(QtPicture(QImage()), old_file));
  EXPECT_EQ(read_all(old_file), "old contents");

  auto gif = pictures_.load(kFixtures + "four_colours.gif");
  ASSERT_NE(gif, nullptr);
  EXPECT_FALSE(pictures_.save_bmp(*gif, path("no_such_folder/x.bmp")));
  EXPECT_FALSE(fs::exists(path("no_such_folder")));
}

}  // namespace
}  // namespace padix::platform
