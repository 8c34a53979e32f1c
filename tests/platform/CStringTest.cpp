/*
 * Tests CString's conversion between UTF-8 and 16-bit code units, and its substring search.
 */
#include "platform/core/CString.h"

#include <gtest/gtest.h>

TEST(CString, Utf8RoundTripKeepsCodeUnits)
{
    // Persian text, a character outside the BMP (two code units), ASCII.
    const std::string utf8 = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xF0\x9F\x98\x80 ab";
    const CString text = CString::FromUtf8(utf8);
    // Four letters of two UTF-8 bytes each give one unit apiece, and U+1F600 gives the pair D83D
    // DE00, so 4+1+2+1+2 = 10.
    EXPECT_EQ(text.GetLength(), 4 + 1 + 2 + 1 + 2);
    EXPECT_EQ(text[0], 0x0633);
    EXPECT_EQ(text[5], 0xD83D);
    EXPECT_EQ(text[6], 0xDE00);
    EXPECT_EQ(text.ToUtf8(), utf8);
}

TEST(CString, MalformedUtf8BecomesReplacementCharacters)
{
    // The literal is split so that 'b' is not read as part of the \xC3 escape; the lead byte C3
    // without its continuation becomes one U+FFFD.
    const CString text = CString::FromUtf8("a\xC3" "b\xFF");
    ASSERT_EQ(text.GetLength(), 4);
    EXPECT_EQ(text[1], 0xFFFD);
    EXPECT_EQ(text[2], u'b');
    EXPECT_EQ(text[3], 0xFFFD);
}

TEST(CString, Find)
{
    const CString path(u"/home/a.kvel/b");
    EXPECT_EQ(path.Find(u".kvel"), 7);
    EXPECT_EQ(path.Find(u".kvel", 8), -1);
    EXPECT_EQ(path.Find(u".png"), -1);
    // An empty needle with a start past the end finds nothing.
    EXPECT_EQ(path.Find(u"", 99), -1);
}
