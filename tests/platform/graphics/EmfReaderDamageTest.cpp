// Damaged, cut and garbage files give no drawing and a reason, never a read
// outside the bytes (the sanitizer build checks that) or an endless loop.
#include "platform/graphics/EmfReader.h"
#include "tests/platform/graphics/EmfTestFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>

namespace {

std::vector<std::byte> ValidFile()
{
    EmfTestFile file(40, 40);
    file.SolidBrush(1, 0xFF0000).Transform(emf::SetWorldTransform, {1, 0, 0, 1, 2, 2});
    file.FilledPath({{4, 4}, {36, 4}, {36, 36}});
    file.PolyPoly(emf::PolyPolygon16, {{{4, 4}, {36, 4}, {36, 36}}, {{8, 8}, {9, 9}, {8, 9}}});
    return file.Bytes();
}

void Put32(std::vector<std::byte>& bytes, std::size_t offset, std::uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, 4);
}

TEST(EmfReaderDamage, ValidFileReads)
{
    const EmfReadResult result = ReadEmf(ValidFile());
    ASSERT_TRUE(result.drawing) << result.error;
    EXPECT_EQ(result.drawing->shapes.size(), 2u);
}

TEST(EmfReaderDamage, EveryCutShortFileFails)
{
    const std::vector<std::byte> whole = ValidFile();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const EmfReadResult result = ReadEmf(std::span(whole).first(length));
        EXPECT_FALSE(result.drawing) << "cut at " << length;
        EXPECT_FALSE(result.error.empty());
    }
}

struct Damage {
    std::string name;
    std::function<void(std::vector<std::byte>&)> apply;
};

// Offsets in ValidFile(): the header is 88 bytes, then the brush record (24),
// the select (12) and the world transform (32).
constexpr std::size_t kFirstRecord = 88;
constexpr std::size_t kTransform = 88 + 24 + 12;

const Damage kDamages[] = {
    {"WrongSignature", [](auto& b) { Put32(b, 40, 0x464D4521); }},
    {"FirstRecordNotAHeader", [](auto& b) { Put32(b, 0, 2); }},
    {"HeaderTooShortForItsFields", [](auto& b) { Put32(b, 4, 80); }},
    {"ReferenceDeviceWithoutSize", [](auto& b) { Put32(b, 72, 0); }},
    {"ReferenceDeviceWithoutMillimetres", [](auto& b) { Put32(b, 84, 0); }},
    {"EmptyFrameAndBounds", [](auto& b) { Put32(b, 16, 0xFFFFFFFF); Put32(b, 32, 0); }},
    // A record size of zero would never advance.
    {"RecordSizeZero", [](auto& b) { Put32(b, kFirstRecord + 4, 0); }},
    {"RecordSizeBelowItsPrefix", [](auto& b) { Put32(b, kFirstRecord + 4, 4); }},
    {"RecordSizePastTheFile", [](auto& b) { Put32(b, kFirstRecord + 4, 0x7FFFFFF0); }},
    {"RecordTooShortForItsFields", [](auto& b) { Put32(b, kFirstRecord + 4, 12); }},
    {"TransformNotANumber", [](auto& b) { Put32(b, kTransform + 8, 0x7FC00000); }},
    {"TransformInfinite", [](auto& b) { Put32(b, kTransform + 8, 0x7F800000); }},
    // A huge but finite scale throws every point out of range.
    {"TransformOutOfRange", [](auto& b) { Put32(b, kTransform + 8, 0x7F000000); }},
    {"PointCountPastTheRecord",
     [](auto& b) {
         const std::size_t polyPolygon = b.size() - 20 - (8 + 16 + 8 + 8 + 6 * 4);
         Put32(b, polyPolygon + 24 + 4, 0x40000003); // the total point count
         Put32(b, polyPolygon + 24 + 8, 0x40000000); // the first figure's, still adding up
     }},
    {"FigureCountsDoNotAddUp",
     [](auto& b) {
         const std::size_t polyPolygon = b.size() - 20 - (8 + 16 + 8 + 8 + 6 * 4);
         Put32(b, polyPolygon + 24 + 8, 2); // the first figure's count
     }},
    {"FigureCountPastTheRecord",
     [](auto& b) {
         const std::size_t polyPolygon = b.size() - 20 - (8 + 16 + 8 + 8 + 6 * 4);
         Put32(b, polyPolygon + 24, 0xFFFFFFFF);
     }},
    {"NoEndOfFileRecord", [](auto& b) { Put32(b, b.size() - 20, 70); }},
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class EmfReaderDamaged : public testing::TestWithParam<Damage> {};

TEST_P(EmfReaderDamaged, GivesNoDrawing)
{
    std::vector<std::byte> bytes = ValidFile();
    GetParam().apply(bytes);
    const EmfReadResult result = ReadEmf(bytes);
    EXPECT_FALSE(result.drawing);
    EXPECT_FALSE(result.error.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EmfReaderDamaged, testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

TEST(EmfReaderDamage, GarbageFails)
{
    std::mt19937 random(7);
    for (const std::size_t length : {0, 1, 7, 8, 88, 89, 1000, 65536}) {
        std::vector<std::byte> bytes(length);
        for (std::byte& b : bytes)
            b = std::byte(random());
        EXPECT_FALSE(ReadEmf(bytes).drawing) << length << " random bytes";
    }
}

TEST(EmfReaderDamage, GarbageRecordsAfterAValidHeaderNeverReadOutside)
{
    // Random records of plausible types and sizes behind a good header: each
    // file either reads or fails; the sanitizer build watches the reads.
    const std::vector<std::byte> valid = ValidFile();
    std::mt19937 random(11);
    for (int round = 0; round < 500; ++round) {
        std::vector<std::byte> bytes(valid.begin(), valid.begin() + kFirstRecord);
        const int records = int(random() % 20);
        for (int r = 0; r < records; ++r) {
            const std::uint32_t words = 2 + random() % 12;
            const std::size_t at = bytes.size();
            bytes.resize(at + 4 * words);
            for (std::uint32_t w = 0; w < words; ++w)
                Put32(bytes, at + 4 * w, random() % 3 == 0 ? random() : random() % 64);
            Put32(bytes, at, 1 + random() % 100);
            Put32(bytes, at + 4, 4 * words);
        }
        bytes.insert(bytes.end(), valid.end() - 20, valid.end());
        const EmfReadResult result = ReadEmf(bytes);
        EXPECT_TRUE(result.drawing || !result.error.empty());
    }
}

} // namespace
