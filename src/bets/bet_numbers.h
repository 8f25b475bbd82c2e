#pragma once

#include <string>
#include <string_view>
#include <vector>

// The numbers a numbers text shows, for what looks at the whole bet rather than evaluating its
// first ten (the statistics' marks, the chart's summary, the evaluation in euro).
struct BetNumbers {
    std::vector<int> numbers;          // distinct, from 1 to 90, ascending
    std::vector<std::string> leftOut;  // the pieces of the text that gave none of them, as written
};

// Reads the text by ParseNumberList's rule (a number counts once its full stop closes it, an empty
// piece ends the list, "7ab." is 7), past the tenth number. Every other non-empty piece is left out
// and counted: a value outside 1 to 90 or no digits at all, a number already taken, a last piece
// without its full stop ("12" in "5.12"), and whatever follows an empty piece ("7" in "5..7.").
// Each piece left out is kept as it stands between its full stops.
BetNumbers ReadBetNumbers(std::string_view numbersText);
