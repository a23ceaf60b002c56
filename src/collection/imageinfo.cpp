#include "collection/imageinfo.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstring>

#include "collection/imageinfowhole.h"
#include "platform/errors.h"
#include "shared/fileutils.h"
#include "shared/webp.h"

namespace {

bool IsWebP(const QString& fileName) {
  return QFileInfo(fileName).suffix().compare(QLatin1String("webp"), Qt::CaseInsensitive) == 0;
}

[[noreturn]] void RaiseUnreadable(const QString& fileName, const QImageReader& reader) {
  throw EHoardexError(
      QStringLiteral("Cannot read picture \"%1\": %2").arg(fileName, reader.errorString()));
}

// A file's bytes read already, shown to the image reader as that file: the reader picks its
// format by the file name's suffix first, as it does for the file itself, and reads the bytes.
class TFileBytes final : public QFile {
 public:
  TFileBytes(const QString& fileName, const QByteArray& bytes) : QFile(fileName), FBytes(bytes) {}
  ~TFileBytes() override { close(); }
  bool open(OpenMode mode) override {
    if (mode & WriteOnly) return false;
    return QIODevice::open(mode | Unbuffered);
  }
  void close() override { QIODevice::close(); }
  bool isSequential() const override { return false; }
  qint64 size() const override { return FBytes.size(); }
  qint64 pos() const override { return QIODevice::pos(); }
  bool seek(qint64 offset) override { return offset >= 0 && offset <= size() && QIODevice::seek(offset); }
  bool atEnd() const override { return !isOpen() || pos() >= size(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const qint64 n = qMax<qint64>(0, qMin(maxSize, size() - pos()));
    if (n > 0) std::memcpy(data, FBytes.constData() + pos(), static_cast<std::size_t>(n));
    return n;
  }
  qint64 readLineData(char* data, qint64 maxSize) override { return QIODevice::readLineData(data, maxSize); }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  const QByteArray FBytes;
};

// The size of the picture in the open `file`: from the header while the picture's data reaches
// its end, decoding it only when they do not tell.
void PictureSizeIn(QFile& file, std::int32_t& width, std::int32_t& height) {
  QImageReader reader(&file);
  // Decoding a large picture in full costs many times the reading of the file.
  const QSize header = reader.size();
  if (header.isValid()) {
    switch (CheckPictureEnd(file, reader.format())) {
      case PictureEnd::Whole:
        width = header.width();
        height = header.height();
        return;
      case PictureEnd::Cut:
        throw EHoardexError(
            QStringLiteral("Cannot read picture \"%1\": the file ends before the picture").arg(file.fileName()));
      case PictureEnd::Unsure:
        break;
    }
  }
  QImage image;
  if (!reader.read(&image)) RaiseUnreadable(file.fileName(), reader);
  width = image.width();
  height = image.height();
}

// The picture size as GetImageInfo records it: -1, -1 when it cannot be read.
template <typename Measure>
void RecordPictureSize(FImageProperty& prop, Measure measure) {
  std::int32_t w = 0, h = 0;
  try {
    measure(w, h);
  } catch (const std::exception&) {
    w = -1;
    h = -1;
  }
  prop.Width = w;
  prop.Height = h;
}

// What GetImageInfo records of a WebP picture: only decoding tells its size and colour depth.
void RecordWebPFacts(const QString& fileName, FImageProperty& prop) {
  QImage bitmap;
  try {
    LoadPictureToBitmap(fileName, bitmap);
  } catch (const std::exception&) {
    // A WebP load reports nothing; anything else leaves the empty picture's values.
  }
  prop.Width = bitmap.width();
  prop.Height = bitmap.height();
  prop.PixelFormat = PixelFormatText(bitmap);
}

}  // namespace

QString PixelFormatText(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_Invalid:
      return QStringLiteral("Device");
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
      return QStringLiteral("1 Bit");
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8:
      return QStringLiteral("8 Bit");
    case QImage::Format_RGB555:
      return QStringLiteral("15 Bit");
    case QImage::Format_RGB16:
    case QImage::Format_RGB444:
    case QImage::Format_ARGB4444_Premultiplied:
    case QImage::Format_Grayscale16:
      return QStringLiteral("16 Bit");
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
      return QStringLiteral("24 Bit");
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
      return QStringLiteral("32 Bit");
    default:
      return QStringLiteral("Custom");
  }
}

void GetPictureSize(const QString& fileName, std::int32_t& width, std::int32_t& height) {
  if (!QFileInfo::exists(fileName)) {
    width = -1;
    height = -1;
    return;
  }
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    throw EHoardexError(
        QStringLiteral("Cannot read picture \"%1\": %2").arg(fileName, file.errorString()));
  }
  PictureSizeIn(file, width, height);
}

QImage LoadPictureOrEmpty(const QString& fileName) {
  QImage bitmap;
  try {
    LoadPictureToBitmap(fileName, bitmap);
  } catch (const EHoardexError&) {
    return QImage();
  }
  return bitmap;
}

void LoadPictureToBitmap(const QString& fileName, QImage& bitmap) {
  if (IsWebP(fileName)) {
    QImage decoded;
    try {
      LoadWebPFile(decoded, fileName);
    } catch (const EHoardexError&) {
      return;  // the caller's bitmap stays as it was
    }
    bitmap = decoded;
    return;
  }
  QImageReader reader(fileName);
  QImage image;
  if (!reader.read(&image)) RaiseUnreadable(fileName, reader);
  bitmap = image;
}

void GetImageInfo(const QString& fileName, FImageProperty& prop, const QString* knownMD5) {
  prop.FileName = fileName;
  if (knownMD5) {
    prop.MD5 = *knownMD5;
  } else {
    try {
      prop.MD5 = MD5OfFile(fileName);
    } catch (const std::exception&) {
      prop.MD5 = QStringLiteral("Error!");
    }
  }
  try {
    prop.FileSize = FileSizeOf(fileName);
  } catch (const std::exception&) {
    prop.FileSize = -1;
  }
  if (IsWebP(fileName))
    RecordWebPFacts(fileName, prop);
  else
    RecordPictureSize(prop, [&](std::int32_t& w, std::int32_t& h) { GetPictureSize(fileName, w, h); });
}

void GetImageInfoOfBytes(const QString& fileName, const QByteArray& bytes, const QString& md5, FImageProperty& prop) {
  prop.FileName = fileName;
  prop.MD5 = md5;
  prop.FileSize = bytes.size();
  if (IsWebP(fileName)) {
    RecordWebPFacts(fileName, prop);
    return;
  }
  RecordPictureSize(prop, [&](std::int32_t& w, std::int32_t& h) {
    TFileBytes file(fileName, bytes);
    file.open(QIODevice::ReadOnly);
    PictureSizeIn(file, w, h);
  });
}
