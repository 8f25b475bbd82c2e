#include "systems/lower_bound.h"

#include <algorithm>
#include <array>

namespace {

struct ProvenLeast {
    int n;
    int k;
    Guarantee guarantee;
    std::int64_t columns;
};

// Sizes proven least by an exhaustive search that tests/systems repeats: no smaller set of columns
// has the guarantee. Turan says 3 for the first; three cinquine always leave three numbers apart.
constexpr std::array<ProvenLeast, 1> kProvenLeast = {{
    {12, 5, {2, 3}, 4},
}};

std::int64_t CeilDiv(std::int64_t numerator, std::int64_t denominator) {
    return (numerator + denominator - 1) / denominator;
}

std::int64_t PairsWithin(std::int64_t size) { return size * (size - 1) / 2; }

// Columns playing t = 2 "se escono p" join numbers into pairs; the guarantee holds only if every p
// numbers hold one such pair, that is, the graph of the pairs the columns hold has no p numbers
// without an edge. By Turan's theorem such a graph on n vertices has at least as many edges as p - 1
// cliques of balanced sizes; each column holds C(k, 2) pairs. Turan's theorem proves it; the lotto
// design literature (Li and van Rees, "Lower Bounds on Lotto Designs") starts from it for t = 2.
std::int64_t TuranBound(int n, int k, int p) {
    const int cliques = p - 1;
    std::int64_t edges = 0;
    for (int i = 0; i < cliques; ++i) edges += PairsWithin(n / cliques + (i < n % cliques ? 1 : 0));
    return CeilDiv(edges, PairsWithin(k));
}

}  // namespace

std::int64_t SchoenheimBound(int n, int k, int t) {
    // Innermost first: ceil((n - t + 1) / (k - t + 1)), then outwards to ceil(n / k * ...).
    std::int64_t bound = 1;
    for (int i = t - 1; i >= 0; --i) bound = CeilDiv(std::int64_t{n - i} * bound, k - i);
    return bound;
}

LowerBound ReducedLowerBound(int n, int k, Guarantee guarantee) {
    const auto [t, p] = guarantee;
    if (p == t) return {SchoenheimBound(n, k, t), "Sch\xC3\xB6nheim"};
    if (t == 2) return {TuranBound(n, k, p), "Tur\xC3\xA1n"};
    return {std::nullopt, kNoLowerBound};
}

std::optional<std::int64_t> ProvenLeastColumns(int n, int k, Guarantee guarantee) {
    const auto found = std::find_if(kProvenLeast.begin(), kProvenLeast.end(), [&](const ProvenLeast& proven) {
        return proven.n == n && proven.k == k && proven.guarantee == guarantee;
    });
    if (found == kProvenLeast.end()) return std::nullopt;
    return found->columns;
}
