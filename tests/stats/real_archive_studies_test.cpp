#include "stats/absences.h"
#include "stats/categories.h"
#include "stats/spia.h"
#include "stats/wheel_statistics.h"

#include "converted_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int kBari = WheelPosition(Wheel::BARI);

// 2025 of the edition of 21 August 2026, as the updater writes it: 208 draws. Every figure below was
// counted on the file's lines.
class StudiesOf2025 : public testing::Test {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        m_year = ConvertEdition(kEditionAugust21, "2025/", "2026/");
        ASSERT_EQ(m_year.drawCount, 208);
    }

    ConvertedArchive m_year;
};

// 27 on Bari from 11 July on, ten times with nine colpi after it: 81 followed in nine of them, 90 in
// five; the ambo 9-54 in five.
TEST_F(StudiesOf2025, SpiaOnBari) {
    const SpiaFigures figures = ComputeSpia(m_year.draws, m_year.drawCount, {kBari, 27, 0, 0, 9, 1});
    EXPECT_EQ(figures.events, 10);
    EXPECT_EQ(figures.inCorso, 0);
    EXPECT_EQ(figures.numbers[81 - 1], 9);
    EXPECT_EQ(figures.numbers[90 - 1], 5);
    EXPECT_EQ(*std::max_element(figures.numbers.begin(), figures.numbers.end()), 9);
    EXPECT_EQ(figures.pairs[static_cast<std::size_t>(PairIndex(9, 54))], 5);
}

// 27 on a city wheel in 96 of the year's draws, the next one alone counted: 28 came out in 55 of
// the next draws, 27 itself in 46; first on a city wheel 20 times, 53 following in 14.
TEST_F(StudiesOf2025, SpiaOnTutte) {
    const SpiaFigures any = ComputeSpia(m_year.draws, m_year.drawCount, {kTutte, 27, 0, 0, 1, 1});
    EXPECT_EQ(any.events, 96);
    EXPECT_EQ(any.inCorso, 0);
    EXPECT_EQ(any.numbers[28 - 1], 55);
    EXPECT_EQ(any.numbers[27 - 1], 46);
    const SpiaFigures first = ComputeSpia(m_year.draws, m_year.drawCount, {kTutte, 27, 0, 1, 1, 1});
    EXPECT_EQ(first.events, 20);
    EXPECT_EQ(first.numbers[53 - 1], 14);
    EXPECT_EQ(first.numbers[90 - 1], 9);
}

TEST_F(StudiesOf2025, Categories) {
    const CategoryStatistics statistics = ComputeCategoryStatistics(m_year.draws, m_year.drawCount);
    const auto figures = [&](std::size_t category, int wheel) { return statistics.Of(category, wheel); };
    // Cadenza 7 on Bari: out in 100 draws, the last 30/12, the longest wait 6, the mean 2.1.
    EXPECT_EQ(figures(7, kBari), (SortFigures{{0, 6, 100, m_year.IndexOfDate("30/12/2025"), 0}, 21}));
    EXPECT_EQ(figures(28, kBari), (SortFigures{{1, 13, 81, m_year.IndexOfDate("29/12/2025"), 0}, 26}));
    EXPECT_EQ(figures(29, kTutte), (SortFigures{{0, 3, 145, m_year.IndexOfDate("30/12/2025"), 0}, 14}));
}

// 90 on Bari over the whole edition: 7,365 of Bari's draws, 397 absences ended, the longest 83, none
// of 100 or more; 25 draws missing now.
TEST(StudiesOfTheWholeArchive, AbsencesOfNinetyOnBari) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive archive = ConvertEdition(kEditionAugust21);
    const std::vector<int> ninety = {90};
    const AbsenceHistory history = ComputeAbsences(archive.draws, archive.drawCount, 1, kBari, ninety);
    EXPECT_EQ(history.delays.size(), 7365U);
    EXPECT_EQ(history.closed.size(), 397U);
    EXPECT_EQ(*std::max_element(history.closed.begin(), history.closed.end()), 83);
    EXPECT_EQ(std::count(history.closed.begin(), history.closed.end(), 0), 13);
    EXPECT_EQ(std::count(history.closed.begin(), history.closed.end(), 17), 6);
    EXPECT_EQ(history.present, 25);
}

}  // namespace
