#pragma once
// The slots of an open-addressing hash table whose entries live in the owner's own array, in
// the order they were added, each with its hash beside it. A slot holds a position in that
// array plus one (0: free); the table is kept at most half full, so probing stays short, and
// the entries stay packed together instead of in one allocation each.

#include <algorithm>
#include <cstdint>
#include <vector>

class TSlotTable {
 public:
  // The position of the first entry filed under `hash` that `matches` accepts, or -1.
  template <typename Matches>
  std::int64_t Find(std::uint64_t hash, Matches matches) const {
    if (FSlots.empty()) return -1;
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t slot = hash & mask; FSlots[slot] != 0; slot = (slot + 1) & mask)
      if (matches(FSlots[slot] - 1)) return FSlots[slot] - 1;
    return -1;
  }

  // Files the entry at `position` (the number of entries before it) under `hash`; `hashAt(i)`
  // gives the hash of entry i when the slots have to grow.
  template <typename HashAt>
  void Add(std::uint64_t hash, std::uint32_t position, HashAt hashAt) {
    if ((std::size_t(position) + 1) * 2 > FSlots.size()) {
      FSlots.assign(std::max<std::size_t>(64, FSlots.size() * 2), 0);
      for (std::uint32_t at = 0; at < position; ++at) Place(hashAt(at), at);
    }
    Place(hash, position);
  }

 private:
  void Place(std::uint64_t hash, std::uint32_t position) {
    const std::size_t mask = FSlots.size() - 1;
    std::size_t slot = hash & mask;
    while (FSlots[slot] != 0) slot = (slot + 1) & mask;
    FSlots[slot] = position + 1;
  }

  std::vector<std::uint32_t> FSlots;
};
