/*
 * Sends Arena memory to the word arena, which needs the byte count again to free it, and
 * DefaultHeap memory to the global operator new and delete.
 */
#include "model/WordStorage.h"

#include "model/WordArena.h"

#include <new>

void* AllocateWordMemory(std::size_t bytes, LetterStorage storage)
{
    if (storage == LetterStorage::Arena)
        return WordArena::Allocate(bytes);
    return ::operator new(bytes);
}

void FreeWordMemory(void* memory, std::size_t bytes, LetterStorage storage) noexcept
{
    if (storage == LetterStorage::Arena)
        WordArena::Free(memory, bytes);
    else
        ::operator delete(memory);
}
