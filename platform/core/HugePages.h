#pragma once
// Anonymous memory in whole huge pages (2 MB), aligned to them and advised
// for them: the kernel backs each with one page, faulted in once, where small
// pages would fault 512 times. Small pages serve as well where there are no
// huge ones to give.
#include <cstddef>
#include <utility>

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Memory of `bytes` bytes, a multiple of kHugePageBytes, aligned to
// kHugePageBytes. Throws std::bad_alloc.
void* MapHugePages(std::size_t bytes);
// Gives back memory MapHugePages gave for the same byte count.
void UnmapHugePages(void* memory, std::size_t bytes) noexcept;

// An owned byte buffer of huge pages, for large data loaded once.
class HugePageBuffer {
public:
    HugePageBuffer() = default;
    // At least `bytes` bytes (rounded up to whole huge pages); none for 0.
    explicit HugePageBuffer(std::size_t bytes);
    HugePageBuffer(HugePageBuffer&& other) noexcept
        : m_memory(std::exchange(other.m_memory, nullptr)), m_bytes(std::exchange(other.m_bytes, 0))
    {
    }
    HugePageBuffer& operator=(HugePageBuffer&& other) noexcept
    {
        HugePageBuffer(std::move(other)).Swap(*this);
        return *this;
    }
    ~HugePageBuffer() { UnmapHugePages(m_memory, m_bytes); }

    char* Data() const { return m_memory; }
    std::size_t Capacity() const { return m_bytes; }

private:
    void Swap(HugePageBuffer& other) noexcept
    {
        std::swap(m_memory, other.m_memory);
        std::swap(m_bytes, other.m_bytes);
    }

    char* m_memory = nullptr;
    std::size_t m_bytes = 0;
};
