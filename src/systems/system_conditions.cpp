/*
 * Reads conditions on sets of numbers from typed text, tests sets against them and writes them
 * back as text. One rule table drives both the parser and the key writer, giving each kind its
 * key, its limits and the form of its value. Parsing stops at the first error and then yields no
 * conditions. The tests of gaps, runs and fixed numbers compare neighbours or sorted ranges, so
 * callers must pass numbers in ascending order.
 */
#include "systems/system_conditions.h"

#include "bets/typed_list.h"
#include "text/trimmed.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace {

// RuleOf indexes the table by kind, so the table must follow the order of the enum; a misplaced
// entry stops the build here.
static_assert([] {
    for (std::size_t i = 0; i < kConditionRules.size(); ++i)
        if (static_cast<std::size_t>(kConditionRules[i].kind) != i) return false;
    return true;
}());

// The most numbers of the set that share one group (a decina, a cadenza, a figura).
template <class GroupOf>
int MostInOneGroup(std::span<const int> numbers, GroupOf groupOf) {
    // For numbers 1 to 90 the groups run from 0 to 9, so each index fits; a wider grouping would
    // need a larger array.
    std::array<int, 11> counts{};
    int most = 0;
    for (const int number : numbers)
        most = std::max(most, ++counts[static_cast<std::size_t>(groupOf(number))]);
    return most;
}

// Counts consecutive values in ascending numbers: 7, 8, 9, 20 gives 3. A set without neighbours
// gives 1, an empty one 0.
int LongestRun(std::span<const int> numbers) {
    int longest = numbers.empty() ? 0 : 1;
    int run = 1;
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        run = numbers[i] == numbers[i - 1] + 1 ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

int LeastGap(std::span<const int> numbers) {
    // Two numbers from 1 to 90 differ by at most 89, so 90 stands for no gap at all, and a single
    // number passes any limit up to 90.
    int least = 90;
    for (std::size_t i = 1; i < numbers.size(); ++i) least = std::min(least, numbers[i] - numbers[i - 1]);
    return least;
}

// The whole trimmed text must be a number: empty text, "3x" and values too large for int all fail.
// `value` may already be changed on failure, as with "3x", so it counts only when the result is
// true.
bool ReadInt(std::string_view text, int& value) {
    text = Trimmed(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Returns an empty string on success, otherwise the message to show. `condition` may be half
// filled after an error, and the caller then drops it.
std::string ReadOne(std::string_view item, Condition& condition) {
    // Without a colon the whole item is the key and the value is empty, which the branches below
    // refuse with their own message.
    const std::size_t colon = item.find(':');
    const std::string_view key = Trimmed(item.substr(0, colon));
    const auto rule = std::find_if(kConditionRules.begin(), kConditionRules.end(),
                                   [&](const ConditionRule& r) { return r.key == key; });
    if (rule == kConditionRules.end()) return "Condizione sconosciuta: \"" + std::string(key) + "\"";
    condition.kind = rule->kind;
    const std::string_view value =
        colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    const std::string name(rule->key);
    const std::string span = std::to_string(rule->least) + " e " + std::to_string(rule->most);
    switch (rule->bounds) {
        case ConditionBounds::Range: {
            // Splits at the first dash, so "1-3" gives 1 and 3, while "-1-3" has nothing before
            // the dash and is refused.
            const std::size_t dash = value.find('-');
            if (dash == std::string_view::npos || !ReadInt(value.substr(0, dash), condition.low) ||
                !ReadInt(value.substr(dash + 1), condition.high))
                return "Condizione " + name + ": scrivere da-a, come " + name + ":1-3";
            if (condition.low > condition.high || condition.low < rule->least || condition.high > rule->most)
                return "Condizione " + name + ": i limiti vanno da " + std::to_string(rule->least) + " a " +
                       std::to_string(rule->most) + ", il primo non oltre il secondo";
            return {};
        }
        // Both kinds keep their single limit in `low`; whether it is a ceiling or a floor is
        // decided in ConditionHolds.
        case ConditionBounds::Most:
        case ConditionBounds::Least:
            if (!ReadInt(value, condition.low) || condition.low < rule->least || condition.low > rule->most)
                return "Condizione " + name + ": un numero fra " + span;
            return {};
        case ConditionBounds::Numbers: {
            const BetNumbers numbers = ReadTypedNumbers(value);
            if (numbers.numbers.empty() || !numbers.leftOut.empty())
                return "Condizione " + name + ": numeri da 1 a 90, come " + name + ":7.21";
            condition.numbers = numbers.numbers;
            // std::includes needs this order, and it gives the same key however the numbers were
            // typed.
            std::sort(condition.numbers.begin(), condition.numbers.end());
            return {};
        }
    }
    return {};
}

// Leaves a dot after the last number too: 7 and 21 give "7.21.". ConditionsKey takes that dot off
// again.
std::string NumbersText(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += std::to_string(number) + ".";
    return text;
}

}  // namespace

const ConditionRule& RuleOf(ConditionKind kind) { return kConditionRules[static_cast<std::size_t>(kind)]; }

// Tens run from 1 to 10, 11 to 20 and so on: 10 falls in group 1, 11 in group 2 and 90 in group 9.
int DecinaOf(int number) { return (number - 1) / 10 + 1; }
// Groups by the last digit, so 10, 20 and 90 share group 0.
int CadenzaOf(int number) { return number % 10; }
// Cycles through 1 to 9: 9 gives 9, 10 gives 1 and 90 gives 9, the same as summing digits down to
// one.
int FiguraOf(int number) { return 1 + (number - 1) % 9; }

// Limits are inclusive. `on` matters only for fixed numbers.
bool ConditionHolds(const Condition& condition, std::span<const int> numbers, ConditionOn on) {
    switch (condition.kind) {
        case ConditionKind::Pari: {
            const auto even = std::count_if(numbers.begin(), numbers.end(), [](int n) { return n % 2 == 0; });
            return even >= condition.low && even <= condition.high;
        }
        case ConditionKind::Somma: {
            const int sum = std::accumulate(numbers.begin(), numbers.end(), 0);
            return sum >= condition.low && sum <= condition.high;
        }
        case ConditionKind::Decina:
            return MostInOneGroup(numbers, DecinaOf) <= condition.low;
        case ConditionKind::Cadenza:
            return MostInOneGroup(numbers, CadenzaOf) <= condition.low;
        case ConditionKind::Figura:
            return MostInOneGroup(numbers, FiguraOf) <= condition.low;
        case ConditionKind::Distanza:
            return LeastGap(numbers) >= condition.low;
        case ConditionKind::Consecutivi:
            return LongestRun(numbers) <= condition.low;
        case ConditionKind::Fissi:
            // Fixed numbers are not asked of a drawn set, so there the condition holds whatever
            // the numbers are; elsewhere all of them must be present.
            return on == ConditionOn::Drawn ||
                   std::includes(numbers.begin(), numbers.end(), condition.numbers.begin(),
                                 condition.numbers.end());
    }
    return true;
}

// An empty list of conditions is met by any set.
bool MeetsConditions(const Conditions& conditions, std::span<const int> numbers, ConditionOn on) {
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const Condition& condition) { return ConditionHolds(condition, numbers, on); });
}

