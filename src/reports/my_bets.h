#pragma once

#include "archive/draw_archive.h"
#include "play/ledger.h"
#include "play/play.h"
#include "reports/my_bet_settings.h"
#include "text/italian_format.h"
#include "work/long_work.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// "Le mie giocate": every bet of the journal played in euros, with one set of stakes and colpi for
// all of them, on the draws after the one it was saved on.

inline constexpr int kMyBetsDefaultColpi = 18;

struct MyBetsSettings {
    SortStakes stakes{};              // nothing staked: each bet on its own default sort
    int colpi = kMyBetsDefaultColpi;  // 0 plays every draw after the saved one
};

// The stakes of a bet of `numberCount` numbers when none are set: 1 euro on ambo from two numbers
// on, 1 euro on estratto for one.
SortStakes DefaultStakes(int numberCount);

struct MyBetMoney : Ledger {
    int colpi = 0;
};

// What a bet cost and paid in the colpi drawn in one month; month 0 for draws whose date does not read.
struct MonthMoney {
    int year = 0;
    int month = 0;
    Ledger money;
};

struct MyBetRow {
    int line = 0;           // the journal's line, from 1
    std::int32_t draw = 0;  // the draw it was saved on, as the journal holds it
    std::string numbers;    // the journal's texts, byte for byte
    std::string wheels;
    SortStakes stakes{};  // what it is played with
    // Sorts staked for every bet that this bet's numbers cannot make, estratto in bit 0.
    unsigned closedSorts = 0;
    // Saved on the newest draw: no colpo has been drawn yet.
    bool pending = false;
    MyBetMoney money;
    int firstWinColpo = 0;  // 0 when no colpo won
    std::int32_t firstWinDraw = 0;
    std::string lastDrawWin;  // what won on the newest draw, "BA ambo"; empty when nothing did
    // Why the bet is not played, with no money: its draw is not in the archive, or the stakes and
    // its numbers make no play. Empty for a priced bet.
    std::string note;
    std::uint64_t digest = 0;  // of the journal line's bytes, as its settings are kept
    // What the player set for it: its own stakes and colpi, the marks, his note.
    bool ownStakes = false;
    bool played = false;
    bool hidden = false;
    std::string remark;
    Cents lastDrawNet = 0;  // what the newest draw paid it, net
    // By the months of its colpi, the first first, for a bet really played: the others' months are
    // in no total.
    std::vector<MonthMoney> months;
};

// A line the journal's reader refuses, and why, as the window lists it.
struct UnreadLine {
    int line = 0;
    std::string reason;
};

// Settings of the file kept for a journal line they no longer fit: the line was edited by hand, or
// the journal has fewer lines. They stay in the file, used by no bet.
struct StaleSettings {
    int fileLine = 0;  // the settings file's
    int journalLine = 0;
    std::string reason;
};

struct MyBets {
    std::vector<MyBetRow> rows;          // the newest saved draw first; the later line first within a draw
    MyBetMoney total;                    // of every row
    std::vector<UnreadLine> unreadable;  // in file order
    std::vector<StaleSettings> staleSettings;  // by journal line
    int winningOnLast = 0;
};

// Every line of the journal's bytes priced through the play in euros: a bet with its own stakes and
// colpi in `perBet` is played with them, every other with `settings`. Stopped, the lines read so far.
MyBets PriceMyBets(std::string_view journalBytes, const DrawArchive& archive, int drawCount,
                   const MyBetsSettings& settings, const LongWork& work = {},
                   const BetSettingsFile& perBet = {});

// The bets told of in the main window when the draws arrive: those with their own stakes that won on
// the newest draw, or every bet that did when none has its own stakes (played with the defaults);
// hidden bets are left out.
struct NewestDrawWinners {
    int count = 0;
    Cents net = 0;
};
NewestDrawWinners WinnersOnNewestDraw(std::string_view journalBytes, const BetSettingsFile& perBet,
                                      const DrawArchive& archive, int drawCount);

// The rows a table shows, in the bets' order, and the total of those rows alone.
struct MyBetsShown {
    std::vector<const MyBetRow*> rows;
    MyBetMoney total;
    int winningOnLast = 0;
    bool onlyWinningOnLast = false;
    int betCount = 0;  // every bet, shown or not
    // Of the rows shown, those really played: their count, their money in all and by month, the
    // newest month first.
    int playedCount = 0;
    MyBetMoney playedTotal;
    std::vector<MonthMoney> playedMonths;
    int hiddenCount = 0;  // every hidden bet, shown or not
};

// Every bet, or only those that won on the newest draw; hidden bets only when asked for. `bets`
// outlives the result.
MyBetsShown ShownMyBets(const MyBets& bets, bool onlyWinningOnLast, bool showHidden = false);
