/*
 * Turns priced bets into Italian UTF-8 text: the cells of a table row, the totals' rows, the
 * headline, the notice of new winners, the month lines and the CSV export. Nothing is priced here;
 * the figures arrive ready in MyBetRow, MyBetsShown and NewestDrawWinners. MyBetTexts and
 * TotalTexts both fill a row by asking a local function for the text of each column in
 * kMyBetColumns, and MyBetsCsv writes those same rows out as lines. The caller owns the
 * YearOfDraws and hands the same one along from row to row, down to the search for a year's first
 * draw.
 */
#include "reports/my_bets_report.h"

#include "browse/draw_cursor.h"
#include "reports/csv_text.h"

namespace {

// The three bytes are the euro sign in UTF-8, spelled out so that the text does not depend on the
// encoding of the source; the leading space parts it from the amount.
constexpr std::string_view kEuro = " \xE2\x82\xAC";

// A bet waiting for its first colpo, or not played, has no figures yet.
bool HasMoney(const MyBetRow& row) { return !row.pending && row.note.empty(); }

// An empty cell says there are no figures yet, which a zero would confuse with a bet that was
// played and won nothing.
std::string Money(Cents cents, const MyBetRow& row, Grouping grouping) {
    return HasMoney(row) ? ItalianMoney(cents, grouping) : std::string();
}

// "estratto, ambo", and the staked sorts the numbers leave out: "ambo (senza terno)".
std::string SortsText(const MyBetRow& row) {
    // Takes a test on the sort's index, so the staked and the closed sorts are listed in the same
    // order and with the same commas.
    const auto names = [](const auto& chosen) {
        std::string text;
        for (std::size_t k = 0; k < kStakeSorts.size(); ++k) {
            if (!chosen(k)) continue;
            text += text.empty() ? "" : ", ";
            text += kStakeSorts[k].name;
        }
        return text;
    };
    std::string text = names([&row](std::size_t k) { return row.stakes[k] > 0; });
    // Bit k stands for kStakeSorts[k]: a value of 4 has only bit 2 set and names kStakeSorts[2]
    // alone. StakesOfBet clears the stake of a sort when it sets its bit, so no sort is named both
    // before and inside the brackets.
    if (row.closedSorts != 0)
        text +=
            " (senza " + names([&row](std::size_t k) { return ((row.closedSorts >> k) & 1U) != 0; }) + ")";
    return text;
}

std::string FirstWinText(const MyBetRow& row, const DrawArchive& archive) {
    // Must come before the test on the colpo: a pending or unplayed bet also has firstWinColpo 0
    // and would be shown as one that did not win.
    if (!HasMoney(row)) return {};
    if (row.firstWinColpo == 0) return std::string(kNoWin);
    return std::to_string(row.firstWinColpo) + " (" + DrawDateText(archive[row.firstWinDraw].Date()) + ")";
}

}  // namespace

// Reads each byte as the Latin-1 character of the same value, so no input is refused. Text that is
// already UTF-8 would be encoded twice: pass the journal's raw bytes, once. The player's own note
// is UTF-8 from the start and does not go through here.
std::string JournalTextAsUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up is negative: it would pass the test below as
        // ASCII and be copied unconverted.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
            continue;
        }
        // Two bytes hold the eight bits, the top two in the first and the low six in the second:
        // 0xE8 gives 0xC3 and 0xA8.
        text += static_cast<char>(0xC0 | (byte >> 6));
        text += static_cast<char>(0x80 | (byte & 0x3F));
    }
    return text;
}

// The draw's number within its year, then its date. `index` must be a draw the archive holds, from
// 1 to drawCount, as it is used unchecked.
std::string SavedDrawText(const DrawArchive& archive, int drawCount, int index, YearOfDraws& year) {
    const DrawRecord& draw = archive[index];
    const int firstOfYear = FirstDrawOfYear(archive, drawCount, draw.year, year.year, year.firstDraw);
    // Draws count from 1 within a year: index 105 in a year that starts at index 101 is number 5.
    return std::to_string(index - firstOfYear + 1) + "/" + std::to_string(draw.year) + ", " +
           DrawDateText(draw.Date());
}

// The newest draw is the one at index drawCount, so the archive must hold at least one. The count
// is that of all the bets, hidden ones included, whatever the table shows.
std::string MyBetsHeadline(const MyBets& bets, const DrawArchive& archive, int drawCount) {
    YearOfDraws year;
    const std::string newest =
        " sull'ultima estrazione (" + SavedDrawText(archive, drawCount, drawCount, year) + ").";
    if (bets.winningOnLast == 0) return "Nessuna giocata vince" + newest;
    if (bets.winningOnLast == 1) return "1 giocata vince" + newest;
    return GroupedCount(bets.winningOnLast) + " giocate vincono" + newest;
}

