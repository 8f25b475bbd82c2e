/*
 * Sorts played cases into open, won and lost in one pass; their order matters because a win resets
 * the negative run.
 */
#include "methods/case_record.h"

#include <algorithm>

CaseRecord RecordOf(const CaseSequence& sequence, int colpi) {
    CaseRecord record;
    record.perColpo.assign(static_cast<std::size_t>(std::max(colpi, 1)), 0);
    for (const MethodCase& played : sequence.cases) {
        if (played.open) {
            ++record.open;
        } else if (played.winningColpo > 0) {
            ++record.positive;
            // Colpo 1 lands in index 0; colpi must not be smaller than the value the cases were
            // played with, or the index leaves the vector.
            ++record.perColpo[static_cast<std::size_t>(played.winningColpo - 1)];
            record.currentNegativeRun = 0;
        } else {
            ++record.negative;
            ++record.currentNegativeRun;
            record.longestNegativeRun = std::max(record.longestNegativeRun, record.currentNegativeRun);
        }
    }
    record.cases = record.positive + record.negative;
    return record;
}
