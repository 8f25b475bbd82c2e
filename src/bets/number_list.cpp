#include "bets/number_list.h"

#include "archive/decimal.h"

#include <string_view>

void ParseNumberList(BetEntries& out, std::string text) {
    std::string_view rest = text;
    int count = 0;
    while (count < kBetEntries) {
        // A number counts only once its full stop closes it; an empty piece ends the list.
        const std::size_t stop = rest.find('.');
        if (stop == std::string_view::npos || stop == 0) break;
        out[static_cast<std::size_t>(count)] = DecimalPrefixValue(rest.substr(0, stop));
        ++count;
        rest.remove_prefix(stop + 1);
    }
    for (int k = count; k < kBetEntries; ++k) out[static_cast<std::size_t>(k)] = 0;
}