MyBetRowTexts MyBetTexts(const MyBetRow& row, const DrawArchive& archive, int drawCount, Grouping grouping,
                         YearOfDraws& year) {
    // PriceMyBets keeps a row, with a note, for a bet saved on an index outside the archive;
    // looking its draw up would read past the draws.
    const bool inArchive = row.draw >= 1 && row.draw <= drawCount;
    const auto cell = [&](MyBetColumn column) -> std::string {
        switch (column) {
            case MyBetColumn::Saved:
                return inArchive ? SavedDrawText(archive, drawCount, row.draw, year) : std::string();
            case MyBetColumn::Numbers:
                return JournalTextAsUtf8(row.numbers);
            case MyBetColumn::Wheels:
                return JournalTextAsUtf8(row.wheels);
            case MyBetColumn::Stakes:
                return std::string(row.ownStakes ? kOwnStakes : kWindowStakes);
            case MyBetColumn::Sorts:
                return SortsText(row);
            case MyBetColumn::Colpi:
                // Tests the note alone, unlike the money cells: a pending bet still shows its
                // count of colpi.
                return row.note.empty() ? std::to_string(row.money.colpi) : std::string();
            case MyBetColumn::Spent:
                return Money(row.money.spent, row, grouping);
            case MyBetColumn::Gross:
                return Money(row.money.gross, row, grouping);
            case MyBetColumn::Tax:
                return Money(row.money.tax, row, grouping);
            case MyBetColumn::Net:
                return Money(row.money.net, row, grouping);
            case MyBetColumn::Balance:
                return Money(row.money.balance, row, grouping);
            case MyBetColumn::FirstWin:
                return FirstWinText(row, archive);
            case MyBetColumn::LastDraw:
                return row.pending ? std::string(kAwaitingDraw) : row.lastDrawWin;
            case MyBetColumn::Played:
                return row.played ? std::string(kMarked) : std::string();
            case MyBetColumn::Hidden:
                return row.hidden ? std::string(kMarked) : std::string();
            case MyBetColumn::PlayerNote:
                return row.remark;
            case MyBetColumn::Note:
                return row.note;
        }
        return {};
    };
    MyBetRowTexts texts;
    // Each text is stored at its column's own value, so the order of kMyBetColumns does not matter
    // here.
    for (const MyBetColumnInfo& info : kMyBetColumns)
        texts[static_cast<std::size_t>(info.column)] = cell(info.column);
    return texts;
}

namespace {

// A total's row: its caption, its count of bets, their colpi and money; `lastDraw` in its column.
MyBetRowTexts TotalTexts(std::string_view caption, const std::string& bets, const MyBetMoney& total,
                         const std::string& lastDraw, Grouping grouping) {
    // The caption and the count of bets borrow the Saved and Numbers columns, which have nothing
    // to add up.
    const auto cell = [&](MyBetColumn column) -> std::string {
        switch (column) {
            case MyBetColumn::Saved:
                return std::string(caption);
            case MyBetColumn::Numbers:
                return bets;
            case MyBetColumn::Colpi:
                return std::to_string(total.colpi);
            case MyBetColumn::Spent:
                return ItalianMoney(total.spent, grouping);
            case MyBetColumn::Gross:
                return ItalianMoney(total.gross, grouping);
            case MyBetColumn::Tax:
                return ItalianMoney(total.tax, grouping);
            case MyBetColumn::Net:
                return ItalianMoney(total.net, grouping);
            case MyBetColumn::Balance:
                return ItalianMoney(total.balance, grouping);
            case MyBetColumn::LastDraw:
                return lastDraw;
            // Columns with no total are listed rather than left to a default, so that a compiler
            // that checks switches over enums can point out a new column.
            case MyBetColumn::Wheels:
            case MyBetColumn::Stakes:
            case MyBetColumn::Sorts:
            case MyBetColumn::FirstWin:
            case MyBetColumn::Played:
            case MyBetColumn::Hidden:
            case MyBetColumn::PlayerNote:
            case MyBetColumn::Note:
                break;
        }
        return {};
    };
    MyBetRowTexts texts;
    for (const MyBetColumnInfo& info : kMyBetColumns)
        texts[static_cast<std::size_t>(info.column)] = cell(info.column);
    return texts;
}

constexpr std::array<std::string_view, 12> kMonthNames = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                                          "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                                          "Settembre", "Ottobre",  "Novembre", "Dicembre"};

std::string Euros(Cents cents, Grouping grouping) {
    return ItalianMoney(cents, grouping) + std::string(kEuro);
}

}  // namespace

MyBetRowTexts MyBetTotalTexts(const MyBetsShown& shown, Grouping grouping) {
    const auto count = static_cast<std::int64_t>(shown.rows.size());
    // With the filter on, 3 rows out of 40 bets read as 3 winners out of 40. betCount includes
    // hidden bets even when they are not shown.
    const std::string bets = shown.onlyWinningOnLast ? CountOf(count, "vincente", "vincenti") + " su " +
                                                           CountOf(shown.betCount, "giocata", "giocate")
                                                     : CountOf(count, "giocata", "giocate");
    return TotalTexts(
        kTotalCaption, bets, shown.total,
        shown.winningOnLast == 0 ? std::string() : "vincenti: " + std::to_string(shown.winningOnLast),
        grouping);
}

