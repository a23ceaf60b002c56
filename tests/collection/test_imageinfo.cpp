/*
 * Checks the functions that report a picture file's size, digest, byte count and colour depth, and
 * the one that loads a picture into a QImage. The fixture writes pictures or raw bytes into a
 * temporary folder, and helpers code pictures in memory so that tests can cut them or store them
 * under a wrong suffix. GetPictureSize throws on content it cannot read, whereas GetImageInfo
 * gives -1 by -1, or 0 by 0 for WebP. Bytes handed to GetImageInfoOfBytes must yield the facts of
 * the file that holds them.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>

#include "collection/imageinfo.h"
#include "platform/errors.h"
#include "shared/fileutils.h"
#include "shared/webp.h"

namespace {

bool WebPAvailable() {
  try {
    CheckLibWebP();
    return true;
  } catch (const EHoardexError&) {
    return false;
  }
}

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
  // googletest builds a new fixture for each test, so each gets an empty folder of its own,
  // removed with the fixture; several tests can therefore reuse names such as damaged.png.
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

// A picture whose every pixel differs from its neighbours, so that its coded data is long and
// a cut lands inside it.
QImage NoisyPicture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, random.generate() | 0xFF000000u);
  return image;
}

// An empty array means that the picture could not be written in this format; the cut-short test
// relies on that to pass over WebP where its writer is absent.
QByteArray Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, format) ? bytes : QByteArray();
}

// The image reader writes no GIF, so one is coded here: a 256-colour table and 9-bit literal
// codes only, with a clear code often enough that the code size never grows.
QByteArray EncodeGif(int w, int h) {
  QByteArray out("GIF89a");
  auto u16 = [&out](int v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
  u16(w);
  u16(h);
  out.append(char(0xF7)).append('\0').append('\0');  // a global table of 256 colours
  for (int i = 0; i < 256; ++i) out.append(char(i)).append(char(255 - i)).append(char(i * 7));
  out.append(char(0x2C));
  u16(0);
  u16(0);
  u16(w);
  u16(h);
  out.append('\0').append(char(8));  // no local table; 8-bit code size
  QByteArray data;
  quint32 pending = 0;
  int bits = 0;
  // Packs 9-bit codes low bit first. At most 7 bits wait from the code before, so no more than 16
  // bits of pending are in use. The first code, 256, puts out the byte 0x00 and leaves one set bit
  // waiting.
  auto code = [&](int c) {
    pending |= quint32(c) << bits;
    for (bits += 9; bits >= 8; bits -= 8, pending >>= 8) data.append(char(pending & 0xFF));
  };
  for (int i = 0; i < w * h; ++i) {
    // 256 clears the decoder's table. New entries start at 258 and at most 99 are added between
    // two clears, so they end at 356, well below 512, where codes would widen to 10 bits.
    if (i % 100 == 0) code(256);
    code((i * 37 + i / w) & 0xFF);
  }
  code(257);
  // The end code rarely stops on a byte boundary, so the waiting bits go out in a last byte. A 12
  // by 34 picture makes 414 codes or 3726 bits, which leaves 6 bits for byte 466.
  if (bits > 0) data.append(char(pending & 0xFF));
  // Coded data is stored in blocks led by a one-byte length, hence the limit of 255. The 466 bytes
  // of a 12 by 34 picture become blocks of 255 and 211.
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const qsizetype length = std::min<qsizetype>(255, data.size() - at);
    out.append(char(length)).append(data.mid(at, length));
  }
  return out.append('\0').append(char(0x3B));
}

// A picture cut short after its header keeps a header that tells its size; the size must not be
// taken from it. Bytes behind a picture's end belong to no picture and change nothing.
TEST_F(ImageInfo, PictureCutShortIsUnreadableWhateverItsHeaderSays) {
  constexpr int kW = 160, kH = 120;
  const QImage picture = NoisyPicture(kW, kH);
  const struct { const char* ext; QByteArray bytes; } formats[] = {
      {"jpg", Encode(picture, "JPG")},   {"png", Encode(picture, "PNG")},
      {"gif", EncodeGif(kW, kH)},        {"webp", Encode(picture, "WEBP")},
      {"bmp", Encode(picture, "BMP")},
  };
  const struct { const char* shape; int keepPercent; int trailer; bool whole; } shapes[] = {
      {"whole", 100, 0, true},
      {"cut", 60, 0, false},
      {"cut near its end", 99, 0, false},
      {"trailing bytes", 100, 16, true},
      {"long trailing data", 100, 100 * 1024, true},
  };
  for (const auto& f : formats) {
    if (f.bytes.isEmpty()) {
      // The WebP writer is an optional plugin; every other format must be written.
      EXPECT_EQ(QLatin1String(f.ext), QLatin1String("webp")) << "cannot encode " << f.ext;
      continue;
    }
    // Stops the test if the uncut picture does not decode at full size, since the cut cases could
    // then throw for a reason other than the cut.
    ASSERT_EQ(QImage::fromData(f.bytes).size(), QSize(kW, kH)) << f.ext;
    for (const auto& s : shapes) {
      const std::string label = std::string(f.ext) + ", " + s.shape;
      // Multiplying before dividing keeps this exact in whole numbers. The GIF here has 22698
      // bytes, and 99 percent leaves 22471: the 227 lost bytes reach into the coded pixels, not
      // just the two closing bytes.
      QByteArray bytes = f.bytes.left(f.bytes.size() * s.keepPercent / 100);
      bytes.append(QByteArray(s.trailer, 'x'));
      const QString path = WriteBytes(QString::fromStdString(label) + u'.' + f.ext, bytes);
      std::int32_t w = 0, h = 0;
      if (s.whole) {
        EXPECT_NO_THROW(GetPictureSize(path, w, h)) << label;
        EXPECT_EQ(QSize(w, h), QSize(kW, kH)) << label;
      } else {
        EXPECT_THROW(GetPictureSize(path, w, h), EHoardexError) << label;
      }
      // An undecodable WebP gives 0 by 0 from GetImageInfo, as UndecodableWebPGivesEmptyPicture
      // expects, so the -1 by -1 below would not fit it.
      if (QLatin1String(f.ext) == QLatin1String("webp")) continue;  // decoded for its depth
      FImageProperty p;
      GetImageInfo(path, p);
      EXPECT_EQ(QSize(p.Width, p.Height), s.whole ? QSize(kW, kH) : QSize(-1, -1)) << label;
      EXPECT_EQ(p.FileSize, bytes.size()) << label;
      FImageProperty fromBytes;
      GetImageInfoOfBytes(path, bytes, p.MD5, fromBytes);
      EXPECT_EQ(QSize(fromBytes.Width, fromBytes.Height), QSize(p.Width, p.Height)) << label;
      EXPECT_EQ(fromBytes.FileSize, p.FileSize) << label;
    }
  }
}

// The facts of bytes read ahead are the facts of the file that holds them, whatever the name
// says: the reader picks the format by the suffix first and by the content after.
TEST_F(ImageInfo, FactsOfBytesReadAheadAreTheFactsOfTheFile) {
  const QImage picture = NoisyPicture(40, 30);
  const QByteArray jpeg = Encode(picture, "JPG");
  const QByteArray png = Encode(picture, "PNG");
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {
      {"a.png", png},           {"b.jpg", jpeg},          {"c.gif", EncodeGif(12, 34)},
      {"d.bmp", Encode(picture, "BMP")}, {"e.ppm", Encode(picture, "PPM")},
      {"jpeg named.png", jpeg}, {"png named.jpg", png},   {"no suffix", png},
      {"text.jpg", "not a picture"},     {"empty.png", ""}, {"f.webp", Encode(picture, "WEBP")},
  };
  for (const auto& f : files) {
    const QString path = WriteBytes(QLatin1String(f.name), f.bytes);
    const QString md5 = MD5OfFile(path);
    FImageProperty fromFile, fromBytes;
    GetImageInfo(path, fromFile, &md5);
    GetImageInfoOfBytes(path, f.bytes, md5, fromBytes);
    EXPECT_EQ(fromBytes.FileName, fromFile.FileName) << f.name;
    // Comparing the two ways shows only that they agree; two equal wrong answers would pass, which
    // is why fixed sizes are checked after the loop.
    EXPECT_EQ(QSize(fromBytes.Width, fromBytes.Height), QSize(fromFile.Width, fromFile.Height)) << f.name;
    EXPECT_EQ(fromBytes.MD5, md5) << f.name;
    EXPECT_EQ(fromBytes.FileSize, f.bytes.size()) << f.name;
    EXPECT_EQ(fromBytes.PixelFormat, fromFile.PixelFormat) << f.name;
  }
  // The table holds pictures that read and names that do not.
  FImageProperty misnamed;
  GetImageInfoOfBytes(Path("jpeg named.png"), jpeg, QString(), misnamed);
  EXPECT_EQ(QSize(misnamed.Width, misnamed.Height), QSize(40, 30));
  FImageProperty text;
  GetImageInfoOfBytes(Path("text.jpg"), "not a picture", QString(), text);
  EXPECT_EQ(QSize(text.Width, text.Height), QSize(-1, -1));
}

TEST_F(ImageInfo, PictureSizeOfMissingAndUnreadableFiles) {
  std::int32_t w = 0, h = 0;
  // A missing file is no error here: both values go from 0 to -1. Content that is no picture
  // raises instead, although its file exists.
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
  // The picture cannot be read but the file can, so its byte count and the 32 hex digits of its
  // digest are still filled in.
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
  // No WebPAvailable check guards this test, so the same answer is expected with and without the
  // library. 0 by 0 and "Device" are also what a null QImage gives.
  const QString bad = WriteBytes("bad.webp", QByteArray("RIFF0000WEBPnonsense"));
  FImageProperty p;
  GetImageInfo(bad, p);
  EXPECT_EQ(p.Width, 0);
  EXPECT_EQ(p.Height, 0);
  EXPECT_EQ(p.PixelFormat, QString("Device"));

  // Starting from 3 by 3 makes a cleared or replaced picture show up in the size check.
  QImage kept(3, 3, QImage::Format_RGB32);
  LoadPictureToBitmap(bad, kept);  // reports nothing and leaves the caller's picture
  EXPECT_EQ(kept.size(), QSize(3, 3));
}

TEST_F(ImageInfo, WebPPictureIsDecodedForSizeAndDepth) {
  if (!WebPAvailable() || !QImageWriter::supportedImageFormats().contains("webp"))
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
    // The inner scope closes the file before it is examined. Its 5368709120 bytes would read as
    // 1073741824 if the size were cut to 32 bits.
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(5LL * 1024 * 1024 * 1024));
  }
  // These digits are not the file's real digest, so finding them in the result shows that the
  // supplied value was used and not one computed from the content.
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
  // RGB555 must read as 15 although its pixels occupy 16 bits, so the text cannot come from the
  // storage depth alone; the 64-bit format falls to "Custom".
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
