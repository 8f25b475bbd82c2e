#include "play/euro_text.h"

#include "reports/italian_text.h"

std::string EuroAmount(Cents cents) {
    const Cents whole = cents / kCentsPerEuro;
    const Cents part = cents < 0 ? -(cents % kCentsPerEuro) : cents % kCentsPerEuro;
    // -0,50 has no whole euros to carry its sign.
    const std::string sign = cents < 0 && whole == 0 ? "-" : "";
    return sign + GroupedCount(whole) + (part < 10 ? ",0" : ",") + std::to_string(part);
}
