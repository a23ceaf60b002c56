#include "shared/heaptuning.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// The stretch the heap grew by at the start, not yet handed out when it was reserved.
char* gStretchBegin = nullptr;
char* gStretchEnd = nullptr;

// How the stretch is made resident ahead of a load: pieces of this size, by this many workers.
constexpr std::size_t kPrefaultPiece = std::size_t{2} << 20;
constexpr std::size_t kPrefaultWorkers = 2;

}  // namespace

void TuneHeapForLargeCollections() {
#if defined(__GLIBC__)
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  // Room for the rows of a collection of a few hundred thousand entries; address space only,
  // memory is taken when touched.
  constexpr std::size_t kFirstStretch = 768 * kMiB;
  constexpr std::size_t kStep = 64 * kMiB;

  // A trim threshold set by hand also stops glibc from raising it on its own; set it above the
  // first stretch so that the stretch is never given back between loads.
  if (mallopt(M_TRIM_THRESHOLD, static_cast<int>(kFirstStretch + kStep)) == 0) return;
  if (mallopt(M_TOP_PAD, static_cast<int>(kFirstStretch)) == 0) return;
  // Blocks up to 32 MiB come from the heap too, so the probe below grows it and a freed large
  // block is reused rather than mapped and unmapped again.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(32 * kMiB));

  // One allocation just beyond the heap's free top makes it grow once by the whole stretch.
  // The kernel keeps the huge-page advice with the address range; glibc then carves the rows
  // out of it, so each fault brings in 2 MiB instead of 4 KiB.
  char* const before = static_cast<char*>(sbrk(0));
  const struct mallinfo2 info = mallinfo2();
  void* probe = malloc(info.keepcost + 64 * 1024);
  char* const after = static_cast<char*>(sbrk(0));
  if (probe != nullptr && before != reinterpret_cast<char*>(-1) && after > before) {
    PreferHugePages(before, static_cast<std::size_t>(after - before));
    gStretchBegin = before;
    gStretchEnd = after;
  }
  free(probe);
  mallopt(M_TOP_PAD, static_cast<int>(kStep));
#endif
}

void PreferHugePages(void* data, std::size_t bytes) {
#if defined(__GLIBC__)
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const auto first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const auto last = (begin + bytes) & ~(kHugePage - 1);
  // A kernel without transparent huge pages refuses it and nothing changes.
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

void PrefaultHeapInBackground(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
  if (gStretchBegin == nullptr) return;
  bytes = std::min(bytes, static_cast<std::size_t>(gStretchEnd - gStretchBegin));
  // The heap hands its top out from the bottom up: the workers take turns over consecutive
  // pieces, so the memory becomes ready in the order the load reaches it. Populating never
  // changes what a page holds, so it may run beside the allocations that write into it; a
  // kernel without it refuses and the pages come on first touch as before.
  char* const begin = gStretchBegin;
  for (std::size_t worker = 0; worker < kPrefaultWorkers; ++worker) {
    std::thread([begin, bytes, worker] {
      for (std::size_t at = worker * kPrefaultPiece; at < bytes; at += kPrefaultWorkers * kPrefaultPiece)
        if (madvise(begin + at, std::min(kPrefaultPiece, bytes - at), MADV_POPULATE_WRITE) != 0) return;
    }).detach();
  }
#else
  (void)bytes;
#endif
}
