/*
 * Runs the conversion and the update plan on two real editions of the archive. The converted
 * history is read back with the program's own ParseHistory, which shows that writer and reader
 * agree draw by draw. Further tests look up the lines that had to be joined to a nearby draw, and
 * plan the later edition on top of the earlier one and the reverse. The expected counts and dates
 * belong to these two editions, so other data files need other constants.
 */
#include "updater/core/history_text.h"
#include "updater/core/update_plan.h"

#include "archive/draw_archive.h"
#include "archive/history_reader.h"

#include "shared_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Draws in each edition. Their difference, 7365 - 7354 = 11, is the number of new draws the update
// test expects.
constexpr int kDrawsAugust1 = 7354;
constexpr int kDrawsAugust21 = 7365;
constexpr int kStrayLines = 5;

// Binary mode keeps the line ends as stored on every platform. A file that does not open is
// recorded as a failure, but the function still returns, with an empty text.
std::string ReadShared(const char* name) {
    std::ifstream in(SharedDataFile(name), std::ios::binary);
    EXPECT_TRUE(in) << SharedDataFile(name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::array<std::int32_t, 5> Row(const DrawRecord& draw, Wheel wheel) {
    return draw.numbers[static_cast<std::size_t>(wheel)];
}

TEST(RealArchive, GivesTheReaderOneDrawPerBariLine) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedHistory converted = ConvertOfficialText(ReadShared(kEditionAugust1));
    ASSERT_TRUE(converted.ok()) << converted.error;
    // This counts lines of text, not draws: the lines of several wheels make up one draw.
    EXPECT_EQ(converted.lineCount, 76824);
    ASSERT_EQ(converted.draws.size(), static_cast<std::size_t>(kDrawsAugust1));

    DrawArchive archive;
    ASSERT_EQ(ParseHistory(archive, converted.history), kDrawsAugust1);
    // The archive counts draws from 1 and the vector from 0, so archive[1] is compared with
    // draws[0].
    for (int index = 1; index <= kDrawsAugust1; ++index) {
        ASSERT_EQ(archive[index], converted.draws[static_cast<std::size_t>(index - 1)]) << "draw " << index;
    }
    EXPECT_EQ(archive[1].Date(), "07/01/1939");
    EXPECT_EQ(archive[kDrawsAugust1].Date(), "01/08/2026");
    EXPECT_EQ(archive[kDrawsAugust1].year, 2026);
}

TEST(RealArchive, AttachesTheFiveStrayLinesToTheDrawsThatLackTheirWheel) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedHistory converted = ConvertOfficialText(ReadShared(kEditionAugust1));
    ASSERT_TRUE(converted.ok()) << converted.error;
    EXPECT_EQ(converted.attachedLines, kStrayLines);

    // Returns a pointer into converted.draws, or null when no draw has that date.
    const auto drawOf = [&](std::string_view date) -> const DrawRecord* {
        for (const DrawRecord& draw : converted.draws) {
            if (draw.Date() == date) return &draw;
        }
        return nullptr;
    };
    // drawDate is the date of the draw that receives the line, not the line's own: the Roma line
    // of 1962/06/02 belongs to the draw of 04/06/1962.
    struct Attached {
        const char* drawDate;
        Wheel wheel;
        std::array<std::int32_t, 5> numbers;
    };
    // Roma 1962/06/02 would otherwise overwrite the Roma numbers of 26/05/1962.
    const std::array<Attached, kStrayLines> expected = {{
        {"30/04/1948", Wheel::NAPOLI, {63, 72, 76, 13, 77}},
        {"04/06/1962", Wheel::ROMA, {83, 5, 37, 11, 63}},
        {"10/12/1962", Wheel::GENOVA, {72, 65, 20, 26, 55}},
        {"27/04/1964", Wheel::FIRENZE, {48, 42, 18, 73, 60}},
        {"27/12/1969", Wheel::TORINO, {42, 20, 62, 60, 87}},
    }};
    for (const Attached& line : expected) {
        const DrawRecord* draw = drawOf(line.drawDate);
        ASSERT_NE(draw, nullptr) << line.drawDate;
        EXPECT_EQ(Row(*draw, line.wheel), line.numbers) << line.drawDate;
    }
    // Finding the numbers in the right draw is not enough; they must also be absent from the draw
    // before it.
    const DrawRecord* may26 = drawOf("26/05/1962");
    ASSERT_NE(may26, nullptr);
    EXPECT_NE(Row(*may26, Wheel::ROMA), (std::array<std::int32_t, 5>{83, 5, 37, 11, 63}));
}

TEST(RealArchive, LaterEditionExtendsTheEarlierByElevenDraws) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const std::string august1 = ReadShared(kEditionAugust1);
    const std::string august21 = ReadShared(kEditionAugust21);
    const ConvertedHistory earlier = ConvertOfficialText(august1);
    ASSERT_TRUE(earlier.ok()) << earlier.error;

    const UpdatePlan plan = PlanUpdate(august21, earlier.history);
    ASSERT_TRUE(plan.ok()) << plan.error;
    EXPECT_EQ(plan.kind, UpdatePlan::Kind::Append);
    EXPECT_EQ(plan.newDraws, 11);
    EXPECT_EQ(plan.totalDraws, kDrawsAugust21);
    // The saved history must be an exact prefix of the new one, so an append leaves the earlier
    // text unchanged.
    EXPECT_EQ(plan.history.substr(0, earlier.history.size()), earlier.history);
    EXPECT_EQ(OutcomeText(plan),
              "11 nuove estrazioni, l'ultima del 21/08/2026. Quorvela le mostra con «Ricarica estrazioni» o "
              "al prossimo avvio.");
    EXPECT_EQ(DetailsText(plan),
              "Dettaglio tecnico, normale per l'archivio ufficiale: 5 righe scritte a parte sono state unite "
              "all'estrazione vicina.");

    // The operator's text itself in storico.txt is compared after the same conversion.
    const UpdatePlan fromOfficial = PlanUpdate(august21, august1);
    ASSERT_TRUE(fromOfficial.ok()) << fromOfficial.error;
    EXPECT_EQ(fromOfficial.newDraws, 11);
    // The format of the saved text must make no difference to the history that results.
    EXPECT_EQ(fromOfficial.history, plan.history);

    // Going back to the earlier edition would drop the newest draws.
    const UpdatePlan backwards = PlanUpdate(august1, plan.history);
    // The earlier edition ends at 01/08/2026, so the first saved draw it lacks is that of
    // 04/08/2026, and the message names that one.
    EXPECT_EQ(backwards.error,
              "Il concorso 124 del 2026 (04/08/2026) già presente in storico.txt manca nel nuovo archivio: "
              "nessuna modifica.");
}

}  // namespace
