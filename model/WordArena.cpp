#include "model/WordArena.h"

#include "platform/core/HugePages.h"

#if defined(__SANITIZE_ADDRESS__)
#define KV_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_ASAN 1
#endif
#endif
#ifdef KV_ASAN
#include <sanitizer/asan_interface.h>
#endif

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>

namespace {

constexpr std::size_t kChunkBytes = kHugePageBytes;
constexpr std::size_t kAlignment = 16;
// Blocks larger than this come from the default allocator, so that one huge
// word cannot waste most of a chunk.
constexpr std::size_t kLargestArenaBlock = std::size_t{64} << 10;

constexpr std::size_t kSizeClasses = kLargestArenaBlock / kAlignment;

// The head of every chunk, at its start. Blocks freed in the chunk that new
// blocks come from are kept on a list by size and handed out again first,
// while they are still in the cache; each holds the next one of its list.
struct alignas(64) Chunk {
    std::size_t liveBlocks = 0;
    std::size_t used = sizeof(Chunk);
    void* freeBlocks[kSizeClasses] = {};
};

std::size_t SizeClass(std::size_t roundedBytes)
{
    return roundedBytes / kAlignment - 1;
}

std::mutex g_mutex;
Chunk* g_current = nullptr; // the chunk new blocks come from; guarded by g_mutex
std::atomic<std::size_t> g_chunks{0};
std::atomic<WordArena::AllocationGate> g_gate{nullptr};

// Under the address sanitizer, memory the arena has not handed out (or has
// taken back) is poisoned, so that a stray access to a freed letter is
// reported as it would be for the default allocator.
void Poison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes)
{
#ifdef KV_ASAN
    ASAN_POISON_MEMORY_REGION(memory, bytes);
#endif
}

void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes)
{
#ifdef KV_ASAN
    ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
#endif
}

std::size_t RoundUp(std::size_t bytes)
{
    return (bytes + kAlignment - 1) & ~(kAlignment - 1);
}

// A fresh chunk aligned to its size, so that the kernel can back it with one
// huge page and Free finds its head by masking the address.
Chunk* MapChunk()
{
    void* chunk = MapHugePages(kChunkBytes);
    ++g_chunks;
    Poison(static_cast<unsigned char*>(chunk) + sizeof(Chunk), kChunkBytes - sizeof(Chunk));
    return new (chunk) Chunk;
}

void UnmapChunk(Chunk* chunk)
{
    chunk->~Chunk();
    Unpoison(chunk, kChunkBytes);
    UnmapHugePages(chunk, kChunkBytes);
    --g_chunks;
}

} // namespace

namespace WordArena {

void* Allocate(std::size_t bytes)
{
    if (const AllocationGate gate = g_gate.load(std::memory_order_relaxed); gate != nullptr && !gate())
        throw std::bad_alloc();
    bytes = RoundUp(bytes == 0 ? 1 : bytes);
    if (bytes > kLargestArenaBlock)
        return ::operator new(bytes);
    const std::lock_guard lock(g_mutex);
    if (g_current != nullptr) {
        void*& freed = g_current->freeBlocks[SizeClass(bytes)];
        if (freed != nullptr) {
            void* block = freed;
            Unpoison(block, bytes);
            std::memcpy(&freed, block, sizeof(void*));
            ++g_current->liveBlocks;
            return block;
        }
    }
    // A full chunk keeps its blocks and goes back when the last one does.
    if (g_current == nullptr || g_current->used + bytes > kChunkBytes)
        g_current = MapChunk();
    void* block = reinterpret_cast<unsigned char*>(g_current) + g_current->used;
    g_current->used += bytes;
    ++g_current->liveBlocks;
    Unpoison(block, bytes);
    return block;
}

void Free(void* memory, std::size_t bytes) noexcept
{
    if (memory == nullptr)
        return;
    bytes = RoundUp(bytes == 0 ? 1 : bytes);
    if (bytes > kLargestArenaBlock) {
        ::operator delete(memory);
        return;
    }
    auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(memory) & ~(kChunkBytes - 1));
    const std::lock_guard lock(g_mutex);
    if (--chunk->liveBlocks > 0) {
        if (chunk == g_current) {
            void*& freed = chunk->freeBlocks[SizeClass(bytes)];
            std::memcpy(memory, &freed, sizeof(void*));
            freed = memory;
        }
        Poison(memory, bytes);
        return;
    }
    Poison(memory, bytes);
    // Kept rather than unmapped, so that making and freeing a word in an
    // otherwise empty arena does not map and fault in a chunk each time.
    if (chunk == g_current)
        *chunk = Chunk();
    else
        UnmapChunk(chunk);
}

std::size_t BytesHeld()
{
    return g_chunks * kChunkBytes;
}

void SetAllocationGate(AllocationGate gate)
{
    g_gate.store(gate, std::memory_order_relaxed);
}

void ReleaseUnused()
{
    const std::lock_guard lock(g_mutex);
    if (g_current != nullptr && g_current->liveBlocks == 0) {
        UnmapChunk(g_current);
        g_current = nullptr;
    }
}

} // namespace WordArena
