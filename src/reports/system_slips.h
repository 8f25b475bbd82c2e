#pragma once

#include "archive/draw_archive.h"
#include "play/payout.h"
#include "reports/printed_sheet.h"
#include "systems/system_builder.h"
#include "work/long_work.h"

#include <string>
#include <string_view>

// A system as a player takes it to the counter: the massa, the guarantee as proven, the wheels, a
// column's stakes and what a column and the whole system cost, then every column numbered, in the
// order it is played, each with its wheels and its stakes.
struct SlipPlay {
    std::string wheels;      // "BA NA", as PlayedWheelsText writes them
    SortStakes stakes{};     // of one column
    Cents columnCost = 0;    // one colpo of one column on every wheel played
    std::string startsFrom;  // the draw the system is played from, as SlipStartText names it
};

// A system of a hundred thousand columns makes as many cells: made in the background, it says how
// many columns are laid out and stops between two when asked.
PrintedSheet SystemSlips(const DevelopedSystem& system, const SlipPlay& play,
                         const LongWork& work = LongWork{});

// The draw after the one shown, where the system is played from: "dal concorso 48 del 2019
// (23/04/2019)", or "dal concorso dopo il concorso 47 del 2019 (20/04/2019)" while it is still to come.
std::string SlipStartText(const DrawArchive& archive, int drawCount, int shownDraw);

// "3 17 42 55 71": a column as it is marked on the slip.
std::string SlipNumbers(const std::vector<int>& column);
