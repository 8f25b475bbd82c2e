#pragma once

#include "systems/classical_designs.h"
#include "systems/column_masks.h"

#include <string>
#include <vector>

// Where a covering of the t-subsets of n numbers in columns of k may start: a classical design on v >= n
// points whose blocks of b <= k hold every t-set, with v - n of its points deleted (the blocks left with
// fewer than t points dropped, the others filled up to k numbers). S(2, 5, 41) without one point gives
// 40 numbers in 82 cinquine, the 10 blocks through it as quartine with one number added.
struct DesignStart {
    std::string name;  // "S(2,5,41) - 1 punto"
    std::vector<ColumnMask> columns;
};

// Every design of the table of strength t that serves the request, in the table's order: one of a
// higher strength covers the t-sets many times over.
std::vector<DesignStart> DesignStarts(int n, int k, int t);

// The blocks of a design on `points` points with the points past the first `keep` deleted, so that as
// many blocks as can be fall below t points: the deleted points are taken block by block. Blocks are
// renumbered onto 0..keep-1; those left with fewer than t points are dropped.
Blocks DeletePoints(const Blocks& design, int points, int keep, int t);

// Blocks as columns of k among n numbers: blocks small enough are packed together into one column,
// and each column is filled up with the first numbers it lacks.
std::vector<ColumnMask> FillColumns(const Blocks& blocks, int n, int k);
