#pragma once
// The process's memory as the default allocator and the system see it.
#include <cstddef>

// Bytes the default allocator holds for the program now (mallinfo2), and the
// word arena's chunks, so a difference measures what an operation keeps,
// allocator overhead included.
std::size_t HeapBytesInUse();
// Page faults (minor and major) of the process so far.
long PageFaults();
// The process's peak resident set so far, in bytes.
long PeakResidentBytes();
// Hands the freed memory at the top of the heap, and the word arena's empty
// chunk, back to the system, so the next allocations fault their pages in
// again as in a fresh process.
void ReturnFreedMemory();
