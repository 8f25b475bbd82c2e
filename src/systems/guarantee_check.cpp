#include "systems/guarantee_check.h"

#include "play/payout.h"
#include "text/progress_text.h"

namespace {

// How many subsets go by between two looks at the stop request: a few microseconds of work.
constexpr std::int64_t kStopPace = 1024;

}  // namespace

GuaranteeCheck CheckGuarantee(int n, std::span<const ColumnMask> columns, Guarantee guarantee,
                              const LongWork& work) {
    GuaranteeCheck check;
    // Plain names: clang before 16 cannot capture a structured binding in a lambda.
    const int t = guarantee.sort;
    const int p = guarantee.drawn;
    const std::int64_t total = Combinations(n, p);
    // Neighbouring subsets in colex order share most of their numbers, so the column that met the
    // last one usually meets this one too: it is asked first.
    std::size_t lastHit = 0;
    const bool walked = WithFastBitCount([&]() QUORVELA_COUNTING_LAMBDA {
        return ForEachSubsetOf(n, p, [&](ColumnMask subset) QUORVELA_COUNTING_LAMBDA {
            if (++check.checked % kStopPace == 0) {
                if (work.StopRequested()) {
                    check.stopped = true;
                    return false;
                }
                if (work.ReportDue())
                    work.Report(check.checked, total,
                                ProgressText("Verifica", check.checked, total, "combinazioni"));
            }
            if (!columns.empty() && Count(columns[lastHit] & subset) >= t) return true;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (Count(columns[c] & subset) < t) continue;
                lastHit = c;
                return true;
            }
            check.failing = subset;
            return false;
        });
    });
    check.verified = walked;
    return check;
}
