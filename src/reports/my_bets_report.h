#pragma once

#include "reports/my_bets.h"
#include "reports/play_report.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// "Le mie giocate" as the window shows it and the CSV repeats it: one row of texts per bet, the
// total, and the stakes and colpi they were played with.

inline constexpr std::array<std::string_view, 12> kMyBetColumns = {
    "Salvata al", "Numeri",   "Ruote", "Sorti", "Colpi",          "Spesa",
    "Lorde",      "Ritenuta", "Netto", "Saldo", "Primo vincente", "Ultima estrazione"};
using MyBetRowTexts = std::array<std::string, kMyBetColumns.size()>;
enum MyBetColumn : int {
    kMyBetSavedColumn,
    kMyBetNumbersColumn,
    kMyBetWheelsColumn,
    kMyBetSortsColumn,
    kMyBetColpiColumn,
    kMyBetSpentColumn,
    kMyBetGrossColumn,
    kMyBetTaxColumn,
    kMyBetNetColumn,
    kMyBetBalanceColumn,
    kMyBetFirstWinColumn,
    kMyBetLastDrawColumn
};

inline constexpr std::string_view kAwaitingDraw = "in attesa dell'estrazione";
inline constexpr std::string_view kNoWin = "nessuno";
inline constexpr std::string_view kTotalCaption = "Totale";

// The journal's one byte per character as UTF-8.
std::string JournalTextAsUtf8(std::string_view bytes);

// A draw as the rows name it: "145/2026, 12/12/2026". `year` keeps the first draw of the year last met.
std::string SavedDrawText(const DrawArchive& archive, int drawCount, int index, YearOfDraws& year);

// What the window says first: how many bets won on the newest draw, or that none did.
std::string MyBetsHeadline(const MyBets& bets, const DrawArchive& archive, int drawCount);

// The texts of one row: the draw it was saved on ("145/2026, 12/12/2026"), its texts, the sorts
// played (and those its numbers leave out), colpi and money, the first winning colpo with its date
// and what won on the newest draw. A bet still waiting for its first colpo has no money texts.
MyBetRowTexts MyBetTexts(const MyBetRow& row, const DrawArchive& archive, int drawCount, Grouping grouping,
                         YearOfDraws& year);

// The total row: "Totale", the count of bets, the colpi and the money of all of them.
MyBetRowTexts MyBetTotalTexts(const MyBets& bets, Grouping grouping);

// The stakes and colpi every row is played with: "1,00 € su ambo, 1,00 € su estratto per un numero
// solo" for the defaults, "0,50 € su estratto, 1,00 € su ambo" when set; "18" or "tutti".
std::string MyBetsStakesText(const MyBetsSettings& settings);
std::string MyBetsColpiText(const MyBetsSettings& settings);

// The CSV: the stakes and the colpi, then the rows under the columns' header, then the total.
std::string MyBetsCsv(const MyBets& bets, const MyBetsSettings& settings, const DrawArchive& archive,
                      int drawCount);
