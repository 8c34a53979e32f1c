#include "platform/core/HugePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

void* MapHugePages(std::size_t bytes)
{
    // One huge page more than asked is mapped, and the ends outside the
    // aligned part are given back.
    void* mapped = mmap(nullptr, bytes + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t end = start + bytes + kHugePageBytes; end > aligned + bytes)
        munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
    void* memory = reinterpret_cast<void*>(aligned);
    madvise(memory, bytes, MADV_HUGEPAGE); // advice only: small pages serve as well
    return memory;
}

void UnmapHugePages(void* memory, std::size_t bytes) noexcept
{
    if (memory != nullptr)
        munmap(memory, bytes);
}

HugePageBuffer::HugePageBuffer(std::size_t bytes)
{
    if (bytes == 0)
        return;
    const std::size_t rounded = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    m_memory = static_cast<char*>(MapHugePages(rounded));
    m_bytes = rounded;
}
