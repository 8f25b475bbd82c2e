// The long entry points behind Metodi, Giocata in euro, Le mie giocate and Statistiche: a window runs
// them in the background, so each must say how far it is and stop when asked.
#include "bets/journal.h"
#include "methods/method_run.h"
#include "play/play_run.h"
#include "play/played_wheels.h"
#include "reports/my_bets.h"
#include "stats/group_statistics.h"
#include "stats/wheel_statistics.h"

#include "converted_archive.h"
#include "recording_sink.h"
#include "row_name.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

constexpr int kBets = 40;
constexpr std::array<int, 6> kGroup = {3, 17, 29, 41, 66, 90};

// Five years of the archive as the updater writes it, and a journal of bets saved over them by the
// main window's own writer.
struct Inputs {
    ConvertedArchive archive;
    std::string journal;
};

const Inputs& TheInputs() {
    static const Inputs inputs = [] {
        Inputs made{ConvertEdition(kEditionAugust21, "2015/", "2020/"), {}};
        TempFolder folder;
        const std::filesystem::path path = folder / "giocateLotto.txt";
        RecordingSink messages;
        for (int i = 0; i < kBets; ++i) {
            const int draw = 1 + i * (made.archive.drawCount / kBets);
            EXPECT_EQ(AppendBet(draw, std::to_string(1 + i) + "." + std::to_string(50 + i) + ".", "BA.RM.",
                                messages, path),
                      1);
        }
        made.journal = *ReadJournalBytes(path);
        return made;
    }();
    return inputs;
}

// How far a call went: the draws or lines it got through.
using Measured = std::function<std::int64_t(const Inputs&, const LongWork&)>;

struct EntryPointRow {
    const char* name;
    Measured run;
    // The text of the report made at the start, "%" standing for the whole count.
    const char* firstReport;
    bool countsLines;  // the whole is the journal's lines, not the archive's draws
};

std::int64_t MethodDraws(const Inputs& in, const LongWork& work) {
    MethodSettings settings;
    settings.kind = MethodKind::Frequenti;
    return static_cast<std::int64_t>(
        RunMethod(in.archive.draws, 0, in.archive.drawCount, settings, work).sequence.draws.size());
}

std::int64_t PlayDraws(const Inputs& in, const LongWork& work) {
    const std::array<std::int32_t, 3> numbers = {5, 65, 86};
    const PlayCheck check = MakePlay(numbers, ReadPlayedWheels("BA.NA.").wheels, {50, 100, 0, 0, 0});
    EXPECT_TRUE(check.ok());
    return static_cast<std::int64_t>(
        EvaluatePlay(check.play, in.archive.draws, 0, in.archive.drawCount, 0, work).balances.size());
}

std::int64_t JournalRows(const Inputs& in, const LongWork& work) {
    return static_cast<std::int64_t>(
        PriceMyBets(in.journal, in.archive.draws, in.archive.drawCount, {{}, 0}, work).rows.size());
}

std::int64_t WheelDraws(const Inputs& in, const LongWork& work) {
    return ComputeWheelStatistics(in.archive.draws, in.archive.drawCount, work)[kTutte].wheelDraws;
}

std::int64_t GroupDraws(const Inputs& in, const LongWork& work) {
    return ComputeGroupStatistics(in.archive.draws, in.archive.drawCount, kGroup, work).wheelDraws[kTutte];
}

const EntryPointRow kEntryPoints[] = {
    {"MethodOverTheHistory", MethodDraws, "Metodo: 0 estrazioni su %", false},
    {"PlayWithEveryColpo", PlayDraws, "Giocata: 0 colpi su %", false},
    {"JournalPriced", JournalRows, "Le mie giocate: 0 righe su %", true},
    {"StatisticsRecount", WheelDraws, "Statistiche: 0 estrazioni su %", false},
    {"GroupRecount", GroupDraws, "Gruppo: 0 estrazioni su %", false},
};

std::string Expected(const EntryPointRow& row, std::int64_t whole) {
    std::string text = row.firstReport;
    return text.replace(text.find('%'), 1, GroupedCount(whole));
}

class LongEntryPoint : public testing::TestWithParam<EntryPointRow> {
protected:
    void SetUp() override { QUORVELA_REQUIRE_SHARED_DATA(); }
};

// Listened to but never stopped, a call does all the plain call does, and first says where it starts.
TEST_P(LongEntryPoint, ListenedToItDoesTheWholeWorkAndSaysHowMuch) {
    const Inputs& in = TheInputs();
    const std::int64_t whole = GetParam().run(in, LongWork{});
    EXPECT_EQ(whole, GetParam().countsLines ? kBets : in.archive.drawCount);
    std::vector<WorkProgress> reports;
    const std::stop_source never;
    const LongWork work(never.get_token(),
                        [&](const WorkProgress& progress) { reports.push_back(progress); });

    EXPECT_EQ(GetParam().run(in, work), whole);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().done, 0);
    EXPECT_EQ(reports.front().total, whole);
    EXPECT_EQ(reports.front().text, Expected(GetParam(), whole));
    for (const WorkProgress& report : reports) EXPECT_LE(report.done, report.total) << report.text;
}

// "Annulla" at the first report: the call ends there instead of going through the rest.
TEST_P(LongEntryPoint, StoppedAtItsFirstReportItEndsThere) {
    const Inputs& in = TheInputs();
    std::stop_source stop;
    int reports = 0;
    const LongWork work(stop.get_token(), [&](const WorkProgress&) {
        ++reports;
        stop.request_stop();
    });
    EXPECT_EQ(GetParam().run(in, work), 0);
    EXPECT_EQ(reports, 1);
}

INSTANTIATE_TEST_SUITE_P(, LongEntryPoint, testing::ValuesIn(kEntryPoints), RowName());

}  // namespace
