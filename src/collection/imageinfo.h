#pragma once
// The facts of one file as the adding, scanning and reporting commands need them, and the
// picture loading that the preview, the editors and the browser share.

#include <QImage>
#include <QString>

#include <cstdint>

struct FImageProperty {
  QString FileName;
  std::int32_t Width = 0;      // -1 when the picture cannot be read
  std::int32_t Height = 0;     // -1 when the picture cannot be read
  QString MD5;                 // "" for a missing file, "Error!" when hashing failed
  std::int64_t FileSize = 0;   // -1 when it cannot be read
  QString PixelFormat;         // only set for WebP pictures
};

// Fills `prop` for `fileName`; never raises. A caller that has just hashed the file passes the
// digest as `knownMD5` so the content is read only once.
void GetImageInfo(const QString& fileName, FImageProperty& prop, const QString* knownMD5 = nullptr);
// GetImageInfo of a file read whole already into `bytes`, whose digest is `md5`.
void GetImageInfoOfBytes(const QString& fileName, const QByteArray& bytes, const QString& md5, FImageProperty& prop);

// The picture size from the image header while the file holds the picture to its end marker,
// decoding the picture only when the header or the end do not tell. -1, -1 for a missing file;
// raises EHoardexError when the picture cannot be read or the file ends before it does.
void GetPictureSize(const QString& fileName, std::int32_t& width, std::int32_t& height);

// Loads a picture into `bitmap`. A WebP picture that cannot be decoded leaves `bitmap` as it
// was and reports nothing; any other picture that cannot be loaded raises EHoardexError.
void LoadPictureToBitmap(const QString& fileName, QImage& bitmap);
// The picture, or an empty image when it cannot be decoded: for previews, where the entry stays
// editable without its picture.
QImage LoadPictureOrEmpty(const QString& fileName);

// The colour-depth text of a decoded picture ("Device" for an empty one).
QString PixelFormatText(const QImage& image);
