#pragma once
// Counts calls of the global operator new in this program (every thread), so
// a benchmark can report allocations per item. The replacement operators are
// in AllocationCounter.cpp.
#include <cstdint>

std::uint64_t AllocationCount();
