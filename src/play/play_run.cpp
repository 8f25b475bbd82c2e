#include "play/play_run.h"

#include "play/draw_gross.h"
#include "text/progress_text.h"

#include <algorithm>

namespace {

// A few microseconds of colpi between two looks at the work's stop and progress.
constexpr std::int64_t kColpiBetweenWorkChecks = 256;

}  // namespace

std::string_view PlayedWin::Date() const {
    return {date.data(), static_cast<std::size_t>(std::find(date.begin(), date.end(), '\0') - date.begin())};
}

ColpiStretch StretchOfColpi(const DrawArchive& archive, int shownDraw, int drawCount, int colpi) {
    // Draws that have no slot are not played at all; the walk never reads past the archive.
    const std::int64_t first = std::max<std::int64_t>(std::int64_t{shownDraw} + 1, 1);
    std::int64_t last = std::min<std::int64_t>(drawCount, archive.SlotCount() - 1);
    if (colpi >= 1) last = std::min(last, first + colpi - 1);
    if (last < first) return {};
    return {static_cast<std::int32_t>(first), static_cast<std::int32_t>(last),
            static_cast<int>(last - first + 1)};
}

PlayRun EvaluatePlay(const Play& play, const DrawArchive& archive, int shownDraw, int drawCount, int colpi,
                     const LongWork& work) {
    PlayRun run;
    run.cost = play.cost;
    run.asked = std::max(colpi, 0);
    const ColpiStretch stretch = StretchOfColpi(archive, shownDraw, drawCount, colpi);
    if (stretch.colpi == 0) return run;
    const std::int64_t first = stretch.first;
    const std::int64_t last = stretch.last;
    run.firstIndex = stretch.first;
    run.lastIndex = stretch.last;
    run.colpi = stretch.colpi;
    run.balances.reserve(static_cast<std::size_t>(run.colpi));
    // A play that pays only on its sorts' hits is priced in full in the draws that win, the others by
    // their hits alone; a play on many numbers and wheels wins something in nearly every draw.
    const bool onHits = PaysOnHitsAlone(play);
    if (!onHits) run.wins.reserve(static_cast<std::size_t>(run.colpi));
    // Kept in locals, and the work asked about once in a while, so that a colpo costs its pricing.
    Ledger ledger;
    int lacking = 0;
    for (std::int64_t index = first; index <= last; ++index) {
        if ((index - first) % kColpiBetweenWorkChecks == 0) {
            if (work.ReportDue())
                work.Report(index - first, run.colpi,
                            ProgressText("Giocata", index - first, run.colpi, "colpi"));
            if (work.StopRequested()) break;
        }
        const DrawRecord& draw = archive[static_cast<int>(index)];
        if (onHits) {
            const DrawGross gross = GrossOnHits(play, draw);
            if (gross.gross == 0) {
                ledger.AddColpo(play.cost, 0, 0);
                lacking += gross.lacksPlayedWheel ? 1 : 0;
                run.balances.push_back(ledger.balance);
                continue;
            }
        }
        // Priced where the wins are kept, and given back when it won nothing: a price copied there
        // would be read back whole while its small parts are still being written.
        PlayedWin& win = run.wins.emplace_back();
        PriceDraw(play, draw, win.price);
        const DrawPrice& price = win.price;
        ledger.AddColpo(play.cost, price.gross, price.tax);
        lacking += price.lacksPlayedWheel ? 1 : 0;
        run.balances.push_back(ledger.balance);
        if (price.gross == 0) {
            run.wins.pop_back();
            continue;
        }
        win.colpo = static_cast<int>(index - first + 1);
        win.index = static_cast<std::int32_t>(index);
        win.date = draw.date;
        win.balance = ledger.balance;
    }
    static_cast<Ledger&>(run) = ledger;
    run.lackingDraws = lacking;
    return run;
}
