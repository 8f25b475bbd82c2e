// Bytes in: what the window's fields ask of a file of columns (the kind and the guarantee from the
// first byte), then the file "Carica colonne..." reads. Whatever they hold, a file is refused at a
// line with its reason or gives distinct columns of k massa numbers, and those columns, proven and
// edited as the window does, keep every promise: the proof agrees with a walk of its own, a number
// renamed keeps the guarantee, a column taken out or added is proven again, and the texts and the
// guarantee table take them.
#include "play/payout.h"
#include "reports/system_report.h"
#include "system_history_checks.h"
#include "systems/guarantee_table.h"
#include "systems/system_builder.h"
#include "systems/system_edit.h"
#include "systems/system_plays.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What the fuzzer proves and prices: a massa whose five-number subsets stay few, in few columns.
constexpr int kMostMassaHere = 12;
constexpr std::size_t kMostColumnsHere = 48;
constexpr WheelSet kBari = 1;

SystemRequest Asked(std::uint8_t byte) {
    SystemRequest asked;
    asked.kind = (byte & 1) == 0 ? SystemKind::Integral : SystemKind::Reduced;
    asked.guarantee.sort = kLeastGuaranteedSort + (byte >> 1) % 4;
    asked.guarantee.drawn = kLeastGuaranteedSort - 1 + (byte >> 3) % 6;
    return asked;
}

// Every p-subset of the massa met in t numbers by some column, walked here apart from the proof.
bool HoldsByHand(const SystemRequest& request, const std::vector<std::vector<int>>& columns) {
    const int n = static_cast<int>(request.massa.size());
    // Plain names: clang before 16 cannot capture a structured binding in a lambda.
    const int t = request.guarantee.sort;
    const int p = request.guarantee.drawn;
    bool holds = true;
    ForEachSubsetOf(n, p, [&](ColumnMask subset) {
        std::set<int> drawn;
        for (const int position : BitPositions(subset))
            drawn.insert(request.massa[static_cast<std::size_t>(position)]);
        holds = std::any_of(columns.begin(), columns.end(), [&](const std::vector<int>& column) {
            return std::count_if(column.begin(), column.end(),
                                 [&](int number) { return drawn.contains(number); }) >= t;
        });
        return holds;
    });
    return holds;
}

void CheckEdit(const SystemEdit& edit) {
    if (!edit.error.empty()) {
        Require(edit.columns.empty());
        return;
    }
    const SystemRequest& request = edit.request;
    Require(SystemRequestProblem(request).empty());
    Require(std::is_sorted(request.massa.begin(), request.massa.end()) &&
            std::adjacent_find(request.massa.begin(), request.massa.end()) == request.massa.end());
    std::set<std::vector<int>> distinct;
    for (const std::vector<int>& column : edit.columns) {
        Require(column.size() == static_cast<std::size_t>(request.k));
        Require(std::is_sorted(column.begin(), column.end()) &&
                std::adjacent_find(column.begin(), column.end()) == column.end());
        for (const int number : column)
            Require(std::binary_search(request.massa.begin(), request.massa.end(), number));
        Require(distinct.insert(column).second);
    }
}

bool WithinHere(const SystemEdit& edit) {
    return edit.error.empty() && edit.request.massa.size() <= static_cast<std::size_t>(kMostMassaHere) &&
           edit.columns.size() <= kMostColumnsHere;
}

// The proof of edited columns, as the window shows it, agrees with the walk above.
DevelopedSystem Proven(const SystemEdit& edit) {
    const DevelopedSystem system = ProveSystem(edit.request, edit.columns);
    Require(system.columns == edit.columns && !system.stopped);
    if (edit.request.kind == SystemKind::Integral) {
        Require(system.verified);
    } else {
        Require(system.verified == HoldsByHand(edit.request, edit.columns));
        Require(system.verified == system.failing.empty());
    }
    (void)SystemSummary(system);
    (void)EditedSystemText(system);
    const SystemPlays plays = MakeSystemPlays(system.columns, kBari, {0, kCentsPerEuro});
    if (plays.error.empty()) (void)GuaranteeLines(BuildGuaranteeTable(system, plays));
    return system;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const SystemEdit loaded = ColumnsFromText(text, Asked(data[0]));
    CheckEdit(loaded);
    if (!WithinHere(loaded)) return 0;
    const DevelopedSystem system = Proven(loaded);

    // The first number of the massa renamed to the first one outside it: the same system.
    int outside = 1;
    while (std::binary_search(system.request.massa.begin(), system.request.massa.end(), outside)) ++outside;
    const SystemEdit renamed = ReplaceNumber(system, system.request.massa.front(), outside);
    CheckEdit(renamed);
    if (WithinHere(renamed)) Require(Proven(renamed).verified == system.verified);

    const SystemEdit removed = RemoveColumn(system, 1);
    CheckEdit(removed);
    if (WithinHere(removed)) (void)Proven(removed);
    Require(!AddColumn(system, system.columns.back()).error.empty());
    std::vector<int> added = system.columns.front();
    added.back() = outside;
    std::sort(added.begin(), added.end());
    const SystemEdit grown = AddColumn(system, added);
    CheckEdit(grown);
    if (WithinHere(grown)) (void)Proven(grown);
    return 0;
}
