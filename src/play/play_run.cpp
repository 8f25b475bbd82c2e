#include "play/play_run.h"

#include "text/progress_text.h"

#include <algorithm>

std::string_view PlayedWin::Date() const {
    return {date.data(), static_cast<std::size_t>(std::find(date.begin(), date.end(), '\0') - date.begin())};
}

PlayRun EvaluatePlay(const Play& play, const DrawArchive& archive, int shownDraw, int drawCount, int colpi,
                     const LongWork& work) {
    PlayRun run;
    run.cost = play.cost;
    run.asked = std::max(colpi, 0);
    // Draws that have no slot are not played at all; the walk never reads past the archive.
    const std::int64_t first = std::max<std::int64_t>(std::int64_t{shownDraw} + 1, 1);
    std::int64_t last = std::min<std::int64_t>(drawCount, archive.SlotCount() - 1);
    if (colpi >= 1) last = std::min(last, first + colpi - 1);
    if (last < first) return run;

    run.firstIndex = static_cast<std::int32_t>(first);
    run.lastIndex = static_cast<std::int32_t>(last);
    run.colpi = static_cast<int>(last - first + 1);
    run.balances.reserve(static_cast<std::size_t>(run.colpi));
    // A play on many numbers and wheels wins something in nearly every draw.
    run.wins.reserve(static_cast<std::size_t>(run.colpi));
    for (std::int64_t index = first; index <= last; ++index) {
        if (work.ReportDue())
            work.Report(index - first, run.colpi, ProgressText("Giocata", index - first, run.colpi, "colpi"));
        if (work.StopRequested()) break;
        const DrawRecord& draw = archive[static_cast<int>(index)];
        const DrawPrice price = PriceDraw(play, draw);
        run.AddColpo(play.cost, price.gross, price.tax);
        run.lackingDraws += price.lacksPlayedWheel ? 1 : 0;
        run.balances.push_back(run.balance);
        if (price.gross == 0) continue;
        run.wins.push_back({static_cast<int>(index - first + 1), static_cast<std::int32_t>(index), draw.date,
                            price, run.balance});
    }
    return run;
}
