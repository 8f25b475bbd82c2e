// Bytes in: a request as the "Sistemi" window takes it (the kind, the columns' size, the guarantee,
// the stakes of a column, the wheels and the colpi from the first bytes, the massa as typed up to the
// first line end), then a history. Whatever they hold, a developed system is proven, its columns are
// of the massa, and the system played over the history read from the same bytes adds up colpo by
// colpo: the draws' numbers, however odd, reach the count of massa numbers drawn, the winning rows
// and the report.
#include "archive/history_reader.h"
#include "bets/typed_list.h"
#include "play/payout.h"
#include "reports/system_report.h"
#include "system_history_checks.h"
#include "systems/guarantee_table.h"
#include "systems/lower_bound.h"
#include "systems/system_builder.h"
#include "systems/system_history.h"
#include "systems/system_plays.h"
#include "systems/system_request.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A search of its own size: the same walk as the window's, a twenty-thousandth of its work.
constexpr std::int64_t kSearchWork = kDefaultSearchWork / 20'000;
// Systems that take the window seconds are the benchmark's: the fuzzer develops a massa whose
// five-number subsets (which the guarantee table walks, and the proof for p = 5) stay within the
// first bound, into a system that has (an integral) or may have (the least possible of a reduced
// one) at most the second's columns, and asks of the rest only why they cannot be developed.
// A massa of 8: a reduced system split into groups cuts every design down to each group size,
// which a ninth number made the most of what an input cost.
constexpr std::int64_t kMostWalkedSubsets = 56;
// Columns of any size 2 to 10 still make an integral: k + 1 numbers give k + 1 columns.
constexpr std::int64_t kMostColumnsHere = kMostColumnNumbers + 1;

