/*
 * Replays a betting method over the draws after the shown one, splitting them into consecutive
 * cases. Each case picks its numbers from the state the tracker has reached, then plays that same
 * pick draw by draw until it wins or colpi runs out, feeding each draw to the tracker as it goes.
 * The next case starts on the following draw, so no draw belongs to two cases.
 */
#include "methods/case_sequence.h"

#include "play/play.h"
#include "stats/wheel_draws.h"
#include "text/progress_text.h"

#include <algorithm>

namespace {

// The bet's numbers ascending; past ten the play is refused before any case is played.
PickedNumbers FixedNumbers(const std::vector<std::int32_t>& numbers) {
    PickedNumbers picked;
    picked.count = static_cast<std::int32_t>(std::min<std::size_t>(numbers.size(), picked.numbers.size()));
    std::copy_n(numbers.begin(), picked.count, picked.numbers.begin());
    std::sort(picked.numbers.begin(), picked.numbers.begin() + picked.count);
    return picked;
}

PickedNumbers Pick(const MethodSettings& settings, const WheelTracker& tracker, CaseRandom& random) {
    switch (settings.kind) {
        case MethodKind::Ritardatari:
            return PickMostDelayed(tracker, settings.pickCount);
        case MethodKind::Frequenti:
            return PickMostFrequent(tracker, settings.pickCount);
        case MethodKind::NumeriFissi:
            return FixedNumbers(settings.fixedNumbers);
        case MethodKind::Caso:
            return PickAtRandom(random, settings.pickCount);
    }
    return {};
}

}  // namespace

CaseSequence PlayCases(const DrawArchive& archive, int shownDraw, int lastDraw,
                       const MethodSettings& settings, const LongWork& work) {
    CaseSequence sequence;
    const int last = std::min(lastDraw, archive.SlotCount() - 1);
    const auto wheel = static_cast<std::size_t>(WheelPosition(settings.wheel));
    sequence.firstAsked = std::max(shownDraw, 0) + 1;
    int first = sequence.firstAsked;
    while (first <= last && !WheelHasNumbers(archive[first].numbers[wheel])) ++first;
    sequence.firstPlayed = first;
    // With nothing to play, firstPlayed stays past the last draw and the lists of draws and cases
    // stay empty.
    if (first > last) return sequence;
    sequence.draws.reserve(static_cast<std::size_t>(last - first + 1));

    // Only a method that counts a window gets one: a leftover value of a closed field allocates
    // nothing.
    WheelTracker tracker(settings.wheel, UsesInput(settings.kind, MethodInput::Window) ? settings.window : 1);
    // The tracker must catch up on the earlier draws first, so that the first pick rests on them
    // and on nothing later.
    for (int draw = 1; draw < first; ++draw) tracker.Advance(archive[draw]);
    CaseRandom random(settings.seed);
    const int colpi = std::max(settings.colpi, 1);

    const auto wheelSet = static_cast<WheelSet>(1U << wheel);
    int draw = first;
    const std::int64_t total = last - first + 1;
    while (draw <= last) {
        if (work.ReportDue())
            work.Report(draw - first, total, ProgressText("Metodo", draw - first, total, "estrazioni"));
        // Asked only between cases, so a stop leaves no half-played case in the sequence.
        if (work.StopRequested()) break;
        MethodCase played;
        played.firstDraw = draw;
        played.picked = Pick(settings, tracker, random);
        const PlayCheck check = MakePlay(played.picked.View(), wheelSet, settings.stakes);
        if (!check.ok()) break;
        while (draw <= last && played.colpi < colpi && played.winningColpo == 0) {
            const DrawRecord& record = archive[draw];
            const DrawPrice price = PriceDraw(check.play, record);
            PlayedDraw colpo{static_cast<std::int8_t>(price.hits[wheel]), price.gross, price.tax};
            // A draw without numbers on the wheel still uses up one colpo of the case.
            if (price.lacksPlayedWheel) {
                colpo.hits = kWheelWithoutNumbers;
                ++sequence.drawsWithoutNumbers;
            }
            sequence.draws.push_back(colpo);
            tracker.Advance(record);
            ++played.colpi;
            ++draw;
            if (price.gross > 0) played.winningColpo = played.colpi;
        }
        // Open means the draws ran out first: with colpi 5 and three winless draws left, the case
        // ends open at 3, while a fifth miss closes it as negative.
        played.open = played.winningColpo == 0 && played.colpi < colpi;
        sequence.cases.push_back(played);
    }
    return sequence;
}
