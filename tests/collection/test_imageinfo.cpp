#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include "collection/imageinfo.h"
#include "platform/errors.h"
#include "shared/fileutils.h"
#include "shared/webp.h"

namespace {

class ImageInfo : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString WritePicture(const QString& name, int w, int h, const char* format) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = Path(name);
    EXPECT_TRUE(image.save(path, format)) << name.toStdString();
    return path;
  }
  QString WriteBytes(const QString& name, const QByteArray& bytes) {
    const QString path = Path(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(ImageInfo, PictureSizeFromEachFormat) {
  const struct { const char* name; const char* format; int w, h; } cases[] = {
      {"a.png", "PNG", 31, 17}, {"b.jpg", "JPG", 64, 48}, {"c.bmp", "BMP", 5, 300},
      {"d.ppm", "PPM", 12, 9},
  };
  for (const auto& c : cases) {
    const QString path = WritePicture(c.name, c.w, c.h, c.format);
    std::int32_t w = 0, h = 0;
    GetPictureSize(path, w, h);
    EXPECT_EQ(w, c.w) << c.name;
    EXPECT_EQ(h, c.h) << c.name;
  }
}

TEST_F(ImageInfo, PictureSizeOfMissingAndUnreadableFiles) {
  std::int32_t w = 0, h = 0;
  GetPictureSize(Path("missing.png"), w, h);
  EXPECT_EQ(w, -1);
  EXPECT_EQ(h, -1);
  const QString damaged = WriteBytes("damaged.png", QByteArray("this is no picture at all"));
  EXPECT_THROW(GetPictureSize(damaged, w, h), EHoardexError);
}

TEST_F(ImageInfo, ImageInfoOfGoodDamagedAndMissingFiles) {
  const QString good = WritePicture("good.png", 40, 30, "PNG");
  FImageProperty p;
  GetImageInfo(good, p);
  EXPECT_EQ(p.FileName, good);
  EXPECT_EQ(p.Width, 40);
  EXPECT_EQ(p.Height, 30);
  EXPECT_EQ(p.MD5, MD5OfFile(good));
  EXPECT_EQ(p.FileSize, QFile(good).size());
  EXPECT_TRUE(p.PixelFormat.isEmpty());  // only WebP pictures get a colour depth

  const QString damaged = WriteBytes("damaged.png", QByteArray(5000, 'x'));
  FImageProperty d;
  GetImageInfo(damaged, d);
  EXPECT_EQ(d.Width, -1);
  EXPECT_EQ(d.Height, -1);
  EXPECT_EQ(d.FileSize, 5000);
  EXPECT_EQ(d.MD5.size(), 32);

  FImageProperty m;
  GetImageInfo(Path("missing.jpg"), m);
  EXPECT_EQ(m.MD5, QString());
  EXPECT_EQ(m.FileSize, -1);
  EXPECT_EQ(m.Width, -1);
  EXPECT_EQ(m.Height, -1);
}

TEST_F(ImageInfo, UndecodableWebPGivesEmptyPicture) {
  const QString bad = WriteBytes("bad.webp", QByteArray("RIFF0000WEBPnonsense"));
  FImageProperty p;
  GetImageInfo(bad, p);
  EXPECT_EQ(p.Width, 0);
  EXPECT_EQ(p.Height, 0);
  EXPECT_EQ(p.PixelFormat, QString("Device"));

  QImage kept(3, 3, QImage::Format_RGB32);
  LoadPictureToBitmap(bad, kept);  // reports nothing and leaves the caller's picture
  EXPECT_EQ(kept.size(), QSize(3, 3));
}

TEST_F(ImageInfo, WebPPictureIsDecodedForSizeAndDepth) {
  if (!LibWebPLoaded() || !QImageWriter::supportedImageFormats().contains("webp"))
    GTEST_SKIP() << "no WebP library or writer here";
  const QString path = WritePicture("p.webp", 21, 13, "WEBP");
  FImageProperty p;
  GetImageInfo(path, p);
  EXPECT_EQ(p.Width, 21);
  EXPECT_EQ(p.Height, 13);
  EXPECT_EQ(p.PixelFormat, QString("32 Bit"));
}

TEST_F(ImageInfo, KnownDigestIsTakenAndLargeSizesStayExact) {
  // A sparse file beyond 4 GB: the size must not wrap at 32 bits.
  const QString big = Path("big.jpg");
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(5LL * 1024 * 1024 * 1024));
  }
  const QString digest = QStringLiteral("0123456789abcdef0123456789abcdef");
  FImageProperty p;
  GetImageInfo(big, p, &digest);
  EXPECT_EQ(p.MD5, digest);
  EXPECT_EQ(p.FileSize, 5LL * 1024 * 1024 * 1024);
}

TEST_F(ImageInfo, LoadPictureReplacesBitmapOrRaises) {
  const QString good = WritePicture("g.png", 7, 5, "PNG");
  QImage bitmap;
  LoadPictureToBitmap(good, bitmap);
  EXPECT_EQ(bitmap.size(), QSize(7, 5));
  const QString damaged = WriteBytes("d.jpg", QByteArray(100, '\0'));
  EXPECT_THROW(LoadPictureToBitmap(damaged, bitmap), EHoardexError);
}

TEST(PixelFormat, TextsOfDecodedFormats) {
  const struct { QImage::Format format; const char* text; } cases[] = {
      {QImage::Format_Invalid, "Device"},  {QImage::Format_Mono, "1 Bit"},
      {QImage::Format_Indexed8, "8 Bit"},  {QImage::Format_RGB555, "15 Bit"},
      {QImage::Format_RGB16, "16 Bit"},    {QImage::Format_RGB888, "24 Bit"},
      {QImage::Format_ARGB32, "32 Bit"},   {QImage::Format_RGBA64, "Custom"},
  };
  for (const auto& c : cases) {
    const QImage image = c.format == QImage::Format_Invalid ? QImage() : QImage(2, 2, c.format);
    EXPECT_EQ(PixelFormatText(image), QString(c.text)) << c.text;
  }
}

}  // namespace
