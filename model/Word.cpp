#include "model/Word.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace {

std::size_t LetterBlockBytes(int letterCount)
{
    return sizeof(Letters) * static_cast<std::size_t>(letterCount);
}

// What a word object's memory starts with: where it came from, and how much,
// for operator delete, which is told neither.
struct alignas(16) ObjectHeader {
    std::size_t bytes;
    LetterStorage storage;
};

void* AllocateObject(std::size_t bytes, LetterStorage storage)
{
    const std::size_t total = sizeof(ObjectHeader) + bytes;
    auto* header = static_cast<ObjectHeader*>(AllocateWordMemory(total, storage));
    *header = {total, storage};
    return header + 1;
}

} // namespace

void* Word::operator new(std::size_t bytes)
{
    return AllocateObject(bytes, LetterStorage::DefaultHeap);
}

void* Word::operator new(std::size_t bytes, LetterStorage storage)
{
    return AllocateObject(bytes, storage);
}

void Word::operator delete(void* memory) noexcept
{
    if (memory == nullptr)
        return;
    ObjectHeader* header = static_cast<ObjectHeader*>(memory) - 1;
    FreeWordMemory(header, header->bytes, header->storage);
}

void Word::operator delete(void* memory, LetterStorage) noexcept
{
    operator delete(memory);
}

Word::Word(int letterCount, LetterStorage storage) : Word(letterCount, storage, nullptr) {}

Word::Word(int letterCount, LetterStorage storage, const Word* source)
    : m_letters(WordStorageAllocator<Letters*>(storage)), m_letterStorage(storage)
{
    if (letterCount <= 0)
        return;
    m_letters.Reserve(letterCount);
    m_letterBlock = static_cast<Letters*>(AllocateWordMemory(LetterBlockBytes(letterCount), storage));
    m_letterBlockSize = letterCount;
    // A new letter is zero-filled, padding included, before its constructor
    // sets the member defaults, as value-initialisation would; a copied one
    // takes every byte CopyLetter copies, padding included. Either way its
    // padding is the same as its source's, so SameLetter can compare the
    // bytes whole. Nothing here can throw once the block is there.
    if (source == nullptr)
        std::memset(static_cast<void*>(m_letterBlock), 0, LetterBlockBytes(letterCount));
    for (int i = 0; i < letterCount; ++i) {
        Letters* letter = ::new (static_cast<void*>(m_letterBlock + i)) Letters;
        if (source != nullptr)
            CopyLetter(*source->m_letters[i], *letter);
        m_letters.Add(letter);
    }
}

Word::~Word()
{
    for (Letters* letter : m_letters)
        if (!InLetterBlock(letter))
            delete letter;
    if (m_letterBlock == nullptr)
        return;
    // The block holds Letters objects and nothing derived: their destructor
    // is called directly, without reading each letter.
    for (int i = 0; i < m_letterBlockSize; ++i)
        m_letterBlock[i].Letters::~Letters();
    FreeWordMemory(m_letterBlock, LetterBlockBytes(m_letterBlockSize), m_letterStorage);
}

bool Word::InLetterBlock(const Letters* letter) const
{
    const Letters* first = m_letterBlock;
    return std::greater_equal<const Letters*>()(letter, first)
        && std::less<const Letters*>()(letter, first + m_letterBlockSize);
}

