#include "collection/imageinfo.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "collection/imageinfo_whole.h"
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
  QImageReader reader(&file);
  // The header is enough for the size while the picture's data reaches its end; decoding a
  // large picture in full costs many times the reading of the file.
  const QSize header = reader.size();
  if (header.isValid()) {
    switch (CheckPictureEnd(file, reader.format())) {
      case PictureEnd::Whole:
        width = header.width();
        height = header.height();
        return;
      case PictureEnd::Cut:
        throw EHoardexError(
            QStringLiteral("Cannot read picture \"%1\": the file ends before the picture").arg(fileName));
      case PictureEnd::Unsure:
        break;
    }
  }
  QImage image;
  if (!reader.read(&image)) RaiseUnreadable(fileName, reader);
  width = image.width();
  height = image.height();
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
  if (!IsWebP(fileName)) {
    std::int32_t w = 0, h = 0;
    try {
      GetPictureSize(fileName, w, h);
    } catch (const std::exception&) {
      w = -1;
      h = -1;
    }
    prop.Width = w;
    prop.Height = h;
    return;
  }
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
