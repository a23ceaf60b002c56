#pragma once
// The hash behind the suite's own hash tables: eight bytes at a time, each word passed through
// `fold` first so that a table can make texts that should count as equal (a-z against A-Z)
// hash alike. The well-mixed high bits are folded into the low ones that pick a slot.

#include <cstdint>
#include <cstring>

template <typename Fold>
std::uint64_t HashWords(const void* data, std::size_t bytes, Fold fold) {
  const char* p = static_cast<const char*>(data);
  std::uint64_t hash = bytes * 0x9E3779B97F4A7C15ull;
  for (; bytes >= 8; p += 8, bytes -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    hash = (hash ^ fold(word)) * 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 32;
  }
  if (bytes > 0) {
    std::uint64_t word = 0;  // the missing bytes read as zeros
    std::memcpy(&word, p, bytes);
    hash = (hash ^ fold(word)) * 0xC4CEB9FE1A85EC53ull;
  }
  return hash ^ (hash >> 29);
}
