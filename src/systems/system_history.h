#pragma once

#include "archive/draw_archive.h"
#include "play/ledger.h"
#include "play/play_run.h"
#include "systems/system_builder.h"
#include "systems/system_plays.h"
#include "systems/system_request.h"
#include "work/long_work.h"

#include <cstdint>
#include <string>
#include <vector>

// A system played over the history: every column its own bet, priced by src/play, the columns'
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
    // A conditioned system's events, and of those the ones where some `drawn` of the massa numbers
    // out met its conditions.
    ConditionEvents conditionEvents;
    std::int32_t firstBrokenIndex = -1;  // the first draw and wheel where the guarantee failed
    int firstBrokenWheel = -1;
    std::vector<SystemWin> wins;
    std::vector<Cents> balances;        // the saldo after every colpo
    std::vector<std::int32_t> indices;  // the draw of every colpo
    bool stopped = false;               // by `work`: the figures are not whole, and not to be shown
};

// `plays` prices the system's columns, all on the same wheels; the system's request tells what it
// promises. The draws are those EvaluatePlay plays: after shownDraw, `colpi` of them or all when 0.
// `work` hears "Verifica storica: 1.200 estrazioni su 10.000" and may stop it.
SystemHistory EvaluateSystem(const DevelopedSystem& system, const SystemPlays& plays,
                             const DrawArchive& archive, int shownDraw, int drawCount, int colpi,
                             const LongWork& work = {});