ConditionsReading ReadConditions(std::string_view text) {
    ConditionsReading reading;
    while (!Trimmed(text).empty()) {
        // The comma ends a condition, which is why the numbers inside one are joined with dots.
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // Moves on before the blank test, so that skipping an empty item between two commas still
        // shortens the text and the loop ends.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (Trimmed(item).empty()) continue;
        Condition condition;
        reading.error = ReadOne(item, condition);
        if (!reading.error.empty()) {
            // Conditions already read are dropped too, so a caller never gets part of what was
            // typed.
            reading.conditions.clear();
            return reading;
        }
        reading.conditions.push_back(std::move(condition));
    }
    return reading;
}

std::string ConditionText(const Condition& condition) {
    const std::string low = std::to_string(condition.low);
    switch (condition.kind) {
        case ConditionKind::Pari:
            return "pari da " + low + " a " + std::to_string(condition.high);
        case ConditionKind::Somma:
            return "somma da " + low + " a " + std::to_string(condition.high);
        case ConditionKind::Decina:
            return "al pi\xC3\xB9 " + low + " per decina";
        case ConditionKind::Cadenza:
            return "al pi\xC3\xB9 " + low + " per cadenza";
        case ConditionKind::Figura:
            return "al pi\xC3\xB9 " + low + " per figura";
        case ConditionKind::Distanza:
            return "distanza almeno " + low;
        case ConditionKind::Consecutivi:
            return "al pi\xC3\xB9 " + low + " consecutivi";
        case ConditionKind::Fissi:
            return "numeri fissi " + NumbersText(condition.numbers);
    }
    return {};
}

// Writes the form ReadConditions takes, such as a range as 1-3, with commas between conditions.
// The order of the list is kept, so the same conditions in another order give another key.
std::string ConditionsKey(const Conditions& conditions) {
    std::string key;
    for (const Condition& condition : conditions) {
        key += (key.empty() ? "" : ",") + std::string(RuleOf(condition.kind).key) + ":";
        switch (RuleOf(condition.kind).bounds) {
            case ConditionBounds::Range:
                key += std::to_string(condition.low) + "-" + std::to_string(condition.high);
                break;
            case ConditionBounds::Most:
            case ConditionBounds::Least:
                key += std::to_string(condition.low);
                break;
            case ConditionBounds::Numbers:
                key += NumbersText(condition.numbers);
                // Takes off the final dot. It relies on a list that is not empty, which ReadOne
                // ensures; with no numbers the colon would go instead.
                key.pop_back();
                break;
        }
    }
    return key;
}
