/*
 * Takes an optional prefix and sign, then gathers the digits in a 64-bit magnitude held to a limit
 * that depends on base and sign. The result is stored only after the whole text has passed.
 */
#include "shared/strtoint.h"

#include <cstdint>

namespace {

int DigitValue(char16_t u, int base) {
  int d = -1;
  if (u >= '0' && u <= '9') d = u - '0';
  else if (u >= 'a' && u <= 'f') d = u - 'a' + 10;
  else if (u >= 'A' && u <= 'F') d = u - 'A' + 10;
  return d < base ? d : -1;
}

}  // namespace

bool TryStrToInt(QStringView text, int& value) {
  qsizetype i = 0;
  bool hex = false;
  if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
    hex = true;
    i = 2;
  } else {
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  }
  bool negative = false;
  if (!hex && i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  if (!hex && i < text.size() && text[i] == u'$') {
    hex = true;
    ++i;
  }
  const int base = hex ? 16 : 10;
  // The largest magnitude allowed: the full 32-bit pattern for hexadecimal, else 2^31 for a
  // negative and 2^31-1 for a positive decimal.
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  std::uint64_t magnitude = 0;
  const qsizetype first = i;
  for (; i < text.size(); ++i) {
    const int d = DigitValue(text[i].unicode(), base);
    if (d < 0) return false;
    magnitude = magnitude * base + d;
    // Tested after every digit, so the product above cannot overflow 64 bits however long the text
    // is.
    if (magnitude > limit) return false;
  }
  if (i == first) return false;
  // For "-2147483648" the magnitude 0x80000000 negates to the same low 32 bits, the smallest int;
  // "-$1" gives -1.
  const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
  value = static_cast<int>(bits);
  return true;
}
