#pragma once
#include <cstddef>

// How the programs' heap grows. A collection load makes millions of small allocations in a
// fresh process; taking the heap's new memory a small page at a time makes the first load far
// slower than a reload into memory freed before.

// Called once at the start of main, before the heap is in use. Where the C library allows it,
// the heap grows in large steps, keeps what a closed collection freed for the next one, and asks
// for transparent huge pages for its first large stretch; elsewhere it does nothing.
void TuneHeapForLargeCollections();

// Makes the first `bytes` of the heap's first large stretch resident on worker threads, so that
// a load that is about to fill them finds the memory ready instead of stopping at each new
// page. What the heap holds there already is left as it is. Returns at once; does nothing when
// the heap was not tuned.
void PrefaultHeapInBackground(std::size_t bytes);

// Asks for transparent huge pages for the untouched block at `data` (whole huge pages inside it
// only), so that filling a large buffer faults a few times instead of once per small page.
// Advice only: nothing changes where the system does not support it.
void PreferHugePages(void* data, std::size_t bytes);
