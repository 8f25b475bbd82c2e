#pragma once

#include "play/payout.h"

#include <string>

// "1.234,56": cents as an Italian reader writes euros, thousands grouped, two decimals.
std::string EuroAmount(Cents cents);
