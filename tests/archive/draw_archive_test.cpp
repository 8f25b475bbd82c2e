#include "archive/draw_archive.h"

#include "row_name.h"

#include <gtest/gtest.h>

// Whether an archive read again still holds what was counted over the one before.
namespace {

using row_name::PrintTo;

// Draws 1 to `count`, draw k with k as Bari's first number.
DrawArchive Draws(int count) {
    DrawArchive draws;
    for (int index = 1; index <= count; ++index) {
        DrawRecord& record = draws.SlotForWriting(index);
        record.index = index;
        record.numbers[0][0] = index;
    }
    return draws;
}

struct ExtendsRow {
    const char* name;
    int beforeCount;
    int nowCount;
    int correctedDraw;  // a number of this draw of `now` put right; 0 for none
    bool extends;
};

const ExtendsRow kExtendsRows[] = {
    {"TheSameDraws", 5, 5, 0, true},
    {"DrawsAddedAfter", 5, 8, 0, true},
    {"ADrawFewer", 5, 4, 0, false},
    {"ADrawCountedPutRight", 5, 8, 3, false},
    {"ADrawAfterThoseCountedPutRight", 5, 8, 7, true},
    {"NothingCountedBefore", 0, 3, 0, false},
};

class Extends : public testing::TestWithParam<ExtendsRow> {};

TEST_P(Extends, HoldsEveryDrawBeforeAsItWas) {
    const ExtendsRow& row = GetParam();
    DrawArchive now = Draws(row.nowCount);
    if (row.correctedDraw > 0) now.SlotForWriting(row.correctedDraw).numbers[0][0] = 90;
    EXPECT_EQ(ExtendsArchive(now, Draws(row.beforeCount)), row.extends);
}

INSTANTIATE_TEST_SUITE_P(, Extends, testing::ValuesIn(kExtendsRows), RowName());

}  // namespace
