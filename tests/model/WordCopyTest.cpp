#include "model/Word.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace {

// Gives every member of the letter a distinct value, seeded by n.
void FillDistinct(Letters& l, int n)
{
    l.m_connectorForm = true;
    l.m_afterKashida = true;
    l.m_prevConnectorFree = false;
    l.m_code = 0x0628 + n;
    l.m_glyph = 700 + n;
    l.m_reservedInt1 = 11 + n;
    l.m_composedChangeable = true;
    l.m_positionClass = PositionMedial;
    l.m_reservedFlag1 = true;
    l.m_secondaryChangeable = true;
    l.m_indexInWord = n;
    l.m_wordIndex = 5;
    l.m_x = 1.5f + n;
    l.m_y = 2.5f + n;
    l.m_wordWidth = 3.5f;
    l.m_reservedFloat1 = 4.5f;
    l.m_gap = 6 + n;
    l.m_reservedFloat2 = 7.5f;
    l.m_reservedFloat3 = 8.5f;
    l.m_reservedFloat4 = 9.5f;
    l.m_prevCenterX = 10.5f;
    l.m_prevCenterY = 11.5f;
    l.m_markHidden = true;
    l.m_markKind = 3;
    l.m_hasMark = true;
    l.m_markGlyph = 1793;
    l.m_markX = 12.5f;
    l.m_markY = 13.5f;
    l.m_markSize = 0.05f;
    l.m_markSelected = true;
    l.m_size = 0.06f;
    l.m_selected = true;
    l.m_reservedInt2 = 14;
    l.m_reservedFlag2 = true;
    l.m_reservedInt3 = 15;
    l.m_kashidaJoin = true;
    l.m_changeable = true;
    l.m_reservedFlag3 = true;
    l.m_deleted = n == 1;
    l.m_locked = true;
    l.m_markDeleted = true;
    l.m_metrics = {16.5f, 17.5f, -18.5f, -19.5f, 20.5f, 21.5f};
    l.m_savedMetrics = {99, 99, 99, 99, 99, 99};
}

void ExpectSameExceptSavedMetrics(const Letters& a, const Letters& b)
{
    // Every member but m_savedMetrics, compared through a copy made by hand
    // so that a member missing from CopyLetter shows up as a difference.
    EXPECT_EQ(a.m_connectorForm, b.m_connectorForm);
    EXPECT_EQ(a.m_afterKashida, b.m_afterKashida);
    EXPECT_EQ(a.m_prevConnectorFree, b.m_prevConnectorFree);
    EXPECT_EQ(a.m_code, b.m_code);
    EXPECT_EQ(a.m_glyph, b.m_glyph);
    EXPECT_EQ(a.m_reservedInt1, b.m_reservedInt1);
    EXPECT_EQ(a.m_composedChangeable, b.m_composedChangeable);
    EXPECT_EQ(a.m_positionClass, b.m_positionClass);
    EXPECT_EQ(a.m_reservedFlag1, b.m_reservedFlag1);
    EXPECT_EQ(a.m_secondaryChangeable, b.m_secondaryChangeable);
    EXPECT_EQ(a.m_indexInWord, b.m_indexInWord);
    EXPECT_EQ(a.m_wordIndex, b.m_wordIndex);
    EXPECT_EQ(a.m_x, b.m_x);
    EXPECT_EQ(a.m_y, b.m_y);
    EXPECT_EQ(a.m_wordWidth, b.m_wordWidth);
    EXPECT_EQ(a.m_reservedFloat1, b.m_reservedFloat1);
    EXPECT_EQ(a.m_gap, b.m_gap);
    EXPECT_EQ(a.m_reservedFloat2, b.m_reservedFloat2);
    EXPECT_EQ(a.m_reservedFloat3, b.m_reservedFloat3);
    EXPECT_EQ(a.m_reservedFloat4, b.m_reservedFloat4);
    EXPECT_EQ(a.m_prevCenterX, b.m_prevCenterX);
    EXPECT_EQ(a.m_prevCenterY, b.m_prevCenterY);
    EXPECT_EQ(a.m_markHidden, b.m_markHidden);
    EXPECT_EQ(a.m_markKind, b.m_markKind);
    EXPECT_EQ(a.m_hasMark, b.m_hasMark);
    EXPECT_EQ(a.m_markGlyph, b.m_markGlyph);
    EXPECT_EQ(a.m_markX, b.m_markX);
    EXPECT_EQ(a.m_markY, b.m_markY);
    EXPECT_EQ(a.m_markSize, b.m_markSize);
    EXPECT_EQ(a.m_markSelected, b.m_markSelected);
    EXPECT_EQ(a.m_size, b.m_size);
    EXPECT_EQ(a.m_selected, b.m_selected);
    EXPECT_EQ(a.m_reservedInt2, b.m_reservedInt2);
    EXPECT_EQ(a.m_reservedFlag2, b.m_reservedFlag2);
    EXPECT_EQ(a.m_reservedInt3, b.m_reservedInt3);
    EXPECT_EQ(a.m_kashidaJoin, b.m_kashidaJoin);
    EXPECT_EQ(a.m_changeable, b.m_changeable);
    EXPECT_EQ(a.m_reservedFlag3, b.m_reservedFlag3);
    EXPECT_EQ(a.m_deleted, b.m_deleted);
    EXPECT_EQ(a.m_locked, b.m_locked);
    EXPECT_EQ(a.m_markDeleted, b.m_markDeleted);
    EXPECT_EQ(a.m_metrics, b.m_metrics);
}

