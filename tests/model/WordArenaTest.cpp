#include "model/Word.h"
#include "model/WordArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

struct Block {
    unsigned char* memory;
    std::size_t bytes;
};

// Fills each block with its own byte, so that overlapping blocks show.
std::vector<Block> AllocateFilled(std::size_t count, std::size_t bytes)
{
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        auto* memory = static_cast<unsigned char*>(WordArena::Allocate(bytes));
        std::memset(memory, static_cast<int>(i & 0xFF), bytes);
        blocks.push_back({memory, bytes});
    }
    return blocks;
}

void ExpectIntactAndFree(const std::vector<Block>& blocks)
{
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.memory) % 16, 0u) << "block " << i;
        for (std::size_t b = 0; b < block.bytes; ++b)
            ASSERT_EQ(block.memory[b], static_cast<unsigned char>(i & 0xFF)) << "block " << i << " byte " << b;
    }
    for (const Block& block : blocks)
        WordArena::Free(block.memory, block.bytes);
}

TEST(WordArena, BlocksStayApartAcrossChunksAndTheChunksGoBackWhenEmpty)
{
    WordArena::ReleaseUnused();
    const std::size_t heldBefore = WordArena::BytesHeld();
    // 30,000 blocks of 200 bytes span three 2 MB chunks; odd sizes round up.
    const std::vector<Block> blocks = AllocateFilled(30000, 200 + 3);
    EXPECT_GE(WordArena::BytesHeld(), heldBefore + (std::size_t{4} << 20));
    ExpectIntactAndFree(blocks);
    // The full chunks went with their last block; the current one, kept for
    // reuse, goes on request.
    EXPECT_LE(WordArena::BytesHeld(), heldBefore + (std::size_t{2} << 20));
    WordArena::ReleaseUnused();
    EXPECT_EQ(WordArena::BytesHeld(), heldBefore);
}

TEST(WordArena, LargeAndEmptyBlocksAreServedToo)
{
    // A block too large for a chunk comes from the default allocator; a
    // zero-byte request still gets a distinct block.
    std::vector<Block> blocks = AllocateFilled(2, std::size_t{3} << 20);
    const std::vector<Block> small = AllocateFilled(2, 0);
    EXPECT_NE(small[0].memory, small[1].memory);
    ExpectIntactAndFree(blocks);
    for (const Block& block : small)
        WordArena::Free(block.memory, block.bytes);
}

TEST(WordArena, WordsOfEitherStorageHoldDefaultLettersAndCopyAlike)
{
    for (const LetterStorage storage : {LetterStorage::Arena, LetterStorage::DefaultHeap}) {
        Word word(3, storage);
        ASSERT_EQ(word.m_letters.GetSize(), 3);
        word.m_letters[1]->m_x = 4.5f;
        word.m_letters.Add(new Letters); // appended by hand: the word deletes it too
        const std::unique_ptr<Word> copy(CopyWord(word, storage));
        EXPECT_TRUE(SameWord(word, *copy));
        EXPECT_EQ(copy->m_letters[1]->m_x, 4.5f);
        EXPECT_EQ(copy->m_letters[2]->m_glyph, GlyphIdNone);
    }
}

int g_arenaRequests = 0;
int g_arenaGrants = -1; // how many requests the arena grants; -1: all

bool CountArenaRequest()
{
    ++g_arenaRequests;
    return g_arenaGrants < 0 || g_arenaRequests <= g_arenaGrants;
}

// A word's object, its letter pointers (as they grow, too) and its letters
// come from its storage, and only from there; a word the arena refuses
// leaves nothing behind (the sanitizer build reports a leak).
TEST(WordArena, AWordTakesAllItsMemoryFromItsStorage)
{
    WordArena::SetAllocationGate(&CountArenaRequest);
    g_arenaRequests = 0;
    {
        const std::unique_ptr<Word> onHeap(NewWord(3, LetterStorage::DefaultHeap));
        onHeap->m_letters.Add(new Letters);
        const std::unique_ptr<Word> heapCopy(CopyWord(*onHeap, LetterStorage::DefaultHeap));
        const std::unique_ptr<Word> madeByNew(new Word(2, LetterStorage::DefaultHeap));
        EXPECT_TRUE(SameWord(*onHeap, *heapCopy));
    }
    EXPECT_EQ(g_arenaRequests, 0);

    {
        const std::unique_ptr<Word> inArena(NewWord(3));
        EXPECT_EQ(g_arenaRequests, 3) << "the object, the letter pointers and the letters";
        inArena->m_letters.Add(new Letters); // the pointers grow in the arena
        EXPECT_EQ(g_arenaRequests, 4);
        const std::unique_ptr<Word> arenaCopy(CopyWord(*inArena));
        EXPECT_EQ(g_arenaRequests, 7);
        EXPECT_TRUE(SameWord(*inArena, *arenaCopy));
    }

    for (g_arenaGrants = 0; g_arenaGrants < 3; ++g_arenaGrants) {
        g_arenaRequests = 0;
        EXPECT_THROW(delete NewWord(3), std::bad_alloc) << "refused after " << g_arenaGrants;
    }
    g_arenaGrants = -1;
    WordArena::SetAllocationGate(nullptr);
}

#if defined(__SANITIZE_ADDRESS__)
#define KV_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_TEST_ASAN 1
#endif
#endif

#ifdef KV_TEST_ASAN
// The arena poisons what it takes back, so the sanitizer build still catches
// a letter read after its word is gone.
TEST(WordArenaDeathTest, ALetterReadAfterItsWordIsGoneIsReported)
{
    EXPECT_DEATH(
        {
            auto* word = new Word(2);
            const Letters* letter = word->m_letters[1];
            delete word;
            volatile float x = letter->m_x;
            (void)x;
        },
        "use-after-poison");
}
#endif

} // namespace
