// WebP pictures through the system libwebp, its errors, and a program without the library.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QProcess>

#include "support/files.h"
#include "platform/errors.h"
#include "shared/webp.h"

namespace {

QString Write(const QString& name, const QByteArray& bytes) {
  const QString path = QDir::homePath() + "/" + name;
  testsupport::WriteBytes(path, bytes);
  return path;
}

// A small lossless picture with colours that show a swapped channel or a half-transparent one.
QImage Sample() {
  QImage image(3, 2, QImage::Format_ARGB32);
  const QRgb pixels[] = {qRgba(255, 0, 0, 255),  qRgba(0, 255, 0, 255), qRgba(0, 0, 255, 255),
                         qRgba(10, 20, 30, 128), qRgba(200, 100, 50, 255), qRgba(1, 2, 3, 255)};
  for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, pixels[i]);
  return image;
}

QString WriteSample() {
  const QString path = QDir::homePath() + "/sample.webp";
  QImageWriter writer(path, "webp");
  writer.setQuality(100);  // lossless
  EXPECT_TRUE(writer.write(Sample())) << writer.errorString().toStdString();
  return path;
}

// The message of the error that `load` raises; "" when it raises none.
template <typename Error>
QString ErrorOf(const QString& path) {
  QImage image;
  try {
    LoadWebPFile(image, path);
  } catch (const Error& e) {
    return e.message();
  }
  return QString();
}

TEST(WebP, DecodesEveryPixelUpright) {
  ASSERT_NO_THROW(CheckLibWebP());
  const QString path = WriteSample();
  QImage image;
  LoadWebPFile(image, path);
  ASSERT_EQ(image.size(), QSize(3, 2));
  const QImage expected = Sample();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(image.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

TEST(WebP, ReportsBadFiles) {
  QFile sample(WriteSample());
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  const QByteArray good = sample.readAll();

  EXPECT_EQ(ErrorOf<EHoardexError>(Write("text.webp", "this is not a picture")),
            "Invalid WebP header");
  EXPECT_EQ(ErrorOf<EHoardexError>(Write("empty.webp", "")), "Invalid WebP header");
  EXPECT_EQ(ErrorOf<EHoardexError>(Write("cut.webp", good.left(good.size() - 8))),
            "Error decoding WebP");
  EXPECT_FALSE(ErrorOf<EInOutError>(QDir::homePath() + "/missing.webp").isEmpty());
}

// Whether the library is there is settled at start, so the missing library is shown by this
// test program started again without it.
TEST(WebP, WithoutTheLibraryEveryCallSaysSo) {
  if (qgetenv("HOARDEX_LIBWEBP") == "none") {
    try {
      CheckLibWebP();
      ADD_FAILURE() << "CheckLibWebP did not raise";
    } catch (const EHoardexError& e) {
      EXPECT_EQ(e.message(), "LibWebP is not available");
    }
    EXPECT_EQ(ErrorOf<EHoardexError>(Write("any.webp", "RIFF")), "LibWebP is not available");
    return;
  }
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOARDEX_LIBWEBP", "none");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=WebP.WithoutTheLibraryEveryCallSaysSo"});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QByteArray out = child.readAllStandardOutput();
  EXPECT_EQ(child.exitCode(), 0) << out.constData();
  EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.constData();
}

}  // namespace
