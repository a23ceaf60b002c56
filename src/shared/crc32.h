#pragma once
// CRC-32 as ZIP members carry it (the polynomial and conventions of zlib's crc32): continue a
// running value with more bytes; start from 0.

#include <cstddef>
#include <cstdint>

// Folds the bytes with carry-less multiplication where the processor has it (several times
// faster than a table), else zlib's routine; the results are the same.
std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t size);
