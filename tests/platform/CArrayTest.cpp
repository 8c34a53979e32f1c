#include "platform/core/CArray.h"

#include <gtest/gtest.h>

TEST(CArray, OutOfRangeIndexThrowsAndChangesNothing)
{
    CArray<int, int> array;
    array.Add(10);
    array.Add(20);

    for (int bad : {-1, 2, 1000}) {
        EXPECT_THROW(array.GetAt(bad), CInvalidArgException) << bad;
        EXPECT_THROW(array[bad] = 99, CInvalidArgException) << bad;
        EXPECT_THROW(array.RemoveAt(bad), CInvalidArgException) << bad;
    }
    EXPECT_THROW(array.RemoveAt(1, 2), CInvalidArgException);

    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array[0], 10);
    EXPECT_EQ(array[1], 20);
}

TEST(CArray, EmptyArrayRejectsIndexZero)
{
    CArray<int, int> array;
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.GetUpperBound(), -1);
    EXPECT_THROW(array.GetAt(0), CInvalidArgException);
}

TEST(CArray, RemoveKeepsOrder)
{
    CArray<int, int> array;
    for (int value : {1, 2, 3, 4, 5})
        array.Add(value);
    array.RemoveAt(0);
    array.RemoveAt(1, 2);
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array[0], 2);
    EXPECT_EQ(array[1], 5);
}

// Room reserved a little beyond the size, again and again, as typing one word
// after another does, must not move the elements every time: each growth at
// least doubles the room.
TEST(CArray, ReservingALittleMoreEachTimeMovesTheElementsRarely)
{
    CArray<int, int> array;
    array.Reserve(1000);
    int moves = 0;
    for (int i = 0; i < 4000; ++i) {
        array.Add(i);
        const int* first = &array[0];
        array.Reserve(array.GetSize() + 4);
        moves += &array[0] != first;
    }
    EXPECT_LE(moves, 3); // 1000 -> 2000 -> 4000 -> 8000
    EXPECT_EQ(array[3999], 3999);
}
