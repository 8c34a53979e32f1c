#pragma once
// Memory for words and their letter blocks. It is taken from the system in
// chunks of 2 MB (aligned, huge pages advised) and handed out in order, so
// that composing or copying many words costs a few page faults rather than
// one for every page, and the letters of consecutive words lie together.
// Blocks freed in the chunk that new blocks come from are reused; a chunk
// that new blocks no longer come from goes back to the system when the last
// block in it is freed, and the current one starts over when it empties.
// Safe to use from several threads.
#include <cstddef>

namespace WordArena {

// Memory for `bytes` bytes, aligned to 16. Throws std::bad_alloc.
void* Allocate(std::size_t bytes);
// Frees memory that Allocate gave for the same byte count.
void Free(void* memory, std::size_t bytes) noexcept;
// Bytes the arena holds from the system now (whole chunks), for memory
// measurements beside the default allocator's.
std::size_t BytesHeld();
// Gives the chunk new blocks come from back to the system if it holds no
// block, as malloc_trim does for the default allocator.
void ReleaseUnused();

// For out-of-memory tests: while a gate is set, Allocate asks it first and
// throws std::bad_alloc when it answers false. Null removes it.
using AllocationGate = bool (*)();
void SetAllocationGate(AllocationGate gate);

} // namespace WordArena
