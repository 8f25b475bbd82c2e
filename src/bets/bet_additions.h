#pragma once

#include "bets/bet_texts.h"

#include <span>
#include <string_view>

// The flags that show the bet on the screen with `numbers` added: what the two texts show, which a
// recall may have put there without touching the flags, and the numbers it lacks. Every number of
// the game and every wheel code that the texts show keeps its flag; nothing is taken away. A text
// the composer made reads back whole, so rebuilding the texts from these flags loses nothing shown.
ToggleFlags FlagsWithNumbersAdded(std::string_view numbersText, std::string_view wheelsText,
                                  std::span<const int> numbers);
