#pragma once
// Where a word keeps its memory: the word object, its array of letter
// pointers and its block of letters all come from the storage it was made
// with (NewWord in Word.h).
#include <cstddef>

enum class LetterStorage {
    // The word arena (WordArena.h): for words made by the thousand, as
    // composition and undo snapshots make them, whose chunks empty together.
    Arena,
    // The default allocator: for words made a few at a time and kept for as
    // long as the view likes (undo and redo hand them to the view), so that
    // one of them never holds a whole arena chunk.
    DefaultHeap,
};

// `bytes` bytes, aligned to 16, from storage. Throws std::bad_alloc.
void* AllocateWordMemory(std::size_t bytes, LetterStorage storage);
// Frees memory that AllocateWordMemory gave for the same count and storage.
void FreeWordMemory(void* memory, std::size_t bytes, LetterStorage storage) noexcept;

// A standard allocator on one storage, for the containers inside a word.
// Default-made, it uses the default allocator.
template <typename T>
class WordStorageAllocator {
public:
    using value_type = T;

    WordStorageAllocator() = default;
    explicit WordStorageAllocator(LetterStorage storage) : m_storage(storage) {}
    template <typename U>
    WordStorageAllocator(const WordStorageAllocator<U>& other) : m_storage(other.Storage())
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateWordMemory(count * sizeof(T), m_storage)); }
    void deallocate(T* memory, std::size_t count) noexcept { FreeWordMemory(memory, count * sizeof(T), m_storage); }

    LetterStorage Storage() const { return m_storage; }
    template <typename U>
    bool operator==(const WordStorageAllocator<U>& other) const
    {
        return m_storage == other.Storage();
    }

private:
    LetterStorage m_storage = LetterStorage::DefaultHeap;
};
