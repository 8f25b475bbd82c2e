#include "methods/case_sequence.h"

#include "bets/bet_membership.h"

#include <algorithm>

namespace {

PickedNumbers Pick(const MethodSettings& settings, const WheelTracker& tracker, CaseRandom& random) {
    switch (settings.kind) {
        case MethodKind::Ritardatari:
            return PickMostDelayed(tracker, settings.pickCount);
        case MethodKind::Frequenti:
            return PickMostFrequent(tracker, settings.pickCount);
        case MethodKind::NumeriFissi:
            return settings.fixedNumbers;
        case MethodKind::Caso:
            return PickAtRandom(random, settings.pickCount);
    }
    return {};
}

BetEntries EntriesOf(const PickedNumbers& picked) {
    BetEntries entries{};
    std::copy_n(picked.numbers.begin(), picked.count, entries.begin());
    return entries;
}

}  // namespace

CaseSequence PlayCases(const DrawArchive& archive, int shownDraw, int lastDraw,
                       const MethodSettings& settings) {
    CaseSequence sequence;
    const int last = std::min(lastDraw, archive.SlotCount() - 1);
    const int first = std::max(shownDraw, 0) + 1;
    sequence.firstPlayed = first;
    if (first > last) return sequence;
    sequence.hits.reserve(static_cast<std::size_t>(last - first + 1));

    WheelTracker tracker(settings.wheel, settings.window);
    for (int draw = 1; draw < first; ++draw) tracker.Advance(archive[draw]);
    CaseRandom random(settings.seed);
    const auto wheel = static_cast<std::size_t>(WheelPosition(settings.wheel));
    const int colpi = std::max(settings.colpi, 1);

    int draw = first;
    while (draw <= last) {
        MethodCase played;
        played.firstDraw = draw;
        played.picked = Pick(settings, tracker, random);
        const BetMembership membership(EntriesOf(played.picked));
        while (draw <= last && played.colpi < colpi && played.winningColpo == 0) {
            const auto& row = archive[draw].numbers[wheel];
            std::int8_t hits = kWheelWithoutNumbers;
            if (WheelHasNumbers(row)) {
                hits = static_cast<std::int8_t>(membership.HitsOnWheel(row));
            } else {
                ++sequence.drawsWithoutNumbers;
            }
            sequence.hits.push_back(hits);
            tracker.Advance(archive[draw]);
            ++played.colpi;
            ++draw;
            if (hits >= settings.smallestSort) played.winningColpo = played.colpi;
        }
        played.open = played.winningColpo == 0 && played.colpi < colpi;
        sequence.cases.push_back(played);
    }
    return sequence;
}
