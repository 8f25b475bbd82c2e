#pragma once

#include "archive/draw_archive.h"

#include <string>

// "concorso 47 del 2019 (20/04/2019)": a draw as the windows, summaries and exports name it, by its
// number within its year as the main window shows it, and its date.
std::string DrawName(const DrawArchive& archive, int drawCount, int index);
