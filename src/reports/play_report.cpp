/*
 * Turns a run that is already priced into Italian text: the table's rows, the summary's lines and
 * the CSV. PlayRows makes the rows through PlayRow, one for each win, and PlayCsv sets the same
 * rows, ungrouped, between what was played and the totals. Amounts come from the run as cents and
 * are only formatted here, so the screen and the CSV can't disagree on a figure. A draw's number
 * within its year is worked out from its place in the archive.
 */
#include "reports/play_report.h"

#include "browse/draw_cursor.h"
#include "play/played_wheels.h"
#include "reports/csv_text.h"
#include "reports/draw_name.h"

namespace {

constexpr std::string_view kEuro = " \xE2\x82\xAC";

std::string Euro(Cents cents) { return ItalianMoney(cents) + std::string(kEuro); }

}  // namespace

PlayRowTexts PlayRow(const Play& play, const PlayedWin& win, const DrawArchive& archive, int drawCount,
                     Grouping grouping, YearOfDraws& year) {
    // Both fields of `year` go in, so a year already met can be reused. The concorso counts from
    // 1: a draw at index 150 in a year whose first is 101 is number 50.
    const int firstOfYear =
        FirstDrawOfYear(archive, drawCount, archive[win.index].year, year.year, year.firstDraw);
    // The texts stand in the order of kPlayColumns, which heads them in the CSV; a change to one
    // needs the other.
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
    // One for the whole run, so that wins of the same year share its first draw.
    YearOfDraws year;
    for (const PlayedWin& win : run.wins)
        rows.push_back(PlayRow(play, win, archive, drawCount, grouping, year));
    return rows;
}

std::string StakesLine(const SortStakes& stakes) {
    std::string staked;
    for (std::size_t k = 0; k < stakes.size(); ++k) {
        // Sorts without a stake are left out, and the comma depends on the text so far, not on k:
        // stakes of 0, 100 and 50 cents give two entries and one comma.
        if (stakes[k] == 0) continue;
        staked += (staked.empty() ? "" : ", ") + std::string(kStakeSorts[k].name) + " " + Euro(stakes[k]);
    }
    return "Poste: " + staked;
}

std::vector<std::string> PlaySummary(const PlayRun& run, const DrawArchive& archive, int drawCount) {
    std::vector<std::string> lines = {"Costo per colpo: " + Euro(run.cost)};
    // Without a colpo there is no first or last draw to name, so the summary ends after two lines.
    if (run.colpi == 0) {
        lines.push_back(std::string(kNoDrawAfterShown));
        return lines;
    }
    // Said only when fewer colpi were played than asked: 5 played of 18 gives "5 dei 18 chiesti".
    const std::string asked = run.asked > run.colpi ? " dei " + GroupedCount(run.asked) + " chiesti" : "";
    lines.push_back("Colpi giocati: " + GroupedCount(run.colpi) + asked + ", dal " +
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

namespace {

void AppendCsvPair(std::string& csv, std::string_view caption, const std::string& value) {
    AppendCsvRow(csv, std::array<std::string, 2>{std::string(caption), value});
}

std::string PlayedNumbers(const Play& play) {
    std::string text;
    for (const std::int32_t number : play.numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

}  // namespace

// Adds no byte order mark, so PlayCsv can place these rows in the middle of its text.
std::string PlayRowsCsv(const std::vector<PlayRowTexts>& rows) {
    std::string csv;
    AppendCsvRow(csv, kPlayColumns);
    for (const PlayRowTexts& row : rows) AppendCsvRow(csv, row);
    return csv;
}

std::string PlayCsv(const Play& play, const PlayRun& run, const DrawArchive& archive, int drawCount) {
    std::string csv(kCsvByteOrderMark);
    AppendCsvPair(csv, "Numeri", PlayedNumbers(play));
    AppendCsvPair(csv, "Ruote", PlayedWheelsText(play.wheels));
    for (std::size_t k = 0; k < kStakeSorts.size(); ++k) {
        if (play.stakes[k] > 0)
            AppendCsvPair(csv, "Posta " + std::string(kStakeSorts[k].name),
                          ItalianMoney(play.stakes[k], Grouping::None));
    }
    AppendCsvPair(csv, "Colpi giocati", std::to_string(run.colpi));
    if (run.asked > run.colpi) AppendCsvPair(csv, "Colpi chiesti", std::to_string(run.asked));
    if (run.colpi > 0) {
        AppendCsvPair(csv, "Dal", DrawName(archive, drawCount, run.firstIndex));
        AppendCsvPair(csv, "Al", DrawName(archive, drawCount, run.lastIndex));
    }
    csv += kCsvLineEnd;
    // A run without wins still gets the header row here.
    csv += PlayRowsCsv(PlayRows(play, run, archive, drawCount, Grouping::None));
    csv += kCsvLineEnd;
    AppendCsvPair(csv, "Spesa", ItalianMoney(run.spent, Grouping::None));
    AppendCsvPair(csv, "Vincite lorde", ItalianMoney(run.gross, Grouping::None));
    AppendCsvPair(csv, "Ritenuta", ItalianMoney(run.tax, Grouping::None));
    AppendCsvPair(csv, "Vincite nette", ItalianMoney(run.net, Grouping::None));
    AppendCsvPair(csv, "Saldo", ItalianMoney(run.balance, Grouping::None));
    return csv;
}
