#pragma once

#include "archive/draw_archive.h"

#include <cstdint>

// The draw a player names by its number within its year ("concorso 12 del 2020"), among slots
// 1..drawCount; 0 when the archive holds no such draw.
int DrawByNumber(const DrawArchive& draws, int drawCount, std::int32_t year, std::int32_t drawOfYear);
