#include "systems/guarantee_check.h"
#include "systems/guarantee_table.h"
#include "systems/system_builder.h"
#include "systems/system_history.h"
#include "systems/system_plays.h"

#include "converted_archive.h"
#include "row_name.h"
#include "system_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

constexpr WheelSet kBari = 1;
constexpr SortStakes kOneEuroOnAmbo = {0, 100, 0, 0, 0};

// A LongWork that asks to stop as soon as it hears the first report, as "Annulla" would, and keeps
// what it heard.
struct StopAtFirstReport {
    std::stop_source stop;
    std::vector<WorkProgress> heard;
    LongWork work{stop.get_token(), [this](const WorkProgress& progress) {
                      heard.push_back(progress);
                      stop.request_stop();
                  }};
};

// Every k-subset of 1..n as the columns of a reduced system: C(n, k) of them.
std::vector<std::vector<int>> EveryColumn(int n, int k) {
    std::vector<std::vector<int>> columns;
    ForEachSubsetOf(n, k, [&](ColumnMask mask) {
        std::vector<int> column;
        for (const int position : BitPositions(mask)) column.push_back(position + 1);
        columns.push_back(std::move(column));
        return true;
    });
    return columns;
}

struct Stopped {
    bool flagged = false;  // the answer says it was stopped
    bool empty = false;    // and holds nothing to show
};

struct StopRow {
    const char* name;
    std::function<Stopped(const LongWork&)> call;
    const char* heard;  // the first report, as a pattern
};

class StoppedCall : public ::testing::TestWithParam<StopRow> {};

// Stopped at its first report, each long call answers at once, flagged, with nothing to show, and
// what it reported is the count the window's progress row shows.
TEST_P(StoppedCall, AnswersFlaggedAndEmptyAfterSayingHowFarItWas) {
    const StopRow& row = GetParam();
    StopAtFirstReport listener;
    const Stopped answer = row.call(listener.work);
    ASSERT_FALSE(listener.heard.empty());
    EXPECT_TRUE(std::regex_match(listener.heard.front().text, std::regex(row.heard)))
        << listener.heard.front().text;
    EXPECT_TRUE(answer.flagged);
    EXPECT_TRUE(answer.empty);
}

Stopped Of(const DevelopedSystem& system) { return {system.stopped, system.columns.empty()}; }

INSTANTIATE_TEST_SUITE_P(
    Systems, StoppedCall,
    ::testing::Values(
        StopRow{"DevelopTheLargestIntegral",
                [](const LongWork& work) {
                    return Of(DevelopSystem(Integral(MassaOneTo(19), 9), kDefaultSearchWork, work));
                },
                "Sviluppo: [0-9.]+ colonne su 92\\.378"},
        StopRow{"DevelopFortyInDecine",
                [](const LongWork& work) {
                    return Of(DevelopSystem(Reduced(MassaOneTo(40), 10, 5, 5), kDefaultSearchWork, work));
                },
                "Primo sistema: [0-9.]+ colonn[ae]"},
        StopRow{"ProveEveryCinquina",
                [](const LongWork& work) {
                    // 15,504 combinations to prove, enough that the proof reports before it ends.
                    return Of(ProveSystem(Reduced(MassaOneTo(20), 5, 5, 5), EveryColumn(20, 5), work));
                },
                "Verifica: 1\\.024 combinazioni su 15\\.504"},
        StopRow{"CountTheGuaranteeTable",
                [](const LongWork& work) {
                    const DevelopedSystem system =
                        ProveSystem(Reduced(MassaOneTo(10), 5, 2, 3), {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
                    const SystemPlays plays = MakeSystemPlays(system.columns, kBari, kOneEuroOnAmbo);
                    const GuaranteeCounts counts = CountGuaranteeHits(system, work);
                    return Stopped{counts.stopped, PriceGuaranteeTable(system, counts, plays).empty()};
                },
                // C(10, 2) + C(10, 3) + C(10, 4) + C(10, 5) ways for j = 2 to 5.
                "Garanzie: 0 combinazioni su 627"}),
    RowName());

// "Migliora" stopped leaves the shown system as it was.
TEST(StoppedImprove, AnswersTheCurrentSystemAsItWas) {
    // All 56 terzine of eight numbers hold "ambo se escono 2" many times over.
    const DevelopedSystem current = ProveSystem(Reduced(MassaOneTo(8), 3, 2, 2), EveryColumn(8, 3));
    ASSERT_TRUE(current.verified);
    ASSERT_FALSE(current.least);
    StopAtFirstReport listener;
    const DevelopedSystem improved = ImproveSystem(current, kDefaultSearchWork, listener.work);
    ASSERT_FALSE(listener.heard.empty());
    EXPECT_EQ(listener.heard.front().text,
              "Ricerca: " + std::to_string(current.columns.size()) + " colonne, la migliore finora");
    EXPECT_TRUE(improved.stopped);
    EXPECT_EQ(improved.columns, current.columns);
    EXPECT_EQ(improved.fruitlessSearches, current.fruitlessSearches);
}

TEST(StoppedHistory, AnswersFlaggedAfterSayingHowFarItWas) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive archive = ConvertEdition(kEditionAugust21, "2019/", "2020/");
    const DevelopedSystem system = DevelopSystem(Integral({5, 65, 86}, 2));
    const SystemPlays plays = MakeSystemPlays(system.columns, kBari, kOneEuroOnAmbo);
    StopAtFirstReport listener;
    const SystemHistory history =
        EvaluateSystem(system, plays, archive.draws, 0, archive.drawCount, 0, listener.work);
    ASSERT_FALSE(listener.heard.empty());
    EXPECT_TRUE(std::regex_match(listener.heard.front().text, std::regex("Verifica storica: .* su .*")));
    EXPECT_TRUE(history.stopped);
}

// Listening changes nothing: a call that hears every report and is never stopped answers what the
// plain call does.
TEST(ListenedCall, AnswersWhatThePlainCallDoes) {
    std::stop_source never;
    int reports = 0;
    const LongWork listening(never.get_token(), [&](const WorkProgress&) { ++reports; });
    const SystemRequest request = Reduced(MassaOneTo(10), 5, 2, 3);
    const DevelopedSystem plain = DevelopSystem(request);
    const DevelopedSystem listened = DevelopSystem(request, kDefaultSearchWork, listening);
    EXPECT_GT(reports, 0);
    EXPECT_FALSE(listened.stopped);
    EXPECT_TRUE(listened.verified);
    EXPECT_EQ(listened.columns, plain.columns);
}

}  // namespace
