#include "collection/imageinfowhole.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>

namespace {

// How far from the file's end a picture's end marker is looked for. Many files carry a few bytes
// or kilobytes behind it (camera notes, a copy's number). A JPEG file with more gets a search of
// all its data; the other formats fall back to decoding.
constexpr qint64 kTailWindow = 16 * 1024;

// Reads a file at any offset through one buffer, so that walking a file's blocks reads each part
// of it once and a look at its end reads only that. Mapping the file would save the copying, but
// unmapping it costs more than reading a picture's header.
class ByteSource {
 public:
  explicit ByteSource(QIODevice& device) : device_(device), size_(device.size()) {}
  qint64 Size() const { return size_; }

  // The bytes from `offset` on: at least `length` of them, unless the file ends first.
  QByteArrayView At(qint64 offset, qint64 length) {
    if (offset < start_ || offset + length > start_ + buffer_.size()) {
      start_ = offset;
      buffer_.resize(std::max(length, kChunk));
      const qint64 got = device_.seek(offset) ? device_.read(buffer_.data(), buffer_.size()) : 0;
      buffer_.resize(std::max<qint64>(got, 0));
    }
    return QByteArrayView(buffer_).sliced(std::min<qint64>(offset - start_, buffer_.size()));
  }
  // The byte at `offset`, -1 behind the file's end.
  int Byte(qint64 offset) {
    const QByteArrayView b = At(offset, 1);
    return b.isEmpty() ? -1 : uchar(b[0]);
  }