std::unique_ptr<Word> MakeWord(int letters)
{
    auto word = std::make_unique<Word>();
    for (int n = 0; n < letters; ++n) {
        auto* letter = new Letters;
        FillDistinct(*letter, n);
        word->m_letters.Add(letter);
    }
    word->m_letterCount = 42;
    return word;
}

} // namespace

TEST(Letters, ConstructorDefaults)
{
    const Letters l;
    EXPECT_EQ(l.m_glyph, GlyphIdNone);
    EXPECT_EQ(l.m_markGlyph, GlyphIdNone);
    EXPECT_EQ(l.m_indexInWord, -1);
    EXPECT_EQ(l.m_wordIndex, -1);
    EXPECT_TRUE(l.m_prevConnectorFree);
    EXPECT_EQ(l.m_positionClass, PositionNone);
    // Reserved members start at zero.
    EXPECT_EQ(l.m_reservedInt1, 0);
    EXPECT_EQ(l.m_reservedInt2, 0);
    EXPECT_FALSE(l.m_reservedFlag2);
    EXPECT_EQ(l.m_metrics, GlyphMetrics{});
}

TEST(WordCopy, CopiesEveryMemberButSavedMetricsAndLetterCount)
{
    const auto source = MakeWord(3); // the middle letter is deleted
    const std::unique_ptr<Word> copy(CopyWord(*source));

    ASSERT_EQ(copy->m_letters.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        const Letters& a = *source->m_letters[i];
        const Letters& b = *copy->m_letters[i];
        EXPECT_NE(&a, &b);
        ExpectSameExceptSavedMetrics(a, b);
        EXPECT_EQ(b.m_savedMetrics, GlyphMetrics{});
    }
    EXPECT_TRUE(copy->m_letters[1]->m_deleted);
    EXPECT_NE(copy->m_letterCount, 42);
}

TEST(WordCopy, CopyAndSourceAreIndependentBothWays)
{
    auto source = MakeWord(2);
    std::unique_ptr<Word> copy(CopyWord(*source));

    copy->m_letters[0]->m_x = -1;
    EXPECT_EQ(source->m_letters[0]->m_x, 1.5f);
    source->m_letters[1]->m_glyph = 5;
    EXPECT_EQ(copy->m_letters[1]->m_glyph, 701);

    // Each survives the destruction of the other (the sanitizer build
    // turns a shared letter into a use-after-free here).
    source.reset();
    EXPECT_EQ(copy->m_letters[1]->m_code, 0x0629);
    std::unique_ptr<Word> second(CopyWord(*copy));
    copy.reset();
    EXPECT_EQ(second->m_letters[0]->m_code, 0x0628);
}

TEST(WordCopy, EmptyWordCopiesToEmptyWord)
{
    const Word empty;
    const std::unique_ptr<Word> copy(CopyWord(empty));
    EXPECT_TRUE(copy->m_letters.IsEmpty());
}

// SameLetter decides whether an undo record may share a word instead of
// copying it: any member a copy carries must count, the archive mirror must
// not, and floats count by their bits so that a shared word restores the
// exact values. SameWordApartFromSelection decides whether an edit changed
// anything: the same, but the two selection flags do not count.
TEST(WordCopy, SameLetterSeesEveryCopiedChangeAndOnlyThose)
{
    Letters source;
    FillDistinct(source, 1);
    source.m_wordWidth = 0.0f;
    struct Case {
        const char* name;
        void (*change)(Letters&);
        bool same;
        bool sameContent;
    };
    const Case cases[] = {
        {"nothing", [](Letters&) {}, true, true},
        {"archive mirror only", [](Letters& l) { l.m_savedMetrics.width = -3; }, true, true},
        {"first member", [](Letters& l) { l.m_connectorForm = false; }, false, false},
        {"selection", [](Letters& l) { l.m_selected = !l.m_selected; }, false, true},
        {"mark selection", [](Letters& l) { l.m_markSelected = !l.m_markSelected; }, false, true},
        {"lock, next to the selection", [](Letters& l) { l.m_locked = !l.m_locked; }, false, false},
        {"position", [](Letters& l) { l.m_x += 1; }, false, false},
        {"re-lay scratch, not stored", [](Letters& l) { l.m_prevCenterY = 0; }, false, false},
        {"last metric", [](Letters& l) { l.m_metrics.exitDy = 0; }, false, false},
        {"-0 for +0", [](Letters& l) { l.m_wordWidth = -0.0f; }, false, false},
    };
    for (const Case& c : cases) {
        Word copy;
        copy.m_letters.Add(new Letters);
        CopyLetter(source, *copy.m_letters[0]);
        Word changed;
        changed.m_letters.Add(new Letters);
        CopyLetter(source, *changed.m_letters[0]);
        c.change(*changed.m_letters[0]);
        EXPECT_EQ(SameLetter(*copy.m_letters[0], *changed.m_letters[0]), c.same) << c.name;
        EXPECT_EQ(SameWord(copy, changed), c.same) << c.name;
        EXPECT_EQ(SameWordApartFromSelection(copy, changed), c.sameContent) << c.name;
    }

    Letters nan;
    nan.m_x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(SameLetter(nan, nan)); // the same bits, though NaN != NaN
}

