#include "stats/wheel_statistics.h"

#include "shared_data.h"

#include "archive/history_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// The official archive of 21 August 2026. Every figure below was counted on the file's own lines
// (the wheel's lines up to the draw, the lines after the last appearance).
class RealArchiveStatistics : public testing::Test {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        std::ifstream file(SharedDataFile(kEditionAugust21), std::ios::binary);
        ASSERT_TRUE(file) << "missing " << kEditionAugust21;
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        m_count = ParseHistory(m_archive, bytes);
    }

    int IndexOfDate(std::string_view date) const {
        for (int index = 1; index <= m_count; ++index) {
            if (m_archive[index].Date() == date) return index;
        }
        return 0;
    }

    DrawArchive m_archive;
    int m_count = 0;
};

TEST_F(RealArchiveStatistics, BariAndNazionaleOnTheLastDraw) {
    const AllWheelStatistics all = ComputeWheelStatistics(m_archive, m_count);
    const WheelStatistics& bari = all[static_cast<std::size_t>(WheelPosition(Wheel::BARI))];
    EXPECT_EQ(bari.wheelDraws, 7365);
    // 67 is Bari's longest-missing number: last out 2025/11/28, 152 Bari draws after it.
    EXPECT_EQ(bari.Number(67), (Figures{152, 152, 395, IndexOfDate("2025/11/28")}));
    EXPECT_EQ(bari.Number(21), (Figures{77, 201, 370, IndexOfDate("2026/04/09")}));
    EXPECT_EQ(bari.Number(1), (Figures{11, 90, 429, IndexOfDate("2026/08/01")}));
    EXPECT_EQ(LastAppearanceDate(m_archive, bari.Number(1)), "2026/08/01");
    EXPECT_EQ(bari.Pair(1, 2), (Figures{21, 1669, 25, IndexOfDate("2026/07/16")}));

    const WheelStatistics& nazionale = all[static_cast<std::size_t>(WheelPosition(Wheel::NAZIONALE))];
    EXPECT_EQ(nazionale.wheelDraws, 3474);
    EXPECT_EQ(nazionale.Number(90), (Figures{38, 78, 186, IndexOfDate("2026/06/16")}));
    EXPECT_EQ(nazionale.Pair(89, 90), (Figures{310, 954, 10, IndexOfDate("2025/02/25")}));
}

// Cagliari starts in July 1939: at the last draw of 1939 (the 52nd) it has 26 draws.
TEST_F(RealArchiveStatistics, CagliariAtTheEndOf1939) {
    const int lastOf1939 = IndexOfDate("1939/12/30");
    ASSERT_EQ(lastOf1939, 52);
    const AllWheelStatistics all = ComputeWheelStatistics(m_archive, lastOf1939);
    const WheelStatistics& cagliari = all[static_cast<std::size_t>(WheelPosition(Wheel::CAGLIARI))];
    EXPECT_EQ(cagliari.wheelDraws, 26);
    EXPECT_EQ(cagliari.Number(1), (Figures{4, 13, 3, IndexOfDate("1939/12/02")}));
    EXPECT_EQ(cagliari.Number(10), (Figures{12, 13, 1, IndexOfDate("1939/10/07")}));
}

}  // namespace
