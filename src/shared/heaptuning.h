#pragma once
// How the programs' heap grows. A collection load makes millions of small allocations in a
// fresh process; taking the heap's new memory a small page at a time makes the first load far
// slower than a reload into memory freed before.

// Called once at the start of main, before the heap is in use. Where the C library allows it,
// the heap grows in large steps, keeps what a closed collection freed for the next one, and asks
// for transparent huge pages for its first large stretch; elsewhere it does nothing.
void TuneHeapForLargeCollections();
