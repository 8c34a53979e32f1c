// The archive's primitives: byte layout, raw float bits, the bool rule, and
// reads past the end.
#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <bit>
#include <sstream>
#include <string>

namespace {

// Runs the given writer on an archive that stores into an in-memory binary stream and returns the
// bytes the stream holds; the capture-free lambdas below convert to this function pointer.
std::string Stored(void (*write)(CArchive&))
{
    std::ostringstream out(std::ios::binary);
    CArchive ar(out);
    write(ar);
    return out.str();
}

TEST(CArchive, PrimitivesAreLittleEndianAndPacked)
{
    const std::string bytes = Stored([](CArchive& ar) {
        ar << int32_t{-2} << 1.0f << true << false << int32_t{0x01020304};
    });
    // Each value is written low byte first with no padding: -2 is FE FF FF FF, 1.0f is 0x3F800000,
    // each bool takes one byte (01, 00), and 0x01020304 becomes 04 03 02 01, for 4+4+1+1+4 = 14
    // bytes; the explicit length is needed because the literal holds zero bytes.
    EXPECT_EQ(bytes, std::string("\xFE\xFF\xFF\xFF"
                                 "\x00\x00\x80\x3F"
                                 "\x01\x00"
                                 "\x04\x03\x02\x01",
                                 14));
}

TEST(CArchive, LoadsWhatItStores)
{
    const std::string bytes = Stored([](CArchive& ar) {
        // Values that a comparison of floats cannot check: NaN never equals itself and -0.0f
        // equals 0.0f, so both are compared below by their bits.
        ar << int32_t{INT32_MIN} << std::bit_cast<float>(0x7FA00001u) << -0.0f << true;
    });
    std::istringstream in(bytes, std::ios::binary);
    CArchive ar(in);
    int32_t i = 0;
    float nan = 0, zero = 0;
    bool flag = false;
    ar >> i >> nan >> zero >> flag;
    EXPECT_EQ(i, INT32_MIN);
    EXPECT_EQ(std::bit_cast<uint32_t>(nan), 0x7FA00001u); // a signalling NaN keeps its bits
    EXPECT_EQ(std::bit_cast<uint32_t>(zero), 0x80000000u);
    EXPECT_TRUE(flag);
    // Reading exactly what was stored leaves nothing behind.
    EXPECT_TRUE(ar.IsAtEnd());
}

TEST(CArchive, AnyNonZeroByteIsTrue)
{
    // 0x80 and 0xFF are negative as char, hence the cast to unsigned char for the failure message.
    for (const char byte : {'\x01', '\x02', '\x80', '\xFF'}) {
        std::istringstream in(std::string(1, byte), std::ios::binary);
        CArchive ar(in);
        bool value = false;
        ar >> value;
        EXPECT_TRUE(value) << int(static_cast<unsigned char>(byte));
    }
}

TEST(CArchive, ReadingPastTheEndThrows)
{
    // One int32 holding 1, then two spare bytes.
    std::istringstream in(std::string("\x01\x00\x00\x00\x05\x06", 6), std::ios::binary);
    CArchive ar(in);
    int32_t value = 0;
    ar >> value;
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(ar.IsAtEnd());
    EXPECT_THROW(ar >> value, CArchiveException); // two bytes left of four
    bool flag = false;
    // Two bytes remained before the failed read, yet a one-byte read after it also throws.
    EXPECT_THROW(ar >> flag, CArchiveException);
}

// After a failed read, the loader looks at the file's first bytes again.
TEST(CArchive, SourceStartRereadsTheFirstBytesAndKeepsThePosition)
{
    std::istringstream in(std::string("\x01\x00\x00\x00\x05\x06", 6), std::ios::binary);
    CArchive ar(in);
    int32_t value = 0;
    ar >> value;
    // SourceStart counts from the stream's first byte, not from the read position, which is 4
    // here.
    EXPECT_EQ(ar.SourceStart(2), std::string("\x01\x00", 2));
    EXPECT_EQ(ar.SourceStart(100), std::string("\x01\x00\x00\x00\x05\x06", 6)); // fewer when shorter
    bool flag = false;
    // The fifth byte is 0x05, which is non-zero and so reads as true.
    ar >> flag; // the position was kept: the fifth byte
    EXPECT_TRUE(flag);
    // One byte remains, too few for an int32.
    EXPECT_THROW(ar >> value, CArchiveException);
    EXPECT_EQ(ar.SourceStart(1), std::string("\x01", 1)); // also after the failed read
}

TEST(CArchive, WrongDirectionThrows)
{
    // The direction comes from the kind of stream passed in, and each operator checks it.
    std::ostringstream out;
    CArchive storing(out);
    EXPECT_TRUE(storing.IsStoring());
    int32_t value = 0;
    EXPECT_THROW(storing >> value, CArchiveException);
    std::istringstream in;
    CArchive loading(in);
    EXPECT_THROW(loading << value, CArchiveException);
}

} // namespace
