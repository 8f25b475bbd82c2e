#pragma once

#include "archive/draw_archive.h"
#include "play/ledger.h"
#include "play/play_run.h"
#include "systems/system_request.h"

#include <cstdint>
#include <string>
#include <vector>

// A system played over the history: every column its own bet, run by EvaluatePlay, the columns'
// figures added colpo by colpo.

// A draw in which some column won.
struct SystemWin {
    int colpo = 0;
    std::int32_t index = 0;
    std::string date;
    int winningColumns = 0;
    Cents gross = 0;
    Cents tax = 0;  // each column's own withholding, added up
    Cents net = 0;
    Cents balance = 0;  // the saldo after this draw
};

struct SystemHistory : Ledger {
    int colpi = 0;
    Cents cost = 0;  // of one colpo: every column's stakes
    int winningColpi = 0;
    // Played wheels of played draws that held `drawn` or more numbers of the massa, and of those the
    // ones where some column held the guaranteed sort. Fewer kept than events is a defect of the
    // system: its proof said otherwise.
    int guaranteeEvents = 0;
    int guaranteeKept = 0;
    std::int32_t firstBrokenIndex = -1;  // the first draw and wheel where the guarantee failed
    int firstBrokenWheel = -1;
    std::vector<SystemWin> wins;
    std::vector<Cents> balances;        // the saldo after every colpo
    std::vector<std::int32_t> indices;  // the draw of every colpo
};

// `plays` are the columns' plays, all on the same wheels; `massa` and `guarantee` tell what the system
// promises. The draws are those EvaluatePlay plays: after shownDraw, `colpi` of them or all when 0.
SystemHistory EvaluateSystem(const std::vector<Play>& plays, const std::vector<int>& massa,
                             Guarantee guarantee, const DrawArchive& archive, int shownDraw, int drawCount,
                             int colpi);
