#pragma once
// The record signatures and field limits of the ZIP format that our writer and our reader of
// an archive's index both use.

#include <cstdint>

namespace zipformat {

constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEnd64Signature = 0x06064b50;
constexpr std::uint32_t kEnd64LocatorSignature = 0x07064b50;
// A field holding this value says the real one is in the ZIP64 records.
constexpr std::uint32_t kMax32 = 0xffffffff;
constexpr std::uint16_t kMax16 = 0xffff;

}  // namespace zipformat
