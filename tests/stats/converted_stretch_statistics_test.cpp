#include "stats/group_statistics.h"
#include "stats/wheel_statistics.h"

#include "converted_archive.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// July and August 2026 of the edition of 21 August, as the updater writes them: 30 draws, the
// numbers of each wheel in the order drawn. Every figure below was counted on the file's lines.
class ConvertedStretchStatistics : public testing::Test {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        m_stretch = ConvertEdition(kEditionAugust21, "2026/07/");
        ASSERT_EQ(m_stretch.drawCount, 30);
        m_all = ComputeWheelStatistics(m_stretch.draws, m_stretch.drawCount);
    }

    int Draw(const char* date) const { return m_stretch.IndexOfDate(date); }

    ConvertedArchive m_stretch;
    AllWheelStatistics m_all;
};

// 44 on the city wheels: 07/07, 07/09, 07/11, 07/18, 07/23, 07/24, 07/25, 08/01, 08/06, 08/07,
// 08/17 (Cagliari; the Nazionale too, which Tutte leaves out) and 08/18 (Roma and Venezia): 12
// draws, 13 appearances; the longest absence the four draws from 08/08 to 08/14.
TEST_F(ConvertedStretchStatistics, ANumberOnTutte) {
    EXPECT_EQ(m_all[kTutte].wheelDraws, 30);
    EXPECT_EQ(m_all[kTutte].Number(44), (Figures{2, 4, 12, Draw("18/08/2026"), 13}));
    EXPECT_EQ(LastAppearanceDate(m_stretch.draws, m_all[kTutte].Number(44)), "18/08/2026");
}

// Bari's 78, drawn second on 21/07 and 08/08, third on 02/07 and 07/07, fourth on 14/07 and 24/07.
TEST_F(ConvertedStretchStatistics, ANumberByPositionOnBari) {
    const WheelStatistics& bari = m_all[static_cast<std::size_t>(WheelPosition(Wheel::BARI))];
    EXPECT_EQ(bari.Position(2, 78), (Figures{7, 11, 2, Draw("08/08/2026"), 0}));
    EXPECT_EQ(bari.Position(3, 78), (Figures{26, 26, 2, Draw("07/07/2026"), 0}));
    EXPECT_EQ(bari.Position(4, 78), (Figures{16, 16, 2, Draw("24/07/2026"), 0}));
    EXPECT_EQ(bari.Position(1, 78), (Figures{30, 30, 0, 0, 0}));
    EXPECT_EQ(bari.Number(78).frequency, 6);
}

// 89 drawn first on a city wheel: Cagliari 07/03, Genova 07/18 and 07/23, Firenze 07/25, Firenze and
// Milano 07/28, Roma 08/01; the Nazionale's 89 of 08/21 is second, and out of Tutte anyway.
TEST_F(ConvertedStretchStatistics, APositionOnTutte) {
    EXPECT_EQ(m_all[kTutte].Position(1, 89), (Figures{11, 11, 6, Draw("01/08/2026"), 7}));
}

// The group 1, 78, 88: two of them on one city wheel on 07/02 (Bari, all three), 07/16 (Bari), 07/28
// (Cagliari), 08/04 (Milano), 08/06 (Firenze) and 08/13 (Cagliari); waits 8, 7, 4, 1, 4: 4.8.
TEST_F(ConvertedStretchStatistics, AGroupOnTutteAndOnBari) {
    const std::array<int, 3> group = {1, 78, 88};
    const GroupStatistics statistics = ComputeGroupStatistics(m_stretch.draws, m_stretch.drawCount, group);
    EXPECT_EQ(statistics.Of(kTutte, 2), (SortFigures{{5, 7, 6, Draw("13/08/2026"), 6}, 48}));
    EXPECT_EQ(statistics.Of(kTutte, 3), (SortFigures{{29, 29, 1, Draw("02/07/2026"), 1}, -1}));
    // On Bari one of them comes out in 13 of its draws, from 07/02 to 08/08: 22 / 12 = 1.83.
    const int bari = WheelPosition(Wheel::BARI);
    EXPECT_EQ(statistics.Of(bari, 1), (SortFigures{{7, 7, 13, Draw("08/08/2026"), 0}, 18}));
    EXPECT_EQ(statistics.Of(bari, 2), (SortFigures{{21, 21, 2, Draw("16/07/2026"), 0}, 80}));
}

}  // namespace
