#include "shared/webp.h"

#include <QFile>
#include <QtGlobal>

#include <dlfcn.h>

#include <cstdint>

#include "platform/errors.h"

namespace {

using GetInfoFn = int (*)(const std::uint8_t*, std::size_t, int*, int*);
using DecodeIntoFn = std::uint8_t* (*)(const std::uint8_t*, std::size_t, std::uint8_t*,
                                       std::size_t, int);

// QImage::Format_ARGB32 keeps each pixel as one 32-bit value 0xAARRGGBB, which is B, G, R, A in
// memory on little-endian machines and A, R, G, B on big-endian ones.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char* kDecodeInto = "WebPDecodeBGRAInto";
#else
constexpr const char* kDecodeInto = "WebPDecodeARGBInto";
#endif

// The system library, looked for once. HOARDEX_LIBWEBP names the file to load instead
// ("none": behave as if there were none).
class LibWebP {
 public:
  LibWebP() {
    const QByteArray chosen = qgetenv("HOARDEX_LIBWEBP");
    if (chosen == "none") return;
    const QList<QByteArray> names =
        chosen.isEmpty() ? QList<QByteArray>{"libwebp.so.7", "libwebp.so.6", "libwebp.so"}
                         : QList<QByteArray>{chosen};
    for (const QByteArray& name : names) {
      handle_ = dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
      if (!handle_) continue;
      getInfo = reinterpret_cast<GetInfoFn>(dlsym(handle_, "WebPGetInfo"));
      decodeInto = reinterpret_cast<DecodeIntoFn>(dlsym(handle_, kDecodeInto));
      if (getInfo && decodeInto) return;
      dlclose(handle_);
      handle_ = nullptr;
    }
    getInfo = nullptr;
    decodeInto = nullptr;
  }
  ~LibWebP() {
    if (handle_) dlclose(handle_);
  }
  LibWebP(const LibWebP&) = delete;
  LibWebP& operator=(const LibWebP&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  GetInfoFn getInfo = nullptr;
  DecodeIntoFn decodeInto = nullptr;

 private:
  void* handle_ = nullptr;
};

LibWebP& Lib() {
  static LibWebP lib;
  return lib;
}

// Loaded while the program starts, so that whether WebP pictures can be read is settled before
// the first one is met.
[[maybe_unused]] const bool kLoadedAtStart = Lib().loaded();

}  // namespace

void CheckLibWebP() {
  if (!Lib().loaded()) throw EHoardexError(QStringLiteral("LibWebP is not available"));
}

void LoadWebPFile(QImage& bitmap, const QString& fileName) {
  CheckLibWebP();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EInOutError(QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, file.errorString()));

  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
  int width = 0;
  int height = 0;
  if (!Lib().getInfo(bytes, std::size_t(data.size()), &width, &height) || width <= 0 ||
      height <= 0)
    throw EHoardexError(QStringLiteral("Invalid WebP header"));

  bitmap = QImage(width, height, QImage::Format_ARGB32);
  if (bitmap.isNull() ||
      !Lib().decodeInto(bytes, std::size_t(data.size()), bitmap.bits(),
                        std::size_t(bitmap.sizeInBytes()), int(bitmap.bytesPerLine())))
    throw EHoardexError(QStringLiteral("Error decoding WebP"));
}
