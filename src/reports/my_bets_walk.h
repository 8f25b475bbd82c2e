#pragma once

#include "archive/draw_archive.h"
#include "play/play.h"
#include "play/play_run.h"
#include "reports/my_bets.h"
#include "work/long_work.h"

#include <vector>

// The bets of a journal priced together in one walk over the history: each draw is read once for
// every bet whose colpi it is, and the bets of one play (the same numbers saved week after week) are
// priced once a draw between them. A year of bets over every later draw stays a moment's work.

struct WalkedBet {
    Play play;             // as MakePlay made it
    ColpiStretch stretch;  // the draws it is kept for; no colpi for a bet still waiting for its first
    MyBetRow* row = nullptr;
};

// Fills each bet's row with what its colpi cost and paid: the money and colpi, pending, the months,
// the first win and what the newest draw paid it, as a run of the play over its stretch gives them.
// Stopped, it returns false with the rows half filled.
bool PriceInOneWalk(std::vector<WalkedBet>& bets, const DrawArchive& archive, int drawCount,
                    const LongWork& work = {});
