#pragma once

#include "reports/my_bets.h"
#include "reports/play_report.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// "Le mie giocate" as the window shows it and the CSV repeats it: one row of texts per bet, the
// total, and the stakes and colpi they were played with.

// The columns, in the order the table shows them.
enum class MyBetColumn : int {
    Saved,
    Numbers,
    Wheels,
    Stakes,
    Sorts,
    Colpi,
    Spent,
    Gross,
    Tax,
    Net,
    Balance,
    FirstWin,
    LastDraw,
    Played,
    Hidden,
    PlayerNote,
    Note,  // stays last: the count of columns is counted from it
};
inline constexpr std::size_t kMyBetColumnCount = static_cast<std::size_t>(MyBetColumn::Note) + 1;

// How the scenario dump writes what a column shows.
enum class MyBetDump {
    Text,
    DateOfDraw,  // the date after the draw's number, "30/05/2019" of "65/2019, 30/05/2019"
    Count,       // a whole number, null when blank
    Amount,      // an amount, back in cents
    Colpo,       // the colpo before the date, "3" of "3 (20/04/2019)"; null for "nessuno" or a blank
    OwnStakes,   // true for "poste proprie", false for "poste della finestra", null for a blank
    Mark,        // true for a mark, false for a blank
};

struct MyBetColumnInfo {
    MyBetColumn column;
    std::string_view header;   // the table's and the CSV's
    std::string_view dumpKey;  // the scenario dump's
    MyBetDump dump;
    bool fromTheLeft;  // a text read from the left; figures stand to the right
};

// Every column of the table, the CSV and the dump, once: a column is one row here and one case of
// the row's texts in my_bets_report.cpp.
inline constexpr std::array<MyBetColumnInfo, kMyBetColumnCount> kMyBetColumns = {{
    {MyBetColumn::Saved, "Salvata al", "date", MyBetDump::DateOfDraw, true},
    {MyBetColumn::Numbers, "Numeri", "numbers", MyBetDump::Text, true},
    {MyBetColumn::Wheels, "Ruote", "wheels", MyBetDump::Text, true},
    {MyBetColumn::Stakes, "Poste", "own_stakes", MyBetDump::OwnStakes, true},
    {MyBetColumn::Sorts, "Sorti", "sorts", MyBetDump::Text, true},
    {MyBetColumn::Colpi, "Colpi", "colpi", MyBetDump::Count, false},
    {MyBetColumn::Spent, "Spesa", "spent", MyBetDump::Amount, false},
    {MyBetColumn::Gross, "Lorde", "gross", MyBetDump::Amount, false},
    {MyBetColumn::Tax, "Ritenuta", "tax", MyBetDump::Amount, false},
    {MyBetColumn::Net, "Netto", "net", MyBetDump::Amount, false},
    {MyBetColumn::Balance, "Saldo", "balance", MyBetDump::Amount, false},
    {MyBetColumn::FirstWin, "Primo vincente", "first_win", MyBetDump::Colpo, false},
    {MyBetColumn::LastDraw, "Ultima estrazione", "last_draw", MyBetDump::Text, true},
    {MyBetColumn::Played, "Davvero", "played", MyBetDump::Mark, true},
    {MyBetColumn::Hidden, "Nascosta", "hidden", MyBetDump::Mark, true},
    {MyBetColumn::PlayerNote, "Nota", "note", MyBetDump::Text, true},
    {MyBetColumn::Note, "Avviso", "notice", MyBetDump::Text, true},
}};

// Each column stands at its enum's place, so a column finds its row directly and a missing row
// (left as the first column's) does not compile.
inline constexpr bool kMyBetColumnsInEnumOrder = [] {
    for (std::size_t at = 0; at < kMyBetColumns.size(); ++at) {
        if (kMyBetColumns[at].column != static_cast<MyBetColumn>(at)) return false;
    }
    return true;
}();
static_assert(kMyBetColumnsInEnumOrder, "kMyBetColumns lists every MyBetColumn once, in the enum's order");

constexpr int ColumnIndex(MyBetColumn column) { return static_cast<int>(column); }
constexpr const MyBetColumnInfo& ColumnOf(MyBetColumn column) {
    return kMyBetColumns[static_cast<std::size_t>(column)];
}

using MyBetRowTexts = std::array<std::string, kMyBetColumnCount>;

inline constexpr std::string_view kAwaitingDraw = "in attesa dell'estrazione";
inline constexpr std::string_view kNoWin = "nessuno";
inline constexpr std::string_view kTotalCaption = "Totale";
inline constexpr std::string_view kPlayedTotalCaption = "Giocate davvero";
inline constexpr std::string_view kOwnStakes = "poste proprie";
inline constexpr std::string_view kWindowStakes = "poste della finestra";
inline constexpr std::string_view kMarked = "s\xC3\xAC";

// The journal's one byte per character as UTF-8.
std::string JournalTextAsUtf8(std::string_view bytes);

// A draw as the rows name it: "145/2026, 12/12/2026". `year` keeps the first draw of the year last met.
std::string SavedDrawText(const DrawArchive& archive, int drawCount, int index, YearOfDraws& year);

// What the window says first: how many bets won on the newest draw, or that none did.
std::string MyBetsHeadline(const MyBets& bets, const DrawArchive& archive, int drawCount);

// The texts of one row: the draw it was saved on ("145/2026, 12/12/2026"), its texts, the sorts
// played (and those its numbers leave out), colpi and money, the first winning colpo with its date
// and what won on the newest draw. A bet still waiting for its first colpo has no money texts; a bet
// not played has its texts and its note only.
MyBetRowTexts MyBetTexts(const MyBetRow& row, const DrawArchive& archive, int drawCount, Grouping grouping,
                         YearOfDraws& year);

// The total row of the rows shown: "Totale", their count ("3 giocate", or "1 vincente su 3 giocate"
// with the filter on), their colpi and money.
MyBetRowTexts MyBetTotalTexts(const MyBetsShown& shown, Grouping grouping);

// The total of the rows shown that were really played: "Giocate davvero", their count and money.
MyBetRowTexts MyBetPlayedTotalTexts(const MyBetsShown& shown, Grouping grouping);

// A month of the bets really played, as the window lists it and the report writes it:
// "Dicembre 2026: spesa 36,00 €, lorde 60,00 €, ritenuta 4,80 €, netto 55,20 €, saldo 19,20 €".
std::string MonthText(const MonthMoney& month, Grouping grouping = Grouping::Thousands);
// Its name alone, "Dicembre 2026"; "Senza data" for draws whose date does not read.
std::string MonthName(const MonthMoney& month);

// The notice of the main window when the newest draw pays some bets: "2 giocate vincenti
// sull'ultima estrazione: 41,40 € netti. Vedi Le mie giocate"; empty when none won.
std::string WinnersNoticeText(const NewestDrawWinners& winners);

// The stakes and colpi every row is played with: "1,00 € su ambo, 1,00 € su estratto per un numero
// solo" for the defaults, "0,50 € su estratto, 1,00 € su ambo" when set; "18" or "tutti".
std::string MyBetsStakesText(const MyBetsSettings& settings);
std::string MyBetsColpiText(const MyBetsSettings& settings);

// The CSV of the rows shown: the stakes and the colpi, then the rows under the columns' header, then
// their total and that of the bets really played, then the played bets' months.
std::string MyBetsCsv(const MyBetsShown& shown, const MyBetsSettings& settings, const DrawArchive& archive,
                      int drawCount);
