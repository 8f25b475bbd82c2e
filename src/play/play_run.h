#pragma once

#include "archive/draw_archive.h"
#include "play/ledger.h"
#include "play/play.h"
#include "work/long_work.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A play kept for a number of draws (colpi) after the draw shown, with the running balance.

// A draw of the run that won something.
struct PlayedWin {
    int colpo = 0;  // 1 for the draw after the one shown
    std::int32_t index = 0;
    std::array<char, kDateCapacity + 1> date{};
    DrawPrice price;
    Cents balance = 0;  // the saldo after this draw

    std::string_view Date() const;
};

struct PlayRun : Ledger {
    std::int32_t firstIndex = 0;  // the first and last draw played; colpi is 0 when none was
    std::int32_t lastIndex = 0;
    int colpi = 0;
    int asked = 0;  // the colpi asked for, 0 for every draw left; more than colpi past the archive's end
    Cents cost = 0;
    int lackingDraws = 0;         // played draws in which a played wheel had no numbers
    std::vector<PlayedWin> wins;  // in order, the first one first
    std::vector<Cents> balances;  // the saldo after every colpo, colpo 1 first
};

// The draws a play is kept for: every draw after shownDraw up to drawCount (no further than the
// archive goes), or only the first `colpi` of them when colpi is 1 or more. No colpi when none is.
struct ColpiStretch {
    std::int32_t first = 0;
    std::int32_t last = 0;
    int colpi = 0;
};
ColpiStretch StretchOfColpi(const DrawArchive& archive, int shownDraw, int drawCount, int colpi);

// Plays every draw after shownDraw up to drawCount (no further than the archive goes), or only the
// first `colpi` of them when colpi is 1 or more. Stopped, it ends after the draws played so far.
PlayRun EvaluatePlay(const Play& play, const DrawArchive& archive, int shownDraw, int drawCount, int colpi,
                     const LongWork& work = {});

inline constexpr std::string_view kNoDrawAfterShown =
    "Non ci sono estrazioni dopo quella mostrata: non c'\xC3\xA8 nulla da giocare.";
