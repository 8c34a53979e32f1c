// The letter record byte by byte: a one-letter word with a distinct value in
// every stored member must store as exactly the expected 134 bytes and load
// back to the same members.
#include "DocumentTestSupport.h"

#include <bit>
#include <cstring>

namespace {

// One item of the 126-byte letter record; exactly one member pointer is set.
struct Item {
    int number;
    int offset;
    int32_t Letters::*intMember = nullptr;
    float Letters::*floatMember = nullptr;
    bool Letters::*boolMember = nullptr;
    float GlyphMetrics::*metricsMember = nullptr;
};

// Item order and offsets of the file format (not the order of declaration).
const Item kItems[] = {
    {.number = 1, .offset = 0, .intMember = &Letters::m_code},
    {.number = 2, .offset = 4, .intMember = &Letters::m_glyph},
    {.number = 3, .offset = 8, .intMember = &Letters::m_reservedInt1},
    {.number = 4, .offset = 12, .intMember = &Letters::m_positionClass},
    {.number = 5, .offset = 16, .intMember = &Letters::m_indexInWord},
    {.number = 6, .offset = 20, .intMember = &Letters::m_wordIndex},
    {.number = 7, .offset = 24, .floatMember = &Letters::m_x},
    {.number = 8, .offset = 28, .floatMember = &Letters::m_y},
    {.number = 9, .offset = 32, .floatMember = &Letters::m_wordWidth},
    {.number = 10, .offset = 36, .floatMember = &Letters::m_reservedFloat1},
    {.number = 11, .offset = 40, .floatMember = &Letters::m_reservedFloat2},
    {.number = 12, .offset = 44, .floatMember = &Letters::m_reservedFloat3},
    {.number = 13, .offset = 48, .floatMember = &Letters::m_reservedFloat4},
    {.number = 14, .offset = 52, .boolMember = &Letters::m_markHidden},
    {.number = 15, .offset = 53, .intMember = &Letters::m_markKind},
    {.number = 16, .offset = 57, .boolMember = &Letters::m_reservedFlag3},
    {.number = 17, .offset = 58, .boolMember = &Letters::m_reservedFlag1},
    {.number = 18, .offset = 59, .boolMember = &Letters::m_secondaryChangeable},
    {.number = 19, .offset = 60, .boolMember = &Letters::m_hasMark},
    {.number = 20, .offset = 61, .intMember = &Letters::m_markGlyph},
    {.number = 21, .offset = 65, .floatMember = &Letters::m_markX},
    {.number = 22, .offset = 69, .floatMember = &Letters::m_markY},
    {.number = 23, .offset = 73, .floatMember = &Letters::m_markSize},
    {.number = 24, .offset = 77, .boolMember = &Letters::m_markSelected},
    {.number = 25, .offset = 78, .floatMember = &Letters::m_size},
    {.number = 26, .offset = 82, .boolMember = &Letters::m_selected},
    {.number = 27, .offset = 83, .intMember = &Letters::m_reservedInt2},
    {.number = 28, .offset = 87, .boolMember = &Letters::m_reservedFlag2},
    {.number = 29, .offset = 88, .intMember = &Letters::m_reservedInt3},
    {.number = 30, .offset = 92, .boolMember = &Letters::m_kashidaJoin},
    {.number = 31, .offset = 93, .boolMember = &Letters::m_changeable},
    {.number = 32, .offset = 94, .boolMember = &Letters::m_deleted},
    {.number = 33, .offset = 95, .boolMember = &Letters::m_locked},
    {.number = 34, .offset = 96, .boolMember = &Letters::m_composedChangeable},
    {.number = 35, .offset = 97, .intMember = &Letters::m_gap},
    {.number = 36, .offset = 101, .boolMember = &Letters::m_markDeleted},
    {.number = 37, .offset = 102, .metricsMember = &GlyphMetrics::width},
    {.number = 38, .offset = 106, .metricsMember = &GlyphMetrics::height},
    {.number = 39, .offset = 110, .metricsMember = &GlyphMetrics::entryDx},
    {.number = 40, .offset = 114, .metricsMember = &GlyphMetrics::entryDy},
    {.number = 41, .offset = 118, .metricsMember = &GlyphMetrics::exitDx},
    {.number = 42, .offset = 122, .metricsMember = &GlyphMetrics::exitDy},
};

constexpr int kRecordSize = 126;
constexpr int kWordHeader = 8; // word count, then letter count

// Distinct, offset-tied values: a member stored at another offset shows up.
// Glyph ids stay ids that a glyph has, the code a UTF-16 code unit and the
// position class one of the five, which is all the loader takes.
int32_t IntValue(const Item& item)
{
    if (item.intMember == &Letters::m_glyph || item.intMember == &Letters::m_markGlyph
        || item.intMember == &Letters::m_code)
        return 1000 + item.offset;
    if (item.intMember == &Letters::m_positionClass)
        return PositionMedial;
    return -1000 * item.number - item.offset;
}

// The numbering the loader gives a letter: its place, not what was stored.
bool IsNumbering(const Item& item)
{
    return item.intMember == &Letters::m_indexInWord || item.intMember == &Letters::m_wordIndex;
}
float FloatValue(const Item& item) { return static_cast<float>(item.offset) + 0.25f; }
// Bools can only differ by pattern; the per-item test below checks each alone.
bool BoolValue(const Item& item) { return item.number % 2 == 0; }

void FillDistinct(Letters& letter)
{
    for (const Item& item : kItems) {
        if (item.intMember)
            letter.*item.intMember = IntValue(item);
        else if (item.floatMember)
            letter.*item.floatMember = FloatValue(item);
        else if (item.boolMember)
            letter.*item.boolMember = BoolValue(item);
        else
            letter.m_metrics.*item.metricsMember = FloatValue(item);
    }
    // Members the file does not store, all away from their defaults.
    letter.m_connectorForm = true;
    letter.m_afterKashida = true;
    letter.m_prevConnectorFree = false;
    letter.m_prevCenterX = 9.0f;
    letter.m_prevCenterY = 10.0f;
}

void PutUint32(Bytes& bytes, int at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// The expected file, built from the item table rather than from the code.
Bytes ExpectedFile(const Letters& letter)
{
    Bytes bytes(kWordHeader + kRecordSize, 0);
    PutUint32(bytes, 0, 1);
    PutUint32(bytes, 4, 1);
    for (const Item& item : kItems) {
        const int at = kWordHeader + item.offset;
        if (item.intMember)
            PutUint32(bytes, at, static_cast<uint32_t>(letter.*item.intMember));
        else if (item.floatMember)
            PutUint32(bytes, at, std::bit_cast<uint32_t>(letter.*item.floatMember));
        else if (item.boolMember)
            bytes[at] = letter.*item.boolMember ? 1 : 0;
        else
            PutUint32(bytes, at, std::bit_cast<uint32_t>(letter.m_metrics.*item.metricsMember));
    }
    return bytes;
}

Bytes StoreOneLetterWord(const Letters& letter)
{
    CArray<Word*, Word*> words;
    AddWord(words, 0);
    auto* copy = new Letters;
    CopyLetter(letter, *copy);
    words[0]->m_letters.Add(copy);
    Bytes bytes = StoredBytes(words);
    DestroyWords(words);
    return bytes;
}

// Loads a whole file; the test fails if the loader rejects it.
void Load(const Bytes& bytes, CMyDoc& doc)
{
    std::istringstream in(std::string(bytes.begin(), bytes.end()), std::ios::binary);
    CArchive ar(in);
    doc.Serialize(ar);
}

TEST(LetterRecord, TableCoversEveryByteOnce)
{
    std::vector<int> owner(kRecordSize, 0);
    for (const Item& item : kItems) {
        const int width = item.boolMember ? 1 : 4;
        for (int b = item.offset; b < item.offset + width; ++b) {
            ASSERT_LT(b, kRecordSize) << "item " << item.number;
            EXPECT_EQ(owner[b], 0) << "byte " << b << " claimed by items " << owner[b] << " and " << item.number;
            owner[b] = item.number;
        }
    }
    for (int b = 0; b < kRecordSize; ++b)
        EXPECT_NE(owner[b], 0) << "byte " << b << " belongs to no item";
}

TEST(LetterRecord, OneLetterWordIsTheExpected134Bytes)
{
    Letters letter;
    FillDistinct(letter);
    const Bytes stored = StoreOneLetterWord(letter);
    ASSERT_EQ(stored.size(), 134u);
    const Bytes expected = ExpectedFile(letter);
    for (std::size_t b = 0; b < expected.size(); ++b)
        EXPECT_EQ(stored[b], expected[b]) << "byte " << b;
}

TEST(LetterRecord, EachBoolItemOwnsItsByte)
{
    for (const Item& item : kItems) {
        if (!item.boolMember)
            continue;
        Letters letter;
        letter.*item.boolMember = true;
        const Bytes stored = StoreOneLetterWord(letter);
        EXPECT_EQ(stored, ExpectedFile(letter)) << "item " << item.number;
        EXPECT_EQ(stored[kWordHeader + item.offset], 1) << "item " << item.number;
    }
}

TEST(LetterRecord, ReadsBackEveryStoredMemberAndResetsTheOthers)
{
    Letters original;
    FillDistinct(original);
    CMyDoc doc;
    Load(StoreOneLetterWord(original), doc);
    ASSERT_EQ(doc.m_loadedWords.GetSize(), 1);
    ASSERT_EQ(doc.m_loadedWords[0]->m_letters.GetSize(), 1);
    const Letters& loaded = *doc.m_loadedWords[0]->m_letters[0];
    for (const Item& item : kItems) {
        if (IsNumbering(item))
            EXPECT_EQ(loaded.*item.intMember, 0) << "item " << item.number; // the first letter of the first word
        else if (item.intMember)
            EXPECT_EQ(loaded.*item.intMember, original.*item.intMember) << "item " << item.number;
        else if (item.floatMember)
            EXPECT_EQ(loaded.*item.floatMember, original.*item.floatMember) << "item " << item.number;
        else if (item.boolMember)
            EXPECT_EQ(loaded.*item.boolMember, original.*item.boolMember) << "item " << item.number;
        else
            EXPECT_EQ(loaded.m_metrics.*item.metricsMember, original.m_metrics.*item.metricsMember)
                << "item " << item.number;
    }
    EXPECT_FALSE(loaded.m_connectorForm);
    EXPECT_FALSE(loaded.m_afterKashida);
    EXPECT_TRUE(loaded.m_prevConnectorFree);
    EXPECT_EQ(doc.m_wordCount, 1);
    EXPECT_EQ(doc.m_loadedWords[0]->m_letterCount, 1);
}

TEST(LetterRecord, AnyNonZeroBoolByteLoadsTrueAndStoresAsOne)
{
    Letters letter; // every bool false
    Bytes bytes = StoreOneLetterWord(letter);
    const int deletedAt = kWordHeader + 94; // m_deleted
    bytes[deletedAt] = 2;
    CMyDoc doc;
    Load(bytes, doc);
    EXPECT_TRUE(doc.m_loadedWords[0]->m_letters[0]->m_deleted);
    const Bytes again = StoredBytes(doc.m_loadedWords);
    EXPECT_EQ(again[deletedAt], 1);
}

// Float items travel as raw bits: negative zero, a NaN with a payload and
// the deleted position survive a round trip unchanged.
TEST(LetterRecord, FloatsKeepTheirBits)
{
    Letters letter;
    letter.m_x = 100000.0f;
    letter.m_y = -0.0f;
    letter.m_reservedFloat2 = std::bit_cast<float>(0x7FC01234u);
    letter.m_metrics.exitDy = std::bit_cast<float>(0x00000001u); // denormal
    CMyDoc doc;
    Load(StoreOneLetterWord(letter), doc);
    const Letters& loaded = *doc.m_loadedWords[0]->m_letters[0];
    EXPECT_EQ(loaded.m_x, 100000.0f);
    EXPECT_EQ(std::bit_cast<uint32_t>(loaded.m_y), 0x80000000u);
    EXPECT_EQ(std::bit_cast<uint32_t>(loaded.m_reservedFloat2), 0x7FC01234u);
    EXPECT_EQ(std::bit_cast<uint32_t>(loaded.m_metrics.exitDy), 0x00000001u);
}

} // namespace
