#include "systems/classical_designs.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

struct DifferenceSet {
    int q;
    std::vector<int> residues;
};

// Perfect difference sets (Singer's): every non-zero residue mod q^2 + q + 1 is a difference of two
// of their members in exactly one way.
const std::array<DifferenceSet, 4> kDifferenceSets = {{
    {2, {0, 1, 3}},
    {3, {0, 1, 3, 9}},
    {4, {0, 1, 4, 14, 16}},
    {5, {0, 1, 3, 8, 12, 18}},
}};

struct DifferenceFamily {
    int v;
    int k;
    std::vector<std::vector<int>> bases;
    int shortOrbit;  // 0, or the step of the orbit {0, step, 2 step, ...} of v / k blocks
};

// Each checked in tests/systems: the differences of the bases, with the short orbit's, are every
// non-zero residue mod v exactly once.
const std::array<DifferenceFamily, 3> kDifferenceFamilies = {{
    {37, 4, {{0, 1, 3, 24}, {0, 4, 9, 15}, {0, 7, 17, 25}}, 0},
    {40, 4, {{0, 1, 4, 13}, {0, 2, 7, 24}, {0, 6, 14, 25}}, 10},
    {41, 5, {{0, 1, 4, 11, 29}, {0, 2, 8, 17, 22}}, 0},
}};

// The planes of the next order, 7, have 49 and 57 points: no reduced massa holds them.
static_assert(kLargestPlaneOrder * kLargestPlaneOrder + kLargestPlaneOrder + 1 <= kMostReducedMassa);
static_assert(7 * 7 > kMostReducedMassa);

// GF(q) for q = prime^degree, degree 1 or 2: an element is a polynomial over GF(prime) written as its
// digits in base prime; products are reduced by an irreducible monic polynomial.
struct FiniteField {
    int prime = 0;
    int degree = 0;
    std::array<int, 3> reduction{};  // x^degree = sum reduction[i] x^i

    int Size() const {
        int size = 1;
        for (int i = 0; i < degree; ++i) size *= prime;
        return size;
    }
    std::array<int, 3> Digits(int value) const {
        std::array<int, 3> digits{};
        for (int i = 0; i < degree; ++i, value /= prime) digits[static_cast<std::size_t>(i)] = value % prime;
        return digits;
    }
    int Value(std::span<const int> digits) const {
        int value = 0;
        for (int i = degree - 1; i >= 0; --i) value = value * prime + digits[static_cast<std::size_t>(i)];
        return value;
    }
    int Add(int a, int b) const {
        std::array<int, 3> sum = Digits(a);
        const std::array<int, 3> other = Digits(b);
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = (sum[i] + other[i]) % prime;
        return Value(sum);
    }
    int Multiply(int a, int b) const {
        const std::array<int, 3> x = Digits(a);
        const std::array<int, 3> y = Digits(b);
        std::array<int, 6> product{};
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) product[i + j] = (product[i + j] + x[i] * y[j]) % prime;
        for (int high = 2 * degree - 2; high >= degree; --high) {
            const int carry = product[static_cast<std::size_t>(high)];
            product[static_cast<std::size_t>(high)] = 0;
            for (int i = 0; i < degree; ++i) {
                auto& digit = product[static_cast<std::size_t>(high - degree + i)];
                digit = (digit + carry * reduction[static_cast<std::size_t>(i)]) % prime;
            }
        }
        return Value(product);
    }
};

// x^2 = x + 1 over GF(2) (x^2 + x + 1).
std::optional<FiniteField> FieldOfOrder(int q) {
    switch (q) {
        case 2:
        case 3:
        case 5:
            return FiniteField{q, 1, {}};
        case 4:
            return FiniteField{2, 2, {1, 1, 0}};
        default:
            return std::nullopt;
    }
}

void SortBlocks(Blocks& blocks) {
    for (auto& block : blocks) std::sort(block.begin(), block.end());
}

}  // namespace

std::optional<Blocks> ProjectivePlane(int q) {
    const auto found = std::find_if(kDifferenceSets.begin(), kDifferenceSets.end(),
                                    [q](const DifferenceSet& set) { return set.q == q; });
    if (found == kDifferenceSets.end()) return std::nullopt;
    const int n = q * q + q + 1;
    Blocks lines;
    for (int shift = 0; shift < n; ++shift) {
        std::vector<int> line;
        for (const int residue : found->residues) line.push_back((residue + shift) % n);
        lines.push_back(std::move(line));
    }
    SortBlocks(lines);
    return lines;
}

