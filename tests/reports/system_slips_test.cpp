/*
 * Checks the printable slips of a developed system: the sheet's title and heading, one cell for
 * each column, and the page footer. A system and a SlipPlay go into SystemSlips, and the resulting
 * sheet is what PageFooter reads. The starting draw is a ready-made text in the SlipPlay, so
 * SlipStartText, which words it from an archive, is tested apart.
 */
#include "reports/system_slips.h"

#include "converted_archive.h"

#include "archive/wheel.h"
#include "reports/draw_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A std::string rather than a char pointer, so that a literal can be joined to it with +.
const std::string kEuro = " \xE2\x82\xAC";

}  // namespace

// The slips of a small integral, whole: what the head says, then each column as it is marked.
TEST(SystemSlips, TheHeadTellsTheSystemAndEachColumnItsNumbersWheelsAndStakes) {
    const DevelopedSystem system = DevelopSystem({{5, 65, 86}, 2, SystemKind::Integral, {}});
    ASSERT_EQ(system.columns.size(), 3u);
    SortStakes stakes{};
    stakes[1] = 50;  // 0,50 on the ambo
    // The 100 is the cost of a column in cents: 0,50 on each of two wheels. Three columns make the
    // 3,00 expected in the heading.
    const PrintedSheet sheet =
        SystemSlips(system, SlipPlay{"BA NA", stakes, 100, "dal concorso 48 del 2019 (20/04/2019)"});

    EXPECT_EQ(sheet.title, "Sistema: Integrale");
    // Only the first line and the last three are compared; the size check keeps them from
    // overlapping and end() - 3 inside the vector.
    ASSERT_GE(sheet.heading.size(), 4u);
    EXPECT_EQ(sheet.heading.front(), "Massa (3 numeri): 5.65.86.");
    const std::vector<std::string> tail(sheet.heading.end() - 3, sheet.heading.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"Ruote: BA NA", "Poste: ambo 0,50" + kEuro + " per colonna",
                                        "Costo per colonna: 1,00" + kEuro + "; in tutto: 3,00" + kEuro}));
    ASSERT_EQ(sheet.cells.size(), 3u);
    EXPECT_EQ(sheet.cells[0].title, "Colonna 1");
    EXPECT_EQ(sheet.cells[2].title, "Colonna 3");
    for (std::size_t i = 0; i < 3; ++i) {
        // This ties the cell to SlipNumbers only; the literal check after the loop fixes the
        // format itself.
        EXPECT_EQ(sheet.cells[i].big, SlipNumbers(system.columns[i]));
        EXPECT_EQ(sheet.cells[i].lines,
                  (std::vector<std::string>{"Ruote: BA NA", "Poste: ambo 0,50" + kEuro}));
    }
    EXPECT_EQ(SlipNumbers({3, 17, 42}), "3 17 42");
    EXPECT_EQ(PageFooter(sheet, 2, 5), "Pagina 2 di 5 \xC2\xB7 dal concorso 48 del 2019 (20/04/2019)");
}

// The system is played from the draw after the one shown; after the newest, from the next to come.
TEST(SystemSlips, StartFromTheDrawAfterTheOneShown) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive archive = ConvertEdition(kEditionAugust21, "2019/", "2020/");
    EXPECT_EQ(SlipStartText(archive.draws, archive.drawCount, archive.IndexOfDate("18/04/2019")),
              "dal concorso 48 del 2019 (20/04/2019)");
    // No later draw exists to be named here, so the text refers to the newest one instead.
    EXPECT_EQ(SlipStartText(archive.draws, archive.drawCount, archive.drawCount),
              "dal concorso dopo il " + DrawName(archive.draws, archive.drawCount, archive.drawCount));
}
