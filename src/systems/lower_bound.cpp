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
// has the guarantee; three cinquine always leave three numbers apart.
constexpr std::array<ProvenLeast, 1> kProvenLeast = {{
    {12, 5, {2, 3}, 4},
}};

std::int64_t CeilDiv(std::int64_t numerator, std::int64_t denominator) {
    return (numerator + denominator - 1) / denominator;
}

std::int64_t PairsWithin(std::int64_t size) { return size * (size - 1) / 2; }

// A clique of m numbers cut into columns of k with every pair in exactly one: one column when m = k,
// none when 1 < m < k, and beyond k only where m - 1 is a multiple of k - 1 and the pairs share out
// evenly. Where this says false no such cut exists; true is only not excluded.
bool PairsMayShareOut(std::int64_t m, int k) {
    if (m < 2 || m == k) return true;
    if (m < k) return false;
    return (m - 1) % (k - 1) == 0 && m * (m - 1) % (std::int64_t{k} * (k - 1)) == 0;
}

// Columns playing t = 2 "se escono p" join numbers into pairs; the guarantee holds only if every p
// numbers hold one such pair, that is, the graph of the pairs the columns hold has no p numbers
// without an edge. By Turan's theorem such a graph on n vertices has at least as many edges as p - 1
// cliques of balanced sizes, and only those cliques have no more; each column holds C(k, 2) pairs.
// Where the columns' pairs would be exactly that many, they are the cliques' pairs each once, which
// needs every clique cut into columns: 20 numbers in terzine, "ambo se escono 3", would need two
// cliques of 10 in triples, which do not exist, so 30 terzine are one too few.
std::int64_t TuranBound(int n, int k, int p) {
    const int cliques = p - 1;
    std::int64_t edges = 0;
    bool sharedOut = true;
    for (int i = 0; i < cliques; ++i) {
        const std::int64_t size = n / cliques + (i < n % cliques ? 1 : 0);
        edges += PairsWithin(size);
        sharedOut = sharedOut && PairsMayShareOut(size, k);
    }
    const std::int64_t bound = CeilDiv(edges, PairsWithin(k));
    return bound + (edges % PairsWithin(k) == 0 && !sharedOut ? 1 : 0);
}

std::int64_t Choose(std::int64_t a, int b) {
    std::int64_t value = 1;
    for (int i = 0; i < b; ++i) value = value * (a - i) / (i + 1);
    return value;
}

// For t >= 3 the t-subsets of the columns must lie in every p numbers: a Turan system, which on m
// numbers has at least m / (m - t) times as many sets as on m - 1, as each set misses m - t of the m
// ways to leave one number out (Katona, Nemetz and Simonovits). From one set on p numbers up to n,
// then C(k, t) sets in each column.
std::int64_t TuranSystemBound(int n, int k, int t, int p) {
    std::int64_t sets = 1;
    for (int m = p + 1; m <= n; ++m) sets = CeilDiv(sets * m, m - t);
    return CeilDiv(sets, Choose(k, t));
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
    return {TuranSystemBound(n, k, t, p), "Katona\xE2\x80\x93Nemetz\xE2\x80\x93Simonovits"};
}

std::optional<std::int64_t> ProvenLeastColumns(int n, int k, Guarantee guarantee) {
    const auto found = std::find_if(kProvenLeast.begin(), kProvenLeast.end(), [&](const ProvenLeast& proven) {
        return proven.n == n && proven.k == k && proven.guarantee == guarantee;
    });
    if (found == kProvenLeast.end()) return std::nullopt;
    return found->columns;
}