 private:
  static constexpr qint64 kChunk = 16 * 1024;
  QIODevice& device_;
  const qint64 size_;
  QByteArray buffer_;
  qint64 start_ = 0;
};

const uchar* Bytes(QByteArrayView b) { return reinterpret_cast<const uchar*>(b.data()); }

std::uint32_t U16LE(const uchar* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t U32LE(const uchar* p) { return U16LE(p) | U16LE(p + 2) << 16; }

// Whether `needle` occurs in the file from `from` on, looking at its last bytes only.
bool InTail(ByteSource& file, qint64 from, QByteArrayView needle) {
  from = std::max(from, file.Size() - kTailWindow);
  // From the end backwards: an end marker stands in the last few bytes of most files.
  return from < file.Size() && file.At(from, file.Size() - from).lastIndexOf(needle) >= 0;
}

// The markers before the first scan carry their lengths, so they are stepped over; behind the
// scan header only coded data, further markers and the end marker follow. A 0xFF inside coded
// data is always followed by 0x00 or a restart marker, so an end marker anywhere behind the
// first scan header is the picture's end, and one in a thumbnail before it is never taken.
PictureEnd CheckJpeg(ByteSource& file) {
  const qint64 n = file.Size();
  if (file.Byte(0) != 0xFF || file.Byte(1) != 0xD8) return PictureEnd::Unsure;
  qint64 i = 2, scan = -1;
  while (scan < 0) {
    if (i >= n) return PictureEnd::Cut;
    if (file.Byte(i) != 0xFF) return PictureEnd::Unsure;
    while (file.Byte(i) == 0xFF) ++i;  // fill bytes
    const int marker = file.Byte(i++);
    if (marker < 0) return PictureEnd::Cut;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length follows
    if (marker == 0xD9) return PictureEnd::Unsure;  // an end before any picture data
    const int high = file.Byte(i), low = file.Byte(i + 1);
    if (low < 0) return PictureEnd::Cut;
    const qint64 length = high << 8 | low;
    if (length < 2) return PictureEnd::Unsure;
    i += length;
    if (marker == 0xDA) scan = i;
  }
  if (scan >= n) return PictureEnd::Cut;
  static constexpr char kEnd[] = "\xFF\xD9";
  const QByteArrayView end(kEnd, 2);
  if (InTail(file, scan, end)) return PictureEnd::Whole;
  // Long data behind the picture (a clip, a second picture): search all the coded data. Each
  // piece overlaps the next by one byte, so no marker is split between two.
  constexpr qint64 kPiece = 1024 * 1024;
  const qint64 tail = n - kTailWindow;
  for (qint64 at = scan; at < tail; at += kPiece) {
    const qint64 length = std::min(kPiece, tail - at) + 1;
    const QByteArrayView piece = file.At(at, length);
    if (piece.first(std::min(piece.size(), length)).indexOf(end) >= 0) return PictureEnd::Whole;
  }
  return PictureEnd::Cut;
}

// The last chunk: length 0, type IEND and its fixed checksum.
PictureEnd CheckPng(ByteSource& file) {
  static constexpr char kEnd[] = "\0\0\0\0IEND\xAE\x42\x60\x82";
  return InTail(file, 8, QByteArrayView(kEnd, 12)) ? PictureEnd::Whole : PictureEnd::Unsure;
}

// Coded picture data may hold any byte, the trailer's too, so the blocks are walked to it: each
// block gives its length, and the data is never decoded.
PictureEnd CheckGif(ByteSource& file) {
  auto colourTable = [](int packed) { return (packed & 0x80) ? 3 * (2 << (packed & 7)) : 0; };
  // Steps over a block's data, a run of sized pieces ending with an empty one.
  auto skipPieces = [&file](qint64& i) {
    for (int length = file.Byte(i); length > 0; length = file.Byte(i)) i += 1 + length;
    ++i;
    return i <= file.Size();
  };
  const int screenPacked = file.Byte(10);
  if (file.Byte(12) < 0) return PictureEnd::Cut;
  qint64 i = 13 + colourTable(screenPacked);
  for (;;) {
    switch (file.Byte(i)) {
      case 0x3B:
        return PictureEnd::Whole;
      case -1:
        return PictureEnd::Cut;
      case 0x21:  // extension: its label, then its data
        i += 2;
        if (!skipPieces(i)) return PictureEnd::Cut;
        break;
      case 0x2C: {  // image: descriptor, colour table, code size, then its data
        const int packed = file.Byte(i + 9);
        if (packed < 0) return PictureEnd::Cut;
        i += 10 + colourTable(packed) + 1;
        if (!skipPieces(i)) return PictureEnd::Cut;
        break;
      }
      default:
        return PictureEnd::Unsure;  // no block starts here; a decoder may still cope
    }
  }
}

// The RIFF header gives the size of all that follows it.
PictureEnd CheckWebP(ByteSource& file) {
  const QByteArrayView head = file.At(0, 12);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.sliced(8, 4) != "WEBP")
    return PictureEnd::Unsure;
  const std::uint64_t riff = U32LE(Bytes(head) + 4);
  return riff + 8 <= std::uint64_t(file.Size()) ? PictureEnd::Whole : PictureEnd::Unsure;
}

// Plain rows have a known length; compressed data states its size. The last row need not carry
// its padding.
PictureEnd CheckBmp(ByteSource& file) {
  const QByteArrayView head = file.At(0, 38);
  const uchar* p = Bytes(head);
  if (head.size() < 26 || p[0] != 'B' || p[1] != 'M') return PictureEnd::Unsure;
  const std::uint64_t dataStart = U32LE(p + 10);
  const std::uint32_t infoSize = U32LE(p + 14);
  std::uint64_t width = 0, height = 0, bits = 0, compression = 0, dataSize = 0;
  if (infoSize == 12) {
    width = U16LE(p + 18);
    height = U16LE(p + 20);
    bits = U16LE(p + 24);
  } else if (infoSize >= 40 && head.size() >= 38) {
    const auto w = std::int64_t(std::int32_t(U32LE(p + 18)));
    const auto h = std::int64_t(std::int32_t(U32LE(p + 22)));  // negative: rows top-down
    width = std::uint64_t(w < 0 ? -w : w);
    height = std::uint64_t(h < 0 ? -h : h);
    bits = U16LE(p + 28);
    compression = U32LE(p + 30);
    dataSize = U32LE(p + 34);
  } else {
    return PictureEnd::Unsure;
  }
  std::uint64_t end = 0;
  if (compression == 0 || compression == 3 || compression == 6) {  // plain rows, bit fields
    if (width == 0 || height == 0 || bits == 0) return PictureEnd::Unsure;
    const std::uint64_t stride = (width * bits + 31) / 32 * 4;
    end = dataStart + stride * (height - 1) + (width * bits + 7) / 8;
  } else if (dataSize > 0) {
    end = dataStart + dataSize;
  } else {
    return PictureEnd::Unsure;
  }
  return end <= std::uint64_t(file.Size()) ? PictureEnd::Whole : PictureEnd::Cut;
}

}  // namespace

PictureEnd CheckPictureEnd(QIODevice& file, const QByteArray& format) {
  const qint64 position = file.pos();
  ByteSource bytes(file);
  PictureEnd end = PictureEnd::Unsure;
  if (format == "jpeg" || format == "jpg") end = CheckJpeg(bytes);
  else if (format == "png") end = CheckPng(bytes);
  else if (format == "gif") end = CheckGif(bytes);
  else if (format == "webp") end = CheckWebP(bytes);
  else if (format == "bmp") end = CheckBmp(bytes);
  file.seek(position);
  return end;
}