struct Header {
    SystemRequest request;
    SortStakes stakes{};
    WheelSet wheels = 0;
    int colpi = 0;
    std::uint8_t shown = 0;  // where the shown draw falls in the history, in 256ths
};

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : m_rest(bytes) {}
    std::uint8_t Next() {
        if (m_rest.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return byte;
    }
    // One of first..last.
    int Within(int first, int last) { return first + Next() % (last - first + 1); }
    std::string_view Rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

// The window's counts: the columns' size and the numbers drawn one past each end of what the logic
// develops, so that its refusals come up too; the guaranteed sort as its chooser offers it.
Header ReadHeader(Bytes& bytes) {
    Header header;
    SystemRequest& request = header.request;
    request.kind = (bytes.Next() & 1) == 0 ? SystemKind::Integral : SystemKind::Reduced;
    request.k = bytes.Within(kLeastColumnNumbers - 1, kMostColumnNumbers + 1);
    request.guarantee.sort = bytes.Within(kLeastGuaranteedSort, kMostDrawnOnWheel);
    request.guarantee.drawn = bytes.Within(kLeastGuaranteedSort - 1, kMostDrawnOnWheel + 1);
    // Each sort and position staked or not by a bit, in steps of half a euro; the ambo as the window
    // opens with it when none is.
    const unsigned staked = bytes.Next() | (static_cast<unsigned>(bytes.Next()) << 8);
    const std::uint8_t amounts = bytes.Next();
    for (std::size_t sort = 0; sort < header.stakes.size(); ++sort) {
        if (((staked >> sort) & 1U) != 0)
            header.stakes[sort] = (1 + ((amounts >> (sort % 4 * 2)) & 3U)) * kCentsPerEuro / 2;
    }
    if (std::all_of(header.stakes.begin(), header.stakes.end(), [](Cents stake) { return stake == 0; }))
        header.stakes[kLeastGuaranteedSort - 1] = kCentsPerEuro;
    const unsigned wheels = bytes.Next() | (static_cast<unsigned>(bytes.Next()) << 8);
    header.wheels = static_cast<WheelSet>(wheels & ((1U << kWheelCount) - 1));
    header.colpi = bytes.Next() % 8;  // 0 for every draw after the shown one
    header.shown = bytes.Next();
    return header;
}

bool WithinHere(const SystemRequest& request) {
    const int n = static_cast<int>(request.massa.size());
    if (Combinations(n, std::min(n, kMostDrawnOnWheel)) > kMostWalkedSubsets) return false;
    if (request.kind == SystemKind::Integral) return Combinations(n, request.k) <= kMostColumnsHere;
    return ReducedLowerBound(n, request.k, request.guarantee).columns.value_or(0) <= kMostColumnsHere;
}

// A system handed out is proven, of the massa's numbers, k to a column, and no smaller than the
// least possible; a refused one has no columns and says why.
void CheckSystem(const DevelopedSystem& system) {
    const SystemRequest& request = system.request;
    if (system.columns.empty()) {
        Require(!system.error.empty());
        return;
    }
    Require(system.verified && system.error.empty());
    for (const std::vector<int>& column : system.columns) {
        Require(column.size() == static_cast<std::size_t>(request.k));
        Require(std::is_sorted(column.begin(), column.end()) &&
                std::adjacent_find(column.begin(), column.end()) == column.end());
        for (const int number : column)
            Require(std::binary_search(request.massa.begin(), request.massa.end(), number));
    }
    const auto count = static_cast<std::int64_t>(system.columns.size());
    if (request.kind == SystemKind::Integral) Require(count == system.integralCount);
    if (system.lowerBound.columns) Require(count >= *system.lowerBound.columns);
    (void)SystemSummary(system);
}

// The system over the draws after the shown one, as "Verifica storica" plays it.
void PlayHistory(const DevelopedSystem& system, const SystemPlays& plays, const Header& header,
                 const DrawArchive& archive, int drawCount) {
    const Guarantee promised = PromisedGuarantee(system.request);
    const int shown = drawCount * header.shown / 256;
    const SystemHistory history = EvaluateSystem(system, plays, archive, shown, drawCount, header.colpi);
    CheckSystemHistory(system, plays, promised.drawn, history, {archive, shown, drawCount, header.colpi});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(std::string_view(reinterpret_cast<const char*>(data), size));
    Header header = ReadHeader(bytes);
    const std::string_view rest = bytes.Rest();
    const std::size_t lineEnd = rest.find('\n');
    const BetNumbers massa = ReadTypedNumbers(rest.substr(0, lineEnd));
    Require(LeftOutNote(massa.leftOut).empty() == massa.leftOut.empty());
    header.request.massa = massa.numbers;
    const std::string_view history =
        lineEnd == std::string_view::npos ? std::string_view{} : rest.substr(lineEnd + 1);

    const std::string problem = SystemRequestProblem(header.request);
    if (!problem.empty() || !WithinHere(header.request)) {
        if (!problem.empty()) {
            const DevelopedSystem refused = DevelopSystem(header.request, kSearchWork);
            Require(refused.columns.empty() && refused.error == problem);
        }
        return 0;
    }
    DevelopedSystem system = DevelopSystem(header.request, kSearchWork);
    CheckSystem(system);
    if (system.request.kind == SystemKind::Reduced) {
        const std::size_t before = system.columns.size();
        system = ImproveSystem(system, kSearchWork);
        Require(system.columns.size() <= before);
        CheckSystem(system);
    }
    if (system.columns.empty()) return 0;

    const SystemPlays plays = MakeSystemPlays(system.columns, header.wheels, header.stakes);
    const std::vector<GuaranteeRow> rows =
        plays.error.empty() ? BuildGuaranteeTable(system, plays) : std::vector<GuaranteeRow>{};
    (void)GuaranteeLines(rows);
    (void)SystemPriceLines(plays, rows);
    if (!plays.error.empty()) {
        Require(plays.empty());
        return 0;
    }
    Require(plays.columns == static_cast<std::int64_t>(system.columns.size()));

    DrawArchive archive;
    const int drawCount = ParseHistory(archive, history);
    PlayHistory(system, plays, header, archive, drawCount);
    return 0;
}