namespace {

// Every member that a copy of a letter carries, as the pair of that member in
// a and in b: all but the archive mirror m_savedMetrics. SameLetter walks it
// when the bytes differ; CopyLetter copies the same members as bytes.
template <typename A, typename B, typename Visit>
void VisitCopiedMembers(A& a, B& b, Visit visit)
{
    visit(a.m_connectorForm, b.m_connectorForm);
    visit(a.m_afterKashida, b.m_afterKashida);
    visit(a.m_prevConnectorFree, b.m_prevConnectorFree);
    visit(a.m_code, b.m_code);
    visit(a.m_glyph, b.m_glyph);
    visit(a.m_reservedInt1, b.m_reservedInt1);
    visit(a.m_composedChangeable, b.m_composedChangeable);
    visit(a.m_positionClass, b.m_positionClass);
    visit(a.m_reservedFlag1, b.m_reservedFlag1);
    visit(a.m_secondaryChangeable, b.m_secondaryChangeable);
    visit(a.m_indexInWord, b.m_indexInWord);
    visit(a.m_wordIndex, b.m_wordIndex);
    visit(a.m_x, b.m_x);
    visit(a.m_y, b.m_y);
    visit(a.m_wordWidth, b.m_wordWidth);
    visit(a.m_reservedFloat1, b.m_reservedFloat1);
    visit(a.m_gap, b.m_gap);
    visit(a.m_reservedFloat2, b.m_reservedFloat2);
    visit(a.m_reservedFloat3, b.m_reservedFloat3);
    visit(a.m_reservedFloat4, b.m_reservedFloat4);
    visit(a.m_prevCenterX, b.m_prevCenterX);
    visit(a.m_prevCenterY, b.m_prevCenterY);
    visit(a.m_markHidden, b.m_markHidden);
    visit(a.m_markKind, b.m_markKind);
    visit(a.m_hasMark, b.m_hasMark);
    visit(a.m_markGlyph, b.m_markGlyph);
    visit(a.m_markX, b.m_markX);
    visit(a.m_markY, b.m_markY);
    visit(a.m_markSize, b.m_markSize);
    visit(a.m_markSelected, b.m_markSelected);
    visit(a.m_size, b.m_size);
    visit(a.m_selected, b.m_selected);
    visit(a.m_reservedInt2, b.m_reservedInt2);
    visit(a.m_reservedFlag2, b.m_reservedFlag2);
    visit(a.m_reservedInt3, b.m_reservedInt3);
    visit(a.m_kashidaJoin, b.m_kashidaJoin);
    visit(a.m_changeable, b.m_changeable);
    visit(a.m_reservedFlag3, b.m_reservedFlag3);
    visit(a.m_deleted, b.m_deleted);
    visit(a.m_locked, b.m_locked);
    visit(a.m_markDeleted, b.m_markDeleted);
    visit(a.m_metrics.width, b.m_metrics.width);
    visit(a.m_metrics.height, b.m_metrics.height);
    visit(a.m_metrics.entryDx, b.m_metrics.entryDx);
    visit(a.m_metrics.entryDy, b.m_metrics.entryDy);
    visit(a.m_metrics.exitDx, b.m_metrics.exitDx);
    visit(a.m_metrics.exitDy, b.m_metrics.exitDy);
}

// Where the bytes that a copy of a letter carries lie, padding included:
// everything from the first member to the end of the object but the archive
// mirror m_savedMetrics, in two runs.
template <typename Byte>
struct CopiedBytes {
    Byte* head;
    std::size_t headBytes;
    Byte* tail;
    std::size_t tailBytes;
};

template <typename L>
auto CopiedBytesOf(L& letter)
{
    using Byte = std::conditional_t<std::is_const_v<L>, const unsigned char, unsigned char>;
    Byte* first = reinterpret_cast<Byte*>(&letter.m_connectorForm);
    Byte* mirror = reinterpret_cast<Byte*>(&letter.m_savedMetrics);
    Byte* end = reinterpret_cast<Byte*>(&letter) + sizeof(Letters);
    Byte* tail = mirror + sizeof(GlyphMetrics);
    return CopiedBytes<Byte>{first, static_cast<std::size_t>(mirror - first), tail,
                             static_cast<std::size_t>(end - tail)};
}

// A letter seen as 8-byte words, with the mask of the bytes a copy carries
// (CopiedBytesOf): all but the table pointer and the archive mirror.
constexpr std::size_t kLetterWords = sizeof(Letters) / sizeof(std::uint64_t);
static_assert(sizeof(Letters) % sizeof(std::uint64_t) == 0);
using LetterWordMask = std::array<std::uint64_t, kLetterWords>;

LetterWordMask MakeCopiedBytesMask()
{
    const Letters letter;
    std::array<unsigned char, sizeof(Letters)> bytes{};
    const auto* object = reinterpret_cast<const unsigned char*>(&letter);
    const auto copied = CopiedBytesOf(letter);
    std::memset(bytes.data() + (copied.head - object), 0xFF, copied.headBytes);
    std::memset(bytes.data() + (copied.tail - object), 0xFF, copied.tailBytes);
    LetterWordMask mask{};
    std::memcpy(mask.data(), bytes.data(), sizeof(Letters));
    return mask;
}

const LetterWordMask& CopiedBytesMask()
{
    static const LetterWordMask mask = MakeCopiedBytesMask();
    return mask;
}

// CopiedBytesMask without the bytes of the selection flags.
LetterWordMask MakeContentBytesMask()
{
    LetterWordMask mask = CopiedBytesMask();
    const Letters letter;
    auto* maskBytes = reinterpret_cast<unsigned char*>(mask.data());
    const auto* object = reinterpret_cast<const unsigned char*>(&letter);
    for (const bool* flag : {&letter.m_selected, &letter.m_markSelected})
        std::memset(maskBytes + (reinterpret_cast<const unsigned char*>(flag) - object), 0, sizeof(bool));
    return mask;
}

const LetterWordMask& ContentBytesMask()
{
    static const LetterWordMask mask = MakeContentBytesMask();
    return mask;
}

// Whether every byte a copy carries is equal in a and b, padding included:
// a fixed-length comparison the compiler unrolls, with no call per letter.
// mask must be CopiedBytesMask() or ContentBytesMask().
inline bool SameCopiedBytes(const Letters& a, const Letters& b, const LetterWordMask& mask)
{
    const auto* aBytes = reinterpret_cast<const unsigned char*>(&a);
    const auto* bBytes = reinterpret_cast<const unsigned char*>(&b);
    std::uint64_t differ = 0;
    for (std::size_t i = 0; i < kLetterWords; ++i) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, aBytes + i * sizeof(x), sizeof(x));
        std::memcpy(&y, bBytes + i * sizeof(y), sizeof(y));
        differ |= (x ^ y) & mask[i];
    }
    return differ == 0;
}

