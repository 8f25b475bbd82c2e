#include "systems/guarantee_check.h"

GuaranteeCheck CheckGuarantee(int n, std::span<const ColumnMask> columns, Guarantee guarantee) {
    GuaranteeCheck check;
    // Plain names: clang before 16 cannot capture a structured binding in a lambda.
    const int t = guarantee.sort;
    const int p = guarantee.drawn;
    // Neighbouring subsets in colex order share most of their numbers, so the column that met the
    // last one usually meets this one too: it is asked first.
    std::size_t lastHit = 0;
    check.verified = ForEachSubsetOf(n, p, [&](ColumnMask subset) {
        ++check.checked;
        if (!columns.empty() && Count(columns[lastHit] & subset) >= t) return true;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (Count(columns[c] & subset) < t) continue;
            lastHit = c;
            return true;
        }
        check.failing = subset;
        return false;
    });
    return check;
}
