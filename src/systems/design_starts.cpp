#include "systems/design_starts.h"

#include <algorithm>
#include <array>

namespace {

// A design by its points, block size and strength, and how to build it.
struct DesignRow {
    const char* name;
    int points;
    int blockSize;
    int strength;  // every strength-subset of the points lies in some block
    std::optional<Blocks> (*build)();
};

template <int q>
std::optional<Blocks> Projective() {
    return ProjectivePlane(q);
}
template <int q>
std::optional<Blocks> Affine() {
    return AffinePlane(q);
}
template <int v>
std::optional<Blocks> Triples() {
    return SteinerTriples(v);
}
template <int v, int k>
std::optional<Blocks> Cyclic() {
    return CyclicDesign(v, k);
}
template <int v>
std::optional<Blocks> Quadruples() {
    return BooleanQuadruples(v);
}

// The designs a massa of up to 40 numbers can be cut from. The triple systems run to 45 points, so
// that the massas just below each one have it with a point or two deleted.
constexpr std::array<DesignRow, 25> kDesigns = {{
    {"PG(2,2)", 7, 3, 2, Projective<2>},    {"PG(2,3)", 13, 4, 2, Projective<3>},
    {"PG(2,4)", 21, 5, 2, Projective<4>},   {"PG(2,5)", 31, 6, 2, Projective<5>},
    {"AG(2,3)", 9, 3, 2, Affine<3>},        {"AG(2,4)", 16, 4, 2, Affine<4>},
    {"AG(2,5)", 25, 5, 2, Affine<5>},       {"S(2,4,37)", 37, 4, 2, Cyclic<37, 4>},
    {"S(2,4,40)", 40, 4, 2, Cyclic<40, 4>}, {"S(2,5,41)", 41, 5, 2, Cyclic<41, 5>},
    {"STS(13)", 13, 3, 2, Triples<13>},     {"STS(15)", 15, 3, 2, Triples<15>},
    {"STS(19)", 19, 3, 2, Triples<19>},     {"STS(21)", 21, 3, 2, Triples<21>},
    {"STS(25)", 25, 3, 2, Triples<25>},     {"STS(27)", 27, 3, 2, Triples<27>},
    {"STS(31)", 31, 3, 2, Triples<31>},     {"STS(33)", 33, 3, 2, Triples<33>},
    {"STS(37)", 37, 3, 2, Triples<37>},     {"STS(39)", 39, 3, 2, Triples<39>},
    {"STS(43)", 43, 3, 2, Triples<43>},     {"STS(45)", 45, 3, 2, Triples<45>},
    {"SQS(8)", 8, 4, 3, Quadruples<8>},     {"SQS(16)", 16, 4, 3, Quadruples<16>},
    {"SQS(32)", 32, 4, 3, Quadruples<32>},
}};

ColumnMask MaskOf(const std::vector<int>& block) {
    ColumnMask mask = 0;
    for (const int point : block) mask |= ColumnMask{1} << point;
    return mask;
}

}  // namespace

Blocks DeletePoints(const Blocks& design, int points, int keep, int t) {
    std::vector<bool> deleted(static_cast<std::size_t>(points), false);
    std::vector<int> deletedIn(design.size(), 0);
    // The blocks through each point: a point deleted touches its own few, not every block of a
    // design of hundreds, which a massa cut from the largest designs would pay at every group size.
    std::vector<std::vector<std::size_t>> through(static_cast<std::size_t>(points));
    for (std::size_t b = 0; b < design.size(); ++b)
        for (const int p : design[b]) through[static_cast<std::size_t>(p)].push_back(b);
    for (int left = points - keep; left > 0; --left) {
        // The block nearest to falling below t points, among those with a point still to delete.
        std::size_t chosen = design.size();
        for (std::size_t b = 0; b < design.size(); ++b) {
            if (deletedIn[b] == static_cast<int>(design[b].size())) continue;
            if (chosen == design.size() || deletedIn[b] > deletedIn[chosen]) chosen = b;
        }
        const auto point = *std::find_if(design[chosen].begin(), design[chosen].end(),
                                         [&](int p) { return !deleted[static_cast<std::size_t>(p)]; });
        deleted[static_cast<std::size_t>(point)] = true;
        for (const std::size_t b : through[static_cast<std::size_t>(point)]) ++deletedIn[b];
    }
    std::vector<int> renumbered(static_cast<std::size_t>(points), -1);
    for (int p = 0, next = 0; p < points; ++p)
        if (!deleted[static_cast<std::size_t>(p)]) renumbered[static_cast<std::size_t>(p)] = next++;
    Blocks kept;
    for (const auto& block : design) {
        std::vector<int> left;
        for (const int p : block)
            if (renumbered[static_cast<std::size_t>(p)] >= 0)
                left.push_back(renumbered[static_cast<std::size_t>(p)]);
        if (static_cast<int>(left.size()) >= t) kept.push_back(std::move(left));
    }
    return kept;
}

std::vector<ColumnMask> FillColumns(const Blocks& blocks, int n, int k) {
    Blocks largestFirst = blocks;
    std::stable_sort(largestFirst.begin(), largestFirst.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    std::vector<ColumnMask> columns;
    std::vector<std::size_t> open;  // columns with room left
    for (const auto& block : largestFirst) {
        const ColumnMask mask = MaskOf(block);
        const auto room = std::find_if(open.begin(), open.end(),
                                       [&](std::size_t c) { return Count(columns[c] | mask) <= k; });
        if (room != open.end()) {
            columns[*room] |= mask;
            if (Count(columns[*room]) == k) open.erase(room);
            continue;
        }
        // A block inside a full column adds nothing.
        if (std::any_of(columns.begin(), columns.end(), [&](ColumnMask c) { return (c & mask) == mask; }))
            continue;
        columns.push_back(mask);
        if (Count(mask) < k) open.push_back(columns.size() - 1);
    }
    for (ColumnMask& column : columns)
        for (int number = 0; number < n && Count(column) < k; ++number) column |= ColumnMask{1} << number;
    return columns;
}

std::vector<DesignStart> DesignStarts(int n, int k, int t) {
    std::vector<DesignStart> starts;
    for (const DesignRow& row : kDesigns) {
        if (row.points < n || row.blockSize > k || row.strength != t) continue;
        const std::optional<Blocks> design = row.build();
        if (!design) continue;
        std::string name = row.name;
        if (row.points > n)
            name += " - " + std::to_string(row.points - n) + (row.points - n == 1 ? " punto" : " punti");
        starts.push_back({std::move(name), FillColumns(DeletePoints(*design, row.points, n, t), n, k)});
    }
    return starts;
}
