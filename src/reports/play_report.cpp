#include "reports/play_report.h"

#include "browse/draw_cursor.h"
#include "reports/csv_text.h"

namespace {

constexpr std::string_view kEuro = " \xE2\x82\xAC";

std::string Euro(Cents cents) { return ItalianMoney(cents) + std::string(kEuro); }

// "concorso 47 del 2019 (20/04/2019)", as the main window names the draw.
std::string DrawName(const DrawArchive& archive, int drawCount, int index) {
    std::int32_t cachedYear = 0;
    std::int32_t cachedFirst = 0;
    const ShownDraw shown = DescribeDraw(archive, drawCount, index, cachedYear, cachedFirst);
    return "concorso " + std::to_string(shown.drawOfYear) + " del " + std::to_string(shown.year) + " (" +
           DrawDateText(archive[index].Date()) + ")";
}

}  // namespace

PlayRowTexts PlayRow(const Play& play, const PlayedWin& win, const DrawArchive& archive, int drawCount,
                     Grouping grouping, YearOfDraws& year) {
    const int firstOfYear =
        FirstDrawOfYear(archive, drawCount, archive[win.index].year, year.year, year.firstDraw);
    return {std::to_string(win.colpo),
            std::to_string(win.index - firstOfYear + 1),
            DrawDateText(win.Date()),
            WhatWonText(play, win.price),
            ItalianMoney(win.price.gross, grouping),
            ItalianMoney(win.price.tax, grouping),
            ItalianMoney(win.price.net, grouping),
            ItalianMoney(win.balance, grouping)};
}

std::vector<PlayRowTexts> PlayRows(const Play& play, const PlayRun& run, const DrawArchive& archive,
                                   int drawCount, Grouping grouping) {
    std::vector<PlayRowTexts> rows;
    rows.reserve(run.wins.size());
    YearOfDraws year;
    for (const PlayedWin& win : run.wins)
        rows.push_back(PlayRow(play, win, archive, drawCount, grouping, year));
    return rows;
}

std::vector<std::string> PlaySummary(const PlayRun& run, const DrawArchive& archive, int drawCount) {
    std::vector<std::string> lines = {"Costo per colpo: " + Euro(run.cost)};
    if (run.colpi == 0) {
        lines.push_back(std::string(kNoDrawAfterShown));
        return lines;
    }
    lines.push_back("Colpi giocati: " + GroupedCount(run.colpi) + ", dal " +
                    DrawName(archive, drawCount, run.firstIndex) + " al " +
                    DrawName(archive, drawCount, run.lastIndex));
    lines.push_back("Spesa: " + Euro(run.spent));
    lines.push_back("Vincite lorde: " + Euro(run.gross));
    lines.push_back("Ritenuta: " + Euro(run.tax));
    lines.push_back("Vincite nette: " + Euro(run.net));
    lines.push_back("Saldo: " + Euro(run.balance));
    if (run.wins.empty()) {
        lines.push_back("Primo colpo vincente: nessuno");
    } else {
        const PlayedWin& first = run.wins.front();
        lines.push_back("Primo colpo vincente: " + GroupedCount(first.colpo) + " (" +
                        DrawDateText(first.Date()) + ")");
    }
    lines.push_back("Colpi vincenti: " + GroupedCount(static_cast<std::int64_t>(run.wins.size())));
    lines.push_back("Colpi senza numeri su una ruota giocata: " + GroupedCount(run.lackingDraws));
    return lines;
}

std::string PlayCsv(const std::vector<PlayRowTexts>& rows) {
    std::string csv(kCsvByteOrderMark);
    AppendCsvRow(csv, kPlayColumns);
    for (const PlayRowTexts& row : rows) AppendCsvRow(csv, row);
    return csv;
}
