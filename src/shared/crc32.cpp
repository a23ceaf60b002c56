#include "shared/crc32.h"

#include <zlib.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define HOARDEX_CRC_CLMUL 1
#endif

namespace {

std::uint32_t TableCrc(std::uint32_t crc, const unsigned char* data, std::size_t size) {
  return static_cast<std::uint32_t>(crc32_z(crc, data, static_cast<z_size_t>(size)));
}

#ifdef HOARDEX_CRC_CLMUL

// One 128-bit lane carried over the next 16 bytes.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Fold(__m128i acc, __m128i next, __m128i k) {
  const __m128i low = _mm_clmulepi64_si128(acc, k, 0x00);
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(acc, k, 0x11), next), low);
}

constexpr std::uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};  // folds across 64 bytes
constexpr std::uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};  // across 16 bytes
constexpr std::uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
constexpr std::uint64_t kPoly[] = {0x01db710641, 0x01f7011641};
constexpr std::uint64_t k256[] = {0x011542778a, 0x01322d1430};  // across 256 bytes
// Each pair is x^(d+32) and x^(d-32) modulo the polynomial, bit-reflected and shifted left once,
// for a fold across d bits.

__attribute__((target("pclmul,sse4.1"))) inline __m128i Load(const unsigned char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
__attribute__((target("pclmul,sse4.1"))) inline __m128i Constants(const std::uint64_t (&pair)[2]) {
  return _mm_set_epi64x(static_cast<long long>(pair[1]), static_cast<long long>(pair[0]));
}

// Four lanes that have taken every byte before `buf` into one, then the rest (under 64 bytes,
// a multiple of 16), then reduced to 32 bits with Barrett's method.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t Finish(__m128i x1, __m128i x2, __m128i x3, __m128i x4,
                                                             const unsigned char* buf, std::size_t size) {
  __m128i k = Constants(k3k4);
  x1 = Fold(x1, x2, k);
  x1 = Fold(x1, x3, k);
  x1 = Fold(x1, x4, k);
  while (size >= 16) {
    x1 = Fold(x1, Load(buf), k);
    buf += 16;
    size -= 16;
  }

  // 128 bits to 64.
  x2 = _mm_clmulepi64_si128(x1, k, 0x10);
  x3 = _mm_setr_epi32(~0, 0, ~0, 0);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
  k = Constants(k5k0);
  x2 = _mm_srli_si128(x1, 4);
  x1 = _mm_and_si128(x1, x3);
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(x1, k, 0x00), x2);

  // Barrett reduction to 32 bits.
  k = Constants(kPoly);
  x2 = _mm_and_si128(x1, x3);
  x2 = _mm_clmulepi64_si128(x2, k, 0x10);
  x2 = _mm_and_si128(x2, x3);
  x2 = _mm_clmulepi64_si128(x2, k, 0x00);
  x1 = _mm_xor_si128(x1, x2);
  return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

// Folds four 128-bit lanes at a time (Gopal et al., "Fast CRC Computation for Generic
// Polynomials Using PCLMULQDQ Instruction", Intel 2009). `size` is a multiple of 16, at least
// 64; `crc` is the inverted running value.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t FoldCrc(const unsigned char* buf, std::size_t size,
                                                              std::uint32_t crc) {
  __m128i x1 = Load(buf), x2 = Load(buf + 16), x3 = Load(buf + 32), x4 = Load(buf + 48);
  x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(static_cast<int>(crc)));
  const __m128i k = Constants(k1k2);
  buf += 64;
  size -= 64;
  while (size >= 64) {
    x1 = Fold(x1, Load(buf), k);
    x2 = Fold(x2, Load(buf + 16), k);
    x3 = Fold(x3, Load(buf + 32), k);
    x4 = Fold(x4, Load(buf + 48), k);
    buf += 64;
    size -= 64;
  }
  return Finish(x1, x2, x3, x4, buf, size);
}

#define HOARDEX_WIDE "avx512f,avx512vl,vpclmulqdq,pclmul,sse4.1"

__attribute__((target(HOARDEX_WIDE))) inline __m512i Load512(const unsigned char* p) { return _mm512_loadu_si512(p); }

__attribute__((target(HOARDEX_WIDE))) inline __m512i Broadcast(const std::uint64_t (&pair)[2]) {
  const auto lo = static_cast<long long>(pair[0]), hi = static_cast<long long>(pair[1]);
  return _mm512_set_epi64(hi, lo, hi, lo, hi, lo, hi, lo);
}

__attribute__((target(HOARDEX_WIDE))) inline __m512i Fold512(__m512i acc, __m512i next, __m512i k) {
  return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(acc, k, 0x00), _mm512_clmulepi64_epi128(acc, k, 0x11),
                                   next, 0x96);
}

// The same with four 512-bit registers of four lanes each: 256 bytes a step. Once they are
// folded into one register, its four lanes are exactly the four lanes of FoldCrc. `size` is a
// multiple of 16, at least 256.
__attribute__((target(HOARDEX_WIDE))) std::uint32_t WideFoldCrc(const unsigned char* buf, std::size_t size,
                                                               std::uint32_t crc) {
  __m512i z1 = Load512(buf), z2 = Load512(buf + 64), z3 = Load512(buf + 128), z4 = Load512(buf + 192);
  z1 = _mm512_xor_si512(z1, _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(crc))));
  __m512i k = Broadcast(k256);
  buf += 256;
  size -= 256;
  while (size >= 256) {
    z1 = Fold512(z1, Load512(buf), k);
    z2 = Fold512(z2, Load512(buf + 64), k);
    z3 = Fold512(z3, Load512(buf + 128), k);
    z4 = Fold512(z4, Load512(buf + 192), k);
    buf += 256;
    size -= 256;
  }
  k = Broadcast(k1k2);
  z1 = Fold512(z1, z2, k);
  z1 = Fold512(z1, z3, k);
  z1 = Fold512(z1, z4, k);
  while (size >= 64) {
    z1 = Fold512(z1, Load512(buf), k);
    buf += 64;
    size -= 64;
  }
  alignas(64) unsigned char lanes[64];
  _mm512_store_si512(lanes, z1);
  return Finish(Load(lanes), Load(lanes + 16), Load(lanes + 32), Load(lanes + 48), buf, size);
}

bool HasWide() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                          __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("pclmul");
  return has;
}

bool HasClmul() {
  static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  return has;
}

#endif

}  // namespace

std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
#ifdef HOARDEX_CRC_CLMUL
  if (size >= 64 && HasClmul()) {
    const std::size_t folded = size & ~std::size_t(15);
    crc = folded >= 256 && HasWide() ? ~WideFoldCrc(bytes, folded, ~crc) : ~FoldCrc(bytes, folded, ~crc);
    bytes += folded;
    size -= folded;
  }
#endif
  return size == 0 ? crc : TableCrc(crc, bytes, size);
}