MyBetRowTexts MyBetPlayedTotalTexts(const MyBetsShown& shown, Grouping grouping) {
    return TotalTexts(kPlayedTotalCaption, CountOf(shown.playedCount, "giocata", "giocate"),
                      shown.playedTotal, {}, grouping);
}

std::string MonthName(const MonthMoney& month) {
    // Month 0 gathers the draws whose date does not read. The check also keeps the index below
    // within the twelve names: month 3 takes entry 2, "Marzo".
    if (month.month < 1 || month.month > static_cast<int>(kMonthNames.size())) return "Senza data";
    return std::string(kMonthNames[static_cast<std::size_t>(month.month - 1)]) + ' ' +
           std::to_string(month.year);
}

std::string MonthText(const MonthMoney& month, Grouping grouping) {
    const Ledger& money = month.money;
    return MonthName(month) + ": spesa " + Euros(money.spent, grouping) + ", lorde " +
           Euros(money.gross, grouping) + ", ritenuta " + Euros(money.tax, grouping) + ", netto " +
           Euros(money.net, grouping) + ", saldo " + Euros(money.balance, grouping);
}

// An empty text means there is nothing to announce.
std::string WinnersNoticeText(const NewestDrawWinners& winners) {
    if (winners.count == 0) return {};
    return CountOf(winners.count, "giocata vincente", "giocate vincenti") +
           " sull'ultima estrazione: " + Euros(winners.net, Grouping::Thousands) +
           " netti. Vedi Le mie giocate";
}

std::string MyBetsStakesText(const MyBetsSettings& settings) {
    std::string text;
    for (std::size_t k = 0; k < kStakeSorts.size(); ++k) {
        if (settings.stakes[k] == 0) continue;
        text += text.empty() ? "" : ", ";
        text +=
            ItalianMoney(settings.stakes[k]) + std::string(kEuro) + " su " + std::string(kStakeSorts[k].name);
    }
    // Nothing staked does not mean nothing played: each bet then falls back on DefaultStakes. The
    // sentence below restates that rule in words, so the two must change together.
    if (!text.empty()) return text;
    const std::string euro = ItalianMoney(kCentsPerEuro) + std::string(kEuro);
    return euro + " su ambo, " + euro + " su estratto per un numero solo";
}

std::string MyBetsColpiText(const MyBetsSettings& settings) {
    // 0 stands for no limit, every draw after the saved one.
    return settings.colpi > 0 ? std::to_string(settings.colpi) : "tutti";
}

// Order matters: the byte order mark must be the first bytes of the file for a reader to recognise
// it. The settings, headers, bets, two totals and months follow. Amounts are written without
// thousands separators.
std::string MyBetsCsv(const MyBetsShown& shown, const MyBetsSettings& settings, const DrawArchive& archive,
                      int drawCount) {
    std::string csv(kCsvByteOrderMark);
    AppendCsvRow(csv, std::array<std::string, 2>{"Poste", MyBetsStakesText(settings)});
    AppendCsvRow(csv, std::array<std::string, 2>{"Colpi", MyBetsColpiText(settings)});
    // Headers are placed by column value, just as MyBetTexts places the cells, which keeps each
    // header above its own figures.
    std::array<std::string_view, kMyBetColumnCount> headers;
    for (const MyBetColumnInfo& info : kMyBetColumns)
        headers[static_cast<std::size_t>(info.column)] = info.header;
    AppendCsvRow(csv, headers);
    // Shared by all the rows below.
    YearOfDraws year;
    for (const MyBetRow* row : shown.rows)
        AppendCsvRow(csv, MyBetTexts(*row, archive, drawCount, Grouping::None, year));
    AppendCsvRow(csv, MyBetTotalTexts(shown, Grouping::None));
    AppendCsvRow(csv, MyBetPlayedTotalTexts(shown, Grouping::None));
    if (shown.playedMonths.empty()) return csv;
    // A row without fields sets the months apart from the table of bets, since they have columns
    // of their own.
    AppendCsvRow(csv, std::array<std::string_view, 1>{});
    AppendCsvRow(csv, std::array<std::string_view, 6>{"Mese (giocate davvero)", "Spesa", "Lorde", "Ritenuta",
                                                      "Netto", "Saldo"});
    for (const MonthMoney& month : shown.playedMonths) {
        const Ledger& money = month.money;
        // The amounts follow the order of the month headers above; nothing else ties the two lists
        // together.
        AppendCsvRow(
            csv, std::array<std::string, 6>{
                     MonthName(month), ItalianMoney(money.spent, Grouping::None),
                     ItalianMoney(money.gross, Grouping::None), ItalianMoney(money.tax, Grouping::None),
                     ItalianMoney(money.net, Grouping::None), ItalianMoney(money.balance, Grouping::None)});
    }
    return csv;
}
