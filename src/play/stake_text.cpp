/*
 * Turns typed euros into whole cents with integer arithmetic, so no rounding enters. The text is
 * stripped to two runs of digits, joined as signed cents and passed to StakeProblem, which holds
 * the sign and step rules. Text that is no amount comes back as 0 cents with an error, while a
 * refused amount keeps its cents beside the error.
 */
#include "play/stake_text.h"

#include "text/trimmed.h"

#include <cctype>

namespace {

constexpr std::string_view kEuroSign = "\xE2\x82\xAC";
// More integer digits than this are no stake whatever they say, and could not be held in cents.
constexpr std::size_t kLongestWhole = 9;
constexpr std::size_t kDecimals = 2;

constexpr std::string_view kNotAnAmount = "Scrivere un importo in euro, per esempio 0,50.";
constexpr std::string_view kNegative = "La posta non pu\xC3\xB2 essere negativa.";
constexpr std::string_view kOffStep = "La posta deve essere un multiplo di 0,05 \xE2\x82\xAC.";

// The cast matters: std::isdigit is undefined for negative values, which the bytes of UTF-8
// letters can be where char is signed.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digits only, at most `longest` of them; false for anything else. Empty reads as 0.
bool ReadDigits(std::string_view digits, std::size_t longest, Cents& value) {
    if (digits.size() > longest) return false;
    value = 0;
    for (const char c : digits) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::string StakeProblem(Cents cents) {
    if (cents < 0) return std::string(kNegative);
    if (cents % kStakeStep != 0) return std::string(kOffStep);
    return {};
}

StakeReading ReadStakeText(std::string_view text) {
    text = Trimmed(text);
    if (text.ends_with(kEuroSign)) text = Trimmed(text.substr(0, text.size() - kEuroSign.size()));
    if (text.empty()) return {};

    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    const std::size_t separator = text.find_first_of(",.");
    const std::string_view whole = text.substr(0, separator);
    const std::string_view decimals =
        separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);

    Cents euros = 0;
    Cents fraction = 0;
    // ReadDigits takes an empty run as 0, so a lone "," or "-" has to be refused here; ",5" and
    // "2," still pass.
    const bool digitsFound = !whole.empty() || !decimals.empty();
    if (!digitsFound || !ReadDigits(whole, kLongestWhole, euros) ||
        !ReadDigits(decimals, kDecimals, fraction))
        return {0, std::string(kNotAnAmount)};
    // A single decimal means tenths: "2.5" leaves 5 here, which becomes 50 cents.
    if (decimals.size() == 1) fraction *= 10;

    const Cents cents = (negative ? -1 : 1) * (euros * kCentsPerEuro + fraction);
    return {cents, StakeProblem(cents)};
}