std::optional<Blocks> AffinePlane(int q) {
    const std::optional<FiniteField> field = FieldOfOrder(q);
    if (!field) return std::nullopt;
    // Point (x, y) is x * q + y. Lines y = m x + b, then the verticals x = c.
    Blocks lines;
    for (int m = 0; m < q; ++m) {
        for (int b = 0; b < q; ++b) {
            std::vector<int> line;
            for (int x = 0; x < q; ++x) line.push_back(x * q + field->Add(field->Multiply(m, x), b));
            lines.push_back(std::move(line));
        }
    }
    for (int c = 0; c < q; ++c) {
        std::vector<int> line;
        for (int y = 0; y < q; ++y) line.push_back(c * q + y);
        lines.push_back(std::move(line));
    }
    SortBlocks(lines);
    return lines;
}

std::optional<Blocks> SteinerTriples(int n) {
    if (n < 7 || (n % 6 != 1 && n % 6 != 3)) return std::nullopt;
    Blocks triples;
    // Points are (x, i) of Z_m x Z_3, numbered x + i m; Skolem's construction adds one more, n - 1.
    if (n % 6 == 3) {
        // Bose: m = 2v + 1 with the idempotent commutative quasigroup x o y = (v + 1)(x + y) mod m.
        const int m = n / 3;
        const int half = (m + 1) / 2;
        const auto point = [m](int x, int i) { return x + (i % 3) * m; };
        for (int x = 0; x < m; ++x) triples.push_back({point(x, 0), point(x, 1), point(x, 2)});
        for (int x = 0; x < m; ++x)
            for (int y = x + 1; y < m; ++y)
                for (int i = 0; i < 3; ++i)
                    triples.push_back({point(x, i), point(y, i), point(half * (x + y) % m, i + 1)});
    } else {
        // Skolem: m = 2v with the half-idempotent commutative quasigroup on Z_2v.
        const int m = (n - 1) / 3;
        const int v = m / 2;
        const int infinity = n - 1;
        const auto point = [m](int x, int i) { return x + (i % 3) * m; };
        const auto op = [m, v](int x, int y) {
            const int sum = (x + y) % m;
            return sum % 2 == 0 ? sum / 2 : (sum - 1) / 2 + v;
        };
        for (int x = 0; x < v; ++x) triples.push_back({point(x, 0), point(x, 1), point(x, 2)});
        for (int x = 0; x < v; ++x)
            for (int i = 0; i < 3; ++i) triples.push_back({infinity, point(x + v, i), point(x, i + 1)});
        for (int x = 0; x < m; ++x)
            for (int y = x + 1; y < m; ++y)
                for (int i = 0; i < 3; ++i)
                    triples.push_back({point(x, i), point(y, i), point(op(x, y), i + 1)});
    }
    SortBlocks(triples);
    return triples;
}

std::optional<Blocks> CyclicDesign(int v, int k) {
    const auto found =
        std::find_if(kDifferenceFamilies.begin(), kDifferenceFamilies.end(),
                     [&](const DifferenceFamily& family) { return family.v == v && family.k == k; });
    if (found == kDifferenceFamilies.end()) return std::nullopt;
    Blocks blocks;
    for (int shift = 0; shift < v; ++shift) {
        for (const auto& base : found->bases) {
            std::vector<int> block;
            for (const int residue : base) block.push_back((residue + shift) % v);
            blocks.push_back(std::move(block));
        }
    }
    // The short orbit repeats itself after `step` translates.
    for (int shift = 0; shift < found->shortOrbit; ++shift) {
        std::vector<int> block;
        for (int i = 0; i < k; ++i) block.push_back(shift + i * found->shortOrbit);
        blocks.push_back(std::move(block));
    }
    SortBlocks(blocks);
    return blocks;
}

std::optional<Blocks> BooleanQuadruples(int v) {
    if (v != 8 && v != 16 && v != 32) return std::nullopt;
    Blocks blocks;
    for (int a = 0; a < v; ++a)
        for (int b = a + 1; b < v; ++b)
            for (int c = b + 1; c < v; ++c)
                if (const int d = a ^ b ^ c; d > c) blocks.push_back({a, b, c, d});
    return blocks;
}

std::optional<Blocks> PairDesign(int n, int k) {
    if (n > kMostReducedMassa) return std::nullopt;
    for (int q = 2; q <= kLargestPlaneOrder; ++q) {
        if (n == q * q + q + 1 && k == q + 1) return ProjectivePlane(q);
        if (n == q * q && k == q) return AffinePlane(q);
    }
    if (k == 3) return SteinerTriples(n);
    return std::nullopt;
}
