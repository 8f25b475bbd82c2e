#pragma once

#include "methods/case_sequence.h"

#include <cstdint>
#include <vector>

// The method's record in cases. A case still open at the end of the archive counts in neither
// positivi nor negativi, nor in the runs.
struct CaseRecord {
    std::int32_t cases = 0;  // closed cases: positivi + negativi
    std::int32_t positive = 0;
    std::int32_t negative = 0;
    std::int32_t open = 0;
    std::vector<std::int32_t> perColpo;  // perColpo[c - 1]: the cases won at colpo c, c = 1..N
    std::int32_t longestNegativeRun = 0;
    std::int32_t currentNegativeRun = 0;  // the negative cases since the last positive one

    friend bool operator==(const CaseRecord&, const CaseRecord&) = default;
};

CaseRecord RecordOf(const CaseSequence& sequence, int colpi);