// Whether every member a copy carries is equal, bit for bit: the walk for
// letters whose bytes differ, which may differ in padding only (letters made
// one by one).
bool SameMembers(const Letters& a, const Letters& b);

bool SameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

template <typename T>
bool SameBits(T a, T b)
{
    return a == b;
}

bool SameMembers(const Letters& a, const Letters& b)
{
    bool same = true;
    VisitCopiedMembers(a, b, [&same](const auto& x, const auto& y) { same &= SameBits(x, y); });
    return same;
}

bool SameMembersApartFromSelection(const Letters& a, const Letters& b)
{
    bool same = true;
    VisitCopiedMembers(a, b, [&](const auto& x, const auto& y) {
        const void* member = &x;
        if (member != &a.m_selected && member != &a.m_markSelected)
            same &= SameBits(x, y);
    });
    return same;
}

// The walk of SameWord with a byte mask and the member walk that goes with it.
template <class SameLetterMembers>
bool SameLettersOfWords(const Word& a, const Word& b, const LetterWordMask& mask, SameLetterMembers sameMembers)
{
    if (a.m_letters.GetSize() != b.m_letters.GetSize())
        return false;
    auto other = b.m_letters.begin();
    for (const Letters* letter : a.m_letters) {
        const Letters& otherLetter = **other++;
        if (!SameCopiedBytes(*letter, otherLetter, mask) && !sameMembers(*letter, otherLetter))
            return false;
    }
    return true;
}

} // namespace

void CopyLetter(const Letters& source, Letters& target)
{
    const auto from = CopiedBytesOf(source);
    const auto to = CopiedBytesOf(target);
    std::memcpy(to.head, from.head, from.headBytes);
    std::memcpy(to.tail, from.tail, from.tailBytes);
}

bool SameLetter(const Letters& a, const Letters& b)
{
    // Equal bytes mean equal members: the common case, for letters made in
    // a word's block or copied.
    return SameCopiedBytes(a, b, CopiedBytesMask()) || SameMembers(a, b);
}

bool SameWord(const Word& a, const Word& b)
{
    return SameLettersOfWords(a, b, CopiedBytesMask(), SameMembers);
}

bool SameWordApartFromSelection(const Word& a, const Word& b)
{
    return SameLettersOfWords(a, b, ContentBytesMask(), SameMembersApartFromSelection);
}

Word* NewWord(int letterCount, LetterStorage storage)
{
    return new (storage) Word(letterCount, storage);
}

void NumberLetters(Word& word, int wordIndex)
{
    int index = 0;
    for (Letters* letter : word.m_letters) {
        letter->m_wordIndex = wordIndex;
        letter->m_indexInWord = index++;
    }
}

Word* CopyWord(const Word& source, LetterStorage storage)
{
    return new (storage) Word(source.m_letters.GetSize(), storage, &source);
}

void DestroyWords(CArray<Word*, Word*>& words)
{
    for (Word* word : words)
        delete word;
    words.RemoveAll();
}

Word* HoldWord(Word* word)
{
    ++word->m_holders;
    return word;
}

void ReleaseWord(Word* word)
{
    if (word != nullptr && --word->m_holders == 0)
        delete word;
}
