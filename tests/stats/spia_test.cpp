/*
 * Checks ComputeSpia, which takes the draws where a chosen number or ambo came out and counts what
 * followed in the next few draws, the colpi. Rows worked by hand on HandHistory pin individual
 * figures, while SpiaByDefinition recounts everything by brute force and must agree with
 * ComputeSpia on a random archive. In both, an event whose colpi are not all drawn yet is set
 * apart as in corso and adds nothing to the counts. The last test covers a stop requested before
 * the pass begins.
 */
#include "stats/spia.h"

#include "stats/wheel_statistics.h"

#include "row_name.h"
#include "study_history.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using row_name::PrintTo;
using study_history::HandHistory;

const int kBari = WheelPosition(Wheel::BARI);
const int kCagliari = WheelPosition(Wheel::CAGLIARI);

struct HandSpia {
    std::string name;
    SpiaSetting setting;
    int current;
    // Events with all their colpi drawn by the current draw. With 1 on Bari in draws 1, 3 and 6
    // and two colpi, draw 8 closes all three; as of draw 7 the last still lacks one, giving 2
    // events and 1 in corso.
    std::int32_t events;
    std::int32_t inCorso;
    // Presenze are events, not appearances, so no value can exceed the events. A row lists just
    // the numbers it wants checked; a number that must not follow is listed with 0.
    std::vector<std::pair<int, std::int32_t>> numbers;               // number, presenze
    std::vector<std::pair<std::pair<int, int>, std::int32_t>> ambi;  // ambo, presenze
};

class HandWorkedSpia : public testing::TestWithParam<HandSpia> {};

TEST_P(HandWorkedSpia, MatchesTheWorkedHistory) {
    const HandSpia& row = GetParam();
    const SpiaFigures figures = ComputeSpia(HandHistory(), row.current, row.setting);
    EXPECT_EQ(figures.events, row.events);
    EXPECT_EQ(figures.inCorso, row.inCorso);
    for (const auto& [number, presenze] : row.numbers)
        EXPECT_EQ(figures.numbers[static_cast<std::size_t>(number - 1)], presenze) << "number " << number;
    for (const auto& [ambo, presenze] : row.ambi) {
        EXPECT_EQ(figures.pairs[static_cast<std::size_t>(PairIndex(ambo.first, ambo.second))], presenze)
            << "ambo " << ambo.first << '-' << ambo.second;
    }
}

// The history is drawn in study_history.h; {wheel, spia, partner, position, colpi, first}.
INSTANTIATE_TEST_SUITE_P(
    Spia, HandWorkedSpia,
    testing::Values(
        // 1 on Bari in draws 1, 3 and 6; a number seen twice in one event's colpi counts once.
        HandSpia{"NumberTwoColpiAllClosed",
                 {kBari, 1, 0, 0, 2, 1},
                 8,
                 3,
                 0,
                 {{6, 3}, {7, 3}, {8, 2}, {1, 1}, {44, 1}, {90, 0}},
                 {{{7, 8}, 2}, {{6, 7}, 2}, {{44, 46}, 1}, {{1, 6}, 1}}},
        HandSpia{"LastEventRunsPastTheDrawShown", {kBari, 1, 0, 0, 2, 1}, 7, 2, 1, {{6, 2}, {44, 0}}, {}},
        HandSpia{"AmboSeenTwiceInOneEventCountsOnce",
                 {kBari, 1, 0, 0, 3, 1},
                 8,
                 2,
                 1,
                 {{6, 2}, {7, 2}, {1, 2}},
                 {{{7, 8}, 2}}},
        HandSpia{
            "NumberInFirstPosition", {kBari, 6, 0, 1, 1, 1}, 8, 3, 0, {{1, 2}, {6, 1}, {44, 1}, {7, 0}}, {}},
        HandSpia{"NumberInAnyPosition", {kBari, 6, 0, 0, 1, 1}, 8, 4, 0, {{1, 2}, {7, 1}}, {}},
        HandSpia{"Ambo", {kBari, 7, 8, 0, 1, 1}, 8, 2, 0, {{6, 2}, {1, 1}}, {}},
        HandSpia{"ColpiOnlyWhereTheWheelHasNumbers",
                 {kCagliari, 1, 0, 0, 2, 1},
                 8,
                 1,
                 1,
                 {{6, 1}, {8, 1}, {1, 0}},
                 {{{7, 8}, 1}}},
        // On Tutte 1 is out in draws 1, 2 (Cagliari), 3, 6 and 8 (Cagliari); an ambo counts only on
        // one wheel, 6 and 50 of draw 2 stand on two.
        HandSpia{"Tutte",
                 {kTutte, 1, 0, 0, 1, 1},
                 8,
                 4,
                 1,
                 {{6, 4}, {1, 2}, {7, 3}, {8, 2}},
                 {{{7, 8}, 2}, {{1, 6}, 1}, {{1, 50}, 1}, {{6, 50}, 0}}},
        HandSpia{"StretchFromDrawThree", {kBari, 1, 0, 0, 2, 3}, 8, 2, 0, {{6, 2}, {1, 0}, {44, 1}}, {}},
        HandSpia{"SpiaNeverOut", {kBari, 90, 0, 0, 9, 1}, 8, 0, 0, {{1, 0}}, {}}),
    RowName());

