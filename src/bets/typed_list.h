#pragma once

#include "bets/bet_numbers.h"

#include <string>
#include <string_view>
#include <vector>

// Lists a player types in the fields of our windows, outside the bet's own texts: whatever a
// player puts between the items (a dot, a comma, a blank, a semicolon, a dash, in any mix and
// repeated) separates them, and every item that is not taken is named back to the player.

// The items of a typed list, as typed, without the separators.
std::vector<std::string_view> TypedItems(std::string_view text);

// The numbers of a typed list ("1 2 3", "1,2,3.", "1-2; 3"): an item of digits alone from 1 to 90
// counts once, and the numbers come ascending. Every other item (0, 91, "abc", "7ab", "+8", a
// number typed again) is left out, as typed.
BetNumbers ReadTypedNumbers(std::string_view text);

// "Tralasciati: "0", "91"." naming the items a list left out ("Tralasciato: ..." for one); `from`
// follows the word when the note says which text they came from. Empty when nothing was left out.
std::string LeftOutNote(const std::vector<std::string>& items, std::string_view from = {});
