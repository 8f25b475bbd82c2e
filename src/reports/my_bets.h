#pragma once

#include "archive/draw_archive.h"
#include "play/ledger.h"
#include "play/play.h"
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
};

// A line the journal's reader refuses, and why, as the window lists it.
struct UnreadLine {
    int line = 0;
    std::string reason;
};

struct MyBets {
    std::vector<MyBetRow> rows;          // the newest saved draw first; the later line first within a draw
    MyBetMoney total;                    // of every row
    std::vector<UnreadLine> unreadable;  // in file order
    int winningOnLast = 0;
};

// Every line of the journal's bytes priced through the play in euros; stopped, the lines read so far.
MyBets PriceMyBets(std::string_view journalBytes, const DrawArchive& archive, int drawCount,
                   const MyBetsSettings& settings, const LongWork& work = {});

// The rows a table shows, in the bets' order, and the total of those rows alone.
struct MyBetsShown {
    std::vector<const MyBetRow*> rows;
    MyBetMoney total;
    int winningOnLast = 0;
    bool onlyWinningOnLast = false;
    int betCount = 0;  // every bet, shown or not
};

// Every bet, or only those that won on the newest draw; `bets` outlives the result.
MyBetsShown ShownMyBets(const MyBets& bets, bool onlyWinningOnLast);
