/*
 * Produces picture files in bulk while encoding only a few. Big pictures are encoded in parallel,
 * eight per format, and small ones come from a single cached PNG; WriteCopies then repeats these
 * bytes under numbered names with a distinct suffix. The remaining helpers add up file sizes, read
 * files through once and run md5sum over them.
 */
#include "support/gen_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>

#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kBasePictures = 8;  // per format

// A 3000x2000 picture: smooth gradients under noise strong enough that the encoded file is
// about 1 MB.
QByteArray EncodePicture(int seed, const char* format, int quality) {
  QImage image(3000, 2000, QImage::Format_RGB32);
  // A fixed seed repeats the same noise on each run.
  QRandomGenerator random(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // PNG is lossless, so full-range noise goes on only one pixel in twelve (every third column
      // of every fourth row) to limit the size. For JPEG each pixel gets 0 to 23.
      const int noise = (std::strcmp(format, "PNG") == 0) ? ((x % 3 == 0 && y % 4 == 0) ? int(random.bounded(256)) : 0)
                                                          : int(random.bounded(24));
      // The masks let sums wrap: with seed 0, x = 2999 and noise 23, red is 249 + 23 = 272, stored
      // as 16.
      line[x] = qRgb((x / 12 + seed * 7 + noise) & 0xFF, (y / 8 + noise) & 0xFF, ((x + y) / 20) & 0xFF);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return bytes;
}

// Distinct files from a few encoded pictures: each copy carries its number behind the
// picture's end marker.
bool WriteCopies(const QString& folder, const std::vector<QByteArray>& bases, const char* ext, int first, int count,
                 QStringList& files) {
  for (int i = first; i < first + count; ++i) {
    const QString path = QStringLiteral("%1/pic%2.%3").arg(folder).arg(i, 5, 10, QLatin1Char('0')).arg(QLatin1String(ext));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The file number selects the picture: with eight bases, number 50 uses base 2.
    f.write(bases[size_t(i) % bases.size()]);
    // The fixed 16-byte width keeps copies of one picture equal in size while their digests
    // differ.
    if (f.write(QByteArray::number(i).rightJustified(16, ' ')) != 16) return false;
    files << path;
  }
  return true;
}

// Encoded on the first call and shared by later ones.
const QByteArray& SmallPicture() {
  static const QByteArray bytes = [] {
    QImage image(48, 48, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) image.setPixel(x, y, random.generate());
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return encoded;
  }();
  return bytes;
}

}  // namespace

bool GenerateBigPictures(const QString& folder, int count, QStringList& files) {
  std::vector<QByteArray> jpegs(kBasePictures), pngs(kBasePictures);
  std::vector<std::thread> workers;
  for (int i = 0; i < kBasePictures; ++i) {
    // Each thread assigns only its own slot of a vector that is already at full size, so no lock
    // is needed. The joins below must come before any slot is read.
    workers.emplace_back([i, &jpegs] { jpegs[size_t(i)] = EncodePicture(i, "JPG", 80); });
    workers.emplace_back([i, &pngs] { pngs[size_t(i)] = EncodePicture(100 + i, "PNG", 50); });
  }
  for (auto& w : workers) w.join();
  std::fprintf(stderr, "picture sizes: JPEG %.2f MB, PNG %.2f MB\n", jpegs[0].size() / 1048576.0,
               pngs[0].size() / 1048576.0);
  // An odd count gives PNG the extra file: 7 makes JPEGs 0 to 2 and PNGs 3 to 6. A JPEG failure
  // skips the PNGs.
  return WriteCopies(folder, jpegs, "jpg", 0, count / 2, files) &&
         WriteCopies(folder, pngs, "png", count / 2, count - count / 2, files);
}

bool GenerateSmallPictures(const QString& folder, int count, QStringList& files, int first) {
  return WriteCopies(folder, {SmallPicture()}, "png", first, count, files);
}

qint64 TotalBytes(const QStringList& files) {
  qint64 total = 0;
  for (const QString& f : files) total += QFileInfo(f).size();
  return total;
}

void WarmCache(const QStringList& files) {
  std::vector<char> block(1 << 20);
  for (const QString& path : files) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) continue;
    while (f.read(block.data(), qint64(block.size())) > 0) {
    }
  }
}

void RunMd5sum(const QStringList& files) {
  QProcess p;
  p.setStandardOutputFile(QProcess::nullDevice());
  // The "--" ends the options, so a path starting with a hyphen is still taken as a file.
  p.start(QStringLiteral("md5sum"), QStringList{QStringLiteral("--")} + files);
  // -1 waits without a time limit; the default would give up after 30 seconds.
  p.waitForFinished(-1);
}