// Letters made one by one may differ in their padding bytes; then the member
// walk decides, and it too must pass over the selection flags, and only them.
TEST(WordCopy, SameWordApartFromSelectionWalksTheMembersOfLettersWithOtherPadding)
{
    alignas(Letters) unsigned char zeros[sizeof(Letters)];
    alignas(Letters) unsigned char ones[sizeof(Letters)];
    std::memset(zeros, 0x00, sizeof zeros);
    std::memset(ones, 0xFF, sizeof ones);
    Letters* a = ::new (static_cast<void*>(zeros)) Letters;
    Letters* b = ::new (static_cast<void*>(ones)) Letters;
    FillDistinct(*a, 1);
    FillDistinct(*b, 1);
    Word first;
    Word second;
    first.m_letters.Add(a);
    second.m_letters.Add(b);

    EXPECT_TRUE(SameWord(first, second));
    b->m_selected = !a->m_selected;
    b->m_markSelected = !a->m_markSelected;
    EXPECT_FALSE(SameWord(first, second));
    EXPECT_TRUE(SameWordApartFromSelection(first, second));
    b->m_markDeleted = !a->m_markDeleted;
    EXPECT_FALSE(SameWordApartFromSelection(first, second));

    // The words do not own letters made in place.
    first.m_letters.RemoveAll();
    second.m_letters.RemoveAll();
    a->~Letters();
    b->~Letters();
}

TEST(WordCopy, SameWordComparesLetterCountAndEveryLetter)
{
    const auto source = MakeWord(3);
    const std::unique_ptr<Word> copy(CopyWord(*source));
    EXPECT_TRUE(SameWord(*source, *copy));
    copy->m_letters[2]->m_locked = false;
    EXPECT_FALSE(SameWord(*source, *copy));
    const auto shorter = MakeWord(2);
    EXPECT_FALSE(SameWord(*source, *shorter));
    EXPECT_FALSE(SameWord(*shorter, *source));
    EXPECT_FALSE(SameWordApartFromSelection(*source, *shorter));
    EXPECT_FALSE(SameWordApartFromSelection(*shorter, *source));
}

// A word made with its letters in one block may still receive letters one by
// one; it deletes those and only those (the sanitizer build reports a double
// or missing free here).
TEST(WordCopy, BlockLettersAndAddedLettersAreBothOwned)
{
    auto word = std::make_unique<Word>(2);
    ASSERT_EQ(word->m_letters.GetSize(), 2);
    EXPECT_EQ(word->m_letters[0]->m_glyph, GlyphIdNone); // member defaults
    EXPECT_TRUE(word->m_letters[1]->m_prevConnectorFree);
    auto* added = new Letters;
    added->m_code = 0x0628;
    word->m_letters.Add(added);
    const std::unique_ptr<Word> copy(CopyWord(*word));
    EXPECT_TRUE(SameWord(*word, *copy));
    word.reset();
    EXPECT_EQ(copy->m_letters[2]->m_code, 0x0628);
}

// Every byte of every member reaches the copy, so a member added to Letters
// and forgotten in CopyLetter fails here without this test naming it. The
// padding is cleared in both letters, so only member bytes can differ.
TEST(CopyLetter, CopiesEveryMemberByteButTheArchiveMirror)
{
#if defined(__has_builtin) && __has_builtin(__builtin_clear_padding)
    Letters source;
    Letters target;
    // Byte 1 keeps every bool valid and gives every number a value of its
    // own; the part of CObject (its table pointer) is left alone.
    auto* sourceBytes = reinterpret_cast<unsigned char*>(&source);
    auto* targetBytes = reinterpret_cast<unsigned char*>(&target);
    std::memset(sourceBytes + sizeof(CObject), 1, sizeof(Letters) - sizeof(CObject));
    std::memset(targetBytes + sizeof(CObject), 0, sizeof(Letters) - sizeof(CObject));
    __builtin_clear_padding(&source);
    __builtin_clear_padding(&target);

    CopyLetter(source, target);
    source.m_savedMetrics = target.m_savedMetrics;
    for (std::size_t i = sizeof(CObject); i < sizeof(Letters); ++i)
        EXPECT_EQ(targetBytes[i], sourceBytes[i]) << "byte " << i << " of Letters was not copied";
#else
    GTEST_SKIP() << "the compiler cannot clear padding";
#endif
}
