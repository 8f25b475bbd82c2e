#pragma once

#include "systems/column_masks.h"
#include "systems/system_request.h"
#include "work/long_work.h"

#include <cstdint>
#include <span>

// The proof of a guarantee: every p-subset of the massa is met by some column in at least t numbers.
struct GuaranteeCheck {
    bool verified = false;
    bool stopped = false;      // the walk was stopped before its end: nothing is proven
    std::int64_t checked = 0;  // p-subsets looked at, the failing one included
    ColumnMask failing = 0;    // the first p-subset no column meets in t numbers; 0 when verified
};

// Walks every p-subset of a massa of n (n <= 64) in colex order and stops at the first that fails,
// or when `work` asks it to, reporting "Verifica: 312.000 combinazioni su 658.008".
GuaranteeCheck CheckGuarantee(int n, std::span<const ColumnMask> columns, Guarantee guarantee,
                              const LongWork& work = {});
