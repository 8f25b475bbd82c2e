#include "reports/my_bets_report.h"

#include "browse/draw_cursor.h"
#include "reports/csv_text.h"

namespace {

constexpr std::string_view kEuro = " \xE2\x82\xAC";

// A bet waiting for its first colpo, or not played, has no figures yet.
bool HasMoney(const MyBetRow& row) { return !row.pending && row.note.empty(); }

std::string Money(Cents cents, const MyBetRow& row, Grouping grouping) {
    return HasMoney(row) ? ItalianMoney(cents, grouping) : std::string();
}

// "estratto, ambo", and the staked sorts the numbers leave out: "ambo (senza terno)".
std::string SortsText(const MyBetRow& row) {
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
    if (row.closedSorts != 0)
        text +=
            " (senza " + names([&row](std::size_t k) { return ((row.closedSorts >> k) & 1U) != 0; }) + ")";
    return text;
}

std::string FirstWinText(const MyBetRow& row, const DrawArchive& archive) {
    if (!HasMoney(row)) return {};
    if (row.firstWinColpo == 0) return std::string(kNoWin);
    return std::to_string(row.firstWinColpo) + " (" + DrawDateText(archive[row.firstWinDraw].Date()) + ")";
}

}  // namespace

std::string JournalTextAsUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
            continue;
        }
        text += static_cast<char>(0xC0 | (byte >> 6));
        text += static_cast<char>(0x80 | (byte & 0x3F));
    }
    return text;
}

std::string SavedDrawText(const DrawArchive& archive, int drawCount, int index, YearOfDraws& year) {
    const DrawRecord& draw = archive[index];
    const int firstOfYear = FirstDrawOfYear(archive, drawCount, draw.year, year.year, year.firstDraw);
    return std::to_string(index - firstOfYear + 1) + "/" + std::to_string(draw.year) + ", " +
           DrawDateText(draw.Date());
}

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
    const bool inArchive = row.draw >= 1 && row.draw <= drawCount;
    const auto cell = [&](MyBetColumn column) -> std::string {
        switch (column) {
            case MyBetColumn::Saved:
                return inArchive ? SavedDrawText(archive, drawCount, row.draw, year) : std::string();
            case MyBetColumn::Numbers:
                return JournalTextAsUtf8(row.numbers);
            case MyBetColumn::Wheels:
                return JournalTextAsUtf8(row.wheels);
            case MyBetColumn::Sorts:
                return SortsText(row);
            case MyBetColumn::Colpi:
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
            case MyBetColumn::Note:
                return row.note;
        }
        return {};
    };
    MyBetRowTexts texts;
    for (const MyBetColumnInfo& info : kMyBetColumns)
        texts[static_cast<std::size_t>(info.column)] = cell(info.column);
    return texts;
}

MyBetRowTexts MyBetTotalTexts(const MyBetsShown& shown, Grouping grouping) {
    const auto count = static_cast<std::int64_t>(shown.rows.size());
    const std::string bets = shown.onlyWinningOnLast ? CountOf(count, "vincente", "vincenti") + " su " +
                                                           CountOf(shown.betCount, "giocata", "giocate")
                                                     : CountOf(count, "giocata", "giocate");
    const auto cell = [&](MyBetColumn column) -> std::string {
        switch (column) {
            case MyBetColumn::Saved:
                return std::string(kTotalCaption);
            case MyBetColumn::Numbers:
                return bets;
            case MyBetColumn::Colpi:
                return std::to_string(shown.total.colpi);
            case MyBetColumn::Spent:
                return ItalianMoney(shown.total.spent, grouping);
            case MyBetColumn::Gross:
                return ItalianMoney(shown.total.gross, grouping);
            case MyBetColumn::Tax:
                return ItalianMoney(shown.total.tax, grouping);
            case MyBetColumn::Net:
                return ItalianMoney(shown.total.net, grouping);
            case MyBetColumn::Balance:
                return ItalianMoney(shown.total.balance, grouping);
            case MyBetColumn::LastDraw:
                return shown.winningOnLast == 0 ? std::string()
                                                : "vincenti: " + std::to_string(shown.winningOnLast);
            case MyBetColumn::Wheels:
            case MyBetColumn::Sorts:
            case MyBetColumn::FirstWin:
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

std::string MyBetsStakesText(const MyBetsSettings& settings) {
    std::string text;
    for (std::size_t k = 0; k < kStakeSorts.size(); ++k) {
        if (settings.stakes[k] == 0) continue;
        text += text.empty() ? "" : ", ";
        text +=
            ItalianMoney(settings.stakes[k]) + std::string(kEuro) + " su " + std::string(kStakeSorts[k].name);
    }
    if (!text.empty()) return text;
    const std::string euro = ItalianMoney(kCentsPerEuro) + std::string(kEuro);
    return euro + " su ambo, " + euro + " su estratto per un numero solo";
}

std::string MyBetsColpiText(const MyBetsSettings& settings) {
    return settings.colpi > 0 ? std::to_string(settings.colpi) : "tutti";
}

std::string MyBetsCsv(const MyBetsShown& shown, const MyBetsSettings& settings, const DrawArchive& archive,
                      int drawCount) {
    std::string csv(kCsvByteOrderMark);
    AppendCsvRow(csv, std::array<std::string, 2>{"Poste", MyBetsStakesText(settings)});
    AppendCsvRow(csv, std::array<std::string, 2>{"Colpi", MyBetsColpiText(settings)});
    std::array<std::string_view, kMyBetColumnCount> headers;
    for (const MyBetColumnInfo& info : kMyBetColumns)
        headers[static_cast<std::size_t>(info.column)] = info.header;
    AppendCsvRow(csv, headers);
    YearOfDraws year;
    for (const MyBetRow* row : shown.rows)
        AppendCsvRow(csv, MyBetTexts(*row, archive, drawCount, Grouping::None, year));
    AppendCsvRow(csv, MyBetTotalTexts(shown, Grouping::None));
    return csv;
}