// The definitions taken literally, draw by draw of the archive: the row's colpi, each event's next
// colpi read again from the draws, what came out in them.
SpiaFigures SpiaByDefinition(const DrawArchive& archive, int current, const SpiaSetting& setting) {
    // Tutte gathers the city wheels, a city wheel stands alone. The Nazionale lies outside the
    // loop's range, so it has to be put in by hand below.
    std::vector<int> wheels;
    for (int w = 0; w < kCityWheelCount; ++w) {
        if (setting.wheel == kTutte || setting.wheel == w) wheels.push_back(w);
    }
    if (setting.wheel == WheelPosition(Wheel::NAZIONALE)) wheels = {setting.wheel};
    const auto row = [&](int draw, int w) { return archive[draw].numbers[static_cast<std::size_t>(w)]; };
    // The archive indices of the draws in which at least one of the row's wheels drew. Colpi are
    // counted along this list, so a draw Cagliari did not hold uses up none of its colpi. The
    // break keeps a draw from being listed once per wheel on Tutte.
    std::vector<int> colpi;
    for (int draw = setting.first; draw <= current; ++draw) {
        for (const int w : wheels) {
            if (row(draw, w) != study_history::Row{}) {
                colpi.push_back(draw);
                break;
            }
        }
    }
    const auto has = [](const study_history::Row& r, int n) {
        return std::find(r.begin(), r.end(), n) != r.end();
    };
    SpiaFigures figures;
    // The pairs need their slots before they are added to, and the full length for the comparison
    // with ComputeSpia's result, even when there are no events.
    figures.pairs.assign(kPairCount, 0);
    for (std::size_t c = 0; c < colpi.size(); ++c) {
        bool out = false;
        for (const int w : wheels) {
            const study_history::Row r = row(colpi[c], w);
            // Positions count from 1, and 0 means anywhere in the row. With a position set the
            // partner plays no part; without one, number and partner must stand on the same wheel.
            // Several wheels showing the number in one draw still make a single event.
            out |= setting.position > 0
                       ? r[static_cast<std::size_t>(setting.position - 1)] == setting.number
                       : has(r, setting.number) && (setting.partner == 0 || has(r, setting.partner));
        }
        if (!out) continue;
        // The last colpo needed sits at c + colpi and must exist in the list. Bari as of draw 7
        // has 7 entries; the event of draw 6 is at index 5, and 5 + 2 = 7 is past the end, so it
        // is in corso. The check also keeps the reads of colpi[k] below within bounds.
        if (c + static_cast<std::size_t>(setting.colpi) >= colpi.size()) {
            ++figures.inCorso;
            continue;
        }
        ++figures.events;
        for (int a = 1; a <= kHighestNumber; ++a) {
            bool seen = false;
            // Starts after the event's own draw, so the spia counts for itself only when it comes
            // out again: 1 on Bari follows its event of draw 1 in draw 3. Colpi of nearby events
            // may overlap, and a draw then serves each of them.
            for (std::size_t k = c + 1; k <= c + static_cast<std::size_t>(setting.colpi); ++k) {
                for (const int w : wheels) seen |= has(row(colpi[k], w), a);
            }
            figures.numbers[static_cast<std::size_t>(a - 1)] += seen ? 1 : 0;
            for (int b = a + 1; b <= kHighestNumber; ++b) {
                bool pair = false;
                for (std::size_t k = c + 1; k <= c + static_cast<std::size_t>(setting.colpi); ++k) {
                    // The two numbers must meet on one wheel in one draw; coming out in different
                    // colpi, or on different wheels of Tutte, makes no ambo.
                    for (const int w : wheels) pair |= has(row(colpi[k], w), a) && has(row(colpi[k], w), b);
                }
                figures.pairs[static_cast<std::size_t>(PairIndex(a, b))] += pair ? 1 : 0;
            }
        }
    }
    return figures;
}

TEST(Spia, OnePassAgreesWithTheDefinitionsOnARandomArchive) {
    constexpr int kDraws = 120;
    const DrawArchive archive = study_history::RandomHistory(kDraws, 20261219);
    // The settings mix single numbers, fixed positions, ambi, a later first draw and the
    // Nazionale; the last one has 36 colpi, more than half of the 60 draws seen in the shorter
    // run.
    const std::vector<SpiaSetting> settings = {{kBari, 3, 0, 0, 9, 1},
                                               {kTutte, 3, 0, 0, 2, 1},
                                               {kTutte, 5, 0, 2, 4, 30},
                                               {kCagliari, 7, 12, 0, 3, 1},
                                               {WheelPosition(Wheel::NAZIONALE), 1, 0, 0, 1, 1},
                                               {kTutte, 2, 9, 0, 1, 1},
                                               {kBari, 20, 0, 5, 36, 1}};
    for (const SpiaSetting& setting : settings) {
        for (const int current : {kDraws, kDraws / 2}) {
            const SpiaFigures fast = ComputeSpia(archive, current, setting);
            const SpiaFigures slow = SpiaByDefinition(archive, current, setting);
            const std::string where = "wheel " + std::to_string(setting.wheel) + " spia " +
                                      std::to_string(setting.number) + " as of " + std::to_string(current);
            // Two empty results would agree without testing anything, so each setting must find at
            // least one event, closed or in corso.
            ASSERT_GT(slow.events + slow.inCorso, 0) << where;
            EXPECT_EQ(fast.events, slow.events) << where;
            EXPECT_EQ(fast.inCorso, slow.inCorso) << where;
            EXPECT_EQ(fast.numbers, slow.numbers) << where;
            EXPECT_EQ(fast.pairs, slow.pairs) << where;
        }
    }
}

TEST(Spia, AStopRequestEndsThePassEarly) {
    std::stop_source stop;
    // Requested before the call, so the outcome doesn't depend on timing. The same setting run to
    // the end gives 3 events in NumberTwoColpiAllClosed; 0 here shows that the pass gave up before
    // counting.
    stop.request_stop();
    const SpiaFigures figures =
        ComputeSpia(HandHistory(), 8, {kBari, 1, 0, 0, 2, 1}, LongWork(stop.get_token(), nullptr));
    EXPECT_EQ(figures.events, 0);
}

}  // namespace
