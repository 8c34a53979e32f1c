#include "platform/core/HugePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// A buffer is whole huge pages on a huge-page boundary, every byte of it
// writable; a moved buffer hands its pages over and keeps none.
TEST(HugePageBuffer, WholeAlignedPagesThatMoveOnce)
{
    HugePageBuffer buffer(kHugePageBytes + 1);
    ASSERT_NE(buffer.Data(), nullptr);
    EXPECT_EQ(buffer.Capacity(), 2 * kHugePageBytes);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.Data()) % kHugePageBytes, 0u);
    std::memset(buffer.Data(), 0x5A, buffer.Capacity());

    HugePageBuffer moved(std::move(buffer));
    EXPECT_EQ(buffer.Data(), nullptr);
    EXPECT_EQ(buffer.Capacity(), 0u);
    EXPECT_EQ(moved.Data()[kHugePageBytes], 0x5A);

    HugePageBuffer none(0);
    EXPECT_EQ(none.Data(), nullptr);
    moved = std::move(none); // the pages go back here
    EXPECT_EQ(moved.Data(), nullptr);
}

} // namespace
