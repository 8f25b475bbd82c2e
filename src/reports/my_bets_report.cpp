#include "reports/my_bets_report.h"

#include "browse/draw_cursor.h"
#include "reports/csv_text.h"

namespace {

constexpr std::string_view kEuro = " \xE2\x82\xAC";

std::string Money(Cents cents, const MyBetRow& row, Grouping grouping) {
    return row.pending ? std::string() : ItalianMoney(cents, grouping);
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
    if (row.pending) return {};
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
    std::string lastDraw = row.pending ? std::string(kAwaitingDraw) : row.lastDrawWin;
    return {SavedDrawText(archive, drawCount, row.draw, year),
            JournalTextAsUtf8(row.numbers),
            JournalTextAsUtf8(row.wheels),
            SortsText(row),
            std::to_string(row.money.colpi),
            Money(row.money.spent, row, grouping),
            Money(row.money.gross, row, grouping),
            Money(row.money.tax, row, grouping),
            Money(row.money.net, row, grouping),
            Money(row.money.balance, row, grouping),
            FirstWinText(row, archive),
            std::move(lastDraw)};
}

MyBetRowTexts MyBetTotalTexts(const MyBets& bets, Grouping grouping) {
    const std::size_t count = bets.rows.size();
    return {std::string(kTotalCaption),
            GroupedCount(static_cast<std::int64_t>(count)) + (count == 1 ? " giocata" : " giocate"),
            {},
            {},
            std::to_string(bets.total.colpi),
            ItalianMoney(bets.total.spent, grouping),
            ItalianMoney(bets.total.gross, grouping),
            ItalianMoney(bets.total.tax, grouping),
            ItalianMoney(bets.total.net, grouping),
            ItalianMoney(bets.total.balance, grouping),
            {},
            bets.winningOnLast == 0 ? std::string() : "vincenti: " + std::to_string(bets.winningOnLast)};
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

std::string MyBetsCsv(const MyBets& bets, const MyBetsSettings& settings, const DrawArchive& archive,
                      int drawCount) {
    std::string csv(kCsvByteOrderMark);
    AppendCsvRow(csv, std::array<std::string, 2>{"Poste", MyBetsStakesText(settings)});
    AppendCsvRow(csv, std::array<std::string, 2>{"Colpi", MyBetsColpiText(settings)});
    AppendCsvRow(csv, kMyBetColumns);
    YearOfDraws year;
    for (const MyBetRow& row : bets.rows)
        AppendCsvRow(csv, MyBetTexts(row, archive, drawCount, Grouping::None, year));
    AppendCsvRow(csv, MyBetTotalTexts(bets, Grouping::None));
    return csv;
}
