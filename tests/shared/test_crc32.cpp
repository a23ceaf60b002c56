#include "shared/crc32.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The folding paths take 64 and 256 bytes at a time and leave the rest to the table: lengths
// around those steps, at unaligned starts and continued from a running value, must all give
// zlib's result.
TEST(Crc32, MatchesZlibForEveryLengthAlignmentAndSplit) {
  std::mt19937 random(3);
  std::vector<unsigned char> data((1 << 20) + 64);
  for (auto& byte : data) byte = static_cast<unsigned char>(random());
  for (const std::size_t size : {0, 1, 15, 16, 63, 64, 65, 255, 256, 257, 320, 511, 1000, 4096, 1 << 20})
    for (const std::size_t offset : {0, 1, 13}) {
      const unsigned char* at = data.data() + offset;
      const auto expected = static_cast<std::uint32_t>(crc32_z(0, at, size));
      EXPECT_EQ(Crc32(0, at, size), expected) << size << " at " << offset;
      const std::size_t first = size / 3;
      EXPECT_EQ(Crc32(Crc32(0, at, first), at + first, size - first), expected) << size << " split";
    }
}

}  // namespace
