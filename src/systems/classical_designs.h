#pragma once

#include "systems/system_request.h"

#include <optional>
#include <vector>

// Designs in which every pair of points lies in exactly one block: the best possible covering of
// pairs where they exist. Points are 0..n-1; each block is ascending.
using Blocks = std::vector<std::vector<int>>;

// The planes of the orders whose points fit a reduced system's massa.
inline constexpr int kLargestPlaneOrder = 5;

// The projective plane of order q (q = 2, 3, 4, 5): q^2 + q + 1 points and as many lines of q + 1,
// the translates of a perfect difference set. Nothing for other orders.
std::optional<Blocks> ProjectivePlane(int q);

// The affine plane of order q (the same orders): q^2 points, q^2 + q lines of q over GF(q).
std::optional<Blocks> AffinePlane(int q);

// A Steiner triple system on n points, n = 1 or 3 (mod 6), n >= 7: n(n - 1)/6 triples, by Bose's
// construction for 3 (mod 6) and Skolem's for 1 (mod 6). Nothing for other n.
std::optional<Blocks> SteinerTriples(int n);

// A cyclic pair design from a difference family: the translates mod v of base blocks whose
// differences are every non-zero residue once, with a short orbit where v = 4 (mod 12). S(2, 4, 37),
// S(2, 4, 40) and S(2, 5, 41); nothing for other v and k.
std::optional<Blocks> CyclicDesign(int v, int k);

// The Steiner quadruple system on v = 8, 16 or 32 points: the 4-sets of GF(2)^m whose sum is zero, so
// that every three points lie in exactly one block. Nothing for other v.
std::optional<Blocks> BooleanQuadruples(int v);

// A pair design with n points and blocks of k from the three above, if one exists and n is a massa a
// reduced system takes.
std::optional<Blocks> PairDesign(int n, int k);
