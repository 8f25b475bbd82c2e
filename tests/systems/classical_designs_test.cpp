#include "systems/classical_designs.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using row_name::PrintTo;

struct DesignRow {
    const char* name;
    std::function<std::optional<Blocks>()> build;
    int points;
    int blockSize;
    std::size_t blocks;
};

class PairDesignCase : public testing::TestWithParam<DesignRow> {};

// A pair design puts every pair of points in exactly one block: the proof that it is the smallest
// covering of pairs.
TEST_P(PairDesignCase, PutsEveryPairInExactlyOneBlock) {
    const DesignRow& row = GetParam();
    const std::optional<Blocks> design = row.build();
    ASSERT_TRUE(design.has_value());
    ASSERT_EQ(design->size(), row.blocks);
    std::vector<std::vector<int>> together(static_cast<std::size_t>(row.points),
                                           std::vector<int>(static_cast<std::size_t>(row.points)));
    for (const auto& block : *design) {
        ASSERT_EQ(block.size(), static_cast<std::size_t>(row.blockSize));
        for (std::size_t i = 0; i < block.size(); ++i) {
            ASSERT_GE(block[i], 0);
            ASSERT_LT(block[i], row.points);
            for (std::size_t j = i + 1; j < block.size(); ++j)
                ++together[static_cast<std::size_t>(block[i])][static_cast<std::size_t>(block[j])];
        }
    }
    for (int a = 0; a < row.points; ++a)
        for (int b = a + 1; b < row.points; ++b)
            EXPECT_EQ(together[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)], 1) << a << "-" << b;
}

std::function<std::optional<Blocks>()> Projective(int q) {
    return [q] { return ProjectivePlane(q); };
}
std::function<std::optional<Blocks>()> Affine(int q) {
    return [q] { return AffinePlane(q); };
}
std::function<std::optional<Blocks>()> Triples(int n) {
    return [n] { return SteinerTriples(n); };
}
std::function<std::optional<Blocks>()> Cyclic(int v, int k) {
    return [v, k] { return CyclicDesign(v, k); };
}

const DesignRow kDesignRows[] = {
    {"ProjectiveOrder2", Projective(2), 7, 3, 7},
    {"ProjectiveOrder3", Projective(3), 13, 4, 13},
    {"ProjectiveOrder4", Projective(4), 21, 5, 21},
    {"ProjectiveOrder5", Projective(5), 31, 6, 31},
    {"AffineOrder2", Affine(2), 4, 2, 6},
    {"AffineOrder3", Affine(3), 9, 3, 12},
    {"AffineOrder4", Affine(4), 16, 4, 20},
    {"AffineOrder5", Affine(5), 25, 5, 30},
    {"SkolemTriples7", Triples(7), 7, 3, 7},
    {"BoseTriples9", Triples(9), 9, 3, 12},
    {"SkolemTriples13", Triples(13), 13, 3, 26},
    {"BoseTriples15", Triples(15), 15, 3, 35},
    {"SkolemTriples19", Triples(19), 19, 3, 57},
    {"BoseTriples21", Triples(21), 21, 3, 70},
    {"SkolemTriples25", Triples(25), 25, 3, 100},
    {"BoseTriples27", Triples(27), 27, 3, 117},
    // The difference families: every non-zero residue a difference of one base block in one way.
    {"CyclicQuartine37", Cyclic(37, 4), 37, 4, 111},
    {"CyclicQuartine40", Cyclic(40, 4), 40, 4, 130},
    {"CyclicCinquine41", Cyclic(41, 5), 41, 5, 82},
};

INSTANTIATE_TEST_SUITE_P(Designs, PairDesignCase, testing::ValuesIn(kDesignRows), RowName());

// Every three points of GF(2)^m lie in one block: the fourth is their sum.
TEST(BooleanQuadruples, PutEveryTripleInExactlyOneBlock) {
    for (const int v : {8, 16, 32}) {
        const std::optional<Blocks> design = BooleanQuadruples(v);
        ASSERT_TRUE(design.has_value()) << v;
        EXPECT_EQ(static_cast<int>(design->size()), v * (v - 1) * (v - 2) / 24) << v;
        std::vector<int> together(static_cast<std::size_t>(v * v * v));
        for (const auto& block : *design) {
            ASSERT_EQ(block.size(), 4U);
            for (std::size_t a = 0; a < 4; ++a)
                for (std::size_t b = a + 1; b < 4; ++b)
                    for (std::size_t c = b + 1; c < 4; ++c)
                        ++together[static_cast<std::size_t>((block[a] * v + block[b]) * v + block[c])];
        }
        for (int a = 0; a < v; ++a)
            for (int b = a + 1; b < v; ++b)
                for (int c = b + 1; c < v; ++c)
                    ASSERT_EQ(together[static_cast<std::size_t>((a * v + b) * v + c)], 1)
                        << v << ": " << a << b << c;
    }
    EXPECT_FALSE(BooleanQuadruples(10).has_value());
    EXPECT_FALSE(CyclicDesign(25, 4).has_value());
}

TEST(PairDesign, ExistsOnlyForItsOrders) {
    EXPECT_FALSE(ProjectivePlane(6).has_value());
    EXPECT_FALSE(AffinePlane(6).has_value());
    EXPECT_FALSE(SteinerTriples(11).has_value());
    EXPECT_FALSE(SteinerTriples(3).has_value());
    EXPECT_FALSE(PairDesign(12, 4).has_value());
    EXPECT_TRUE(PairDesign(16, 4).has_value());
}

// A design is kept only where a player can ask for it: planes of order 7 and up have more points
// than a reduced system's massa, and every plane kept is the one a request of its size gets.
TEST(PairDesign, EveryPlaneKeptIsOneARequestReaches) {
    for (const int q : {6, 7, 8, 9}) {
        EXPECT_FALSE(ProjectivePlane(q).has_value()) << q;
        EXPECT_FALSE(AffinePlane(q).has_value()) << q;
    }
    for (int q = 2; q <= kLargestPlaneOrder; ++q) {
        for (const auto& [points, size, plane] :
             {std::tuple{q * q + q + 1, q + 1, ProjectivePlane(q)}, std::tuple{q * q, q, AffinePlane(q)}}) {
            ASSERT_TRUE(plane.has_value()) << q;
            EXPECT_LE(points, kMostReducedMassa) << q;
            EXPECT_EQ(PairDesign(points, size), plane) << q;
        }
    }
    // Steiner triple systems exist on 43 numbers, but a reduced massa stops at 40.
    EXPECT_TRUE(SteinerTriples(43).has_value());
    EXPECT_FALSE(PairDesign(43, 3).has_value());
    EXPECT_TRUE(PairDesign(39, 3).has_value());
}

}  // namespace
