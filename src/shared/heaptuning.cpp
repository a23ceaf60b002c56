#include "shared/heaptuning.h"

#include <cstddef>
#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

void TuneHeapForLargeCollections() {
#if defined(__GLIBC__)
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  // Room for the rows of a collection of a few hundred thousand entries; address space only,
  // memory is taken when touched.
  constexpr std::size_t kFirstStretch = 768 * kMiB;
  constexpr std::size_t kStep = 64 * kMiB;
  constexpr std::uintptr_t kHugePage = 2 * kMiB;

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
    const auto first = (reinterpret_cast<std::uintptr_t>(before) + kHugePage - 1) & ~(kHugePage - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(after) & ~(kHugePage - 1);
    // Advice only: a kernel without transparent huge pages refuses it and nothing changes.
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  }
  free(probe);
  mallopt(M_TOP_PAD, static_cast<int>(kStep));
#endif
}
