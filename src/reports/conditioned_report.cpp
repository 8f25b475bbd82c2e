/*
 * Turns a conditioned system, its live count and its history into the Italian sentences shown to
 * the user. Nothing is stored between calls, so they can come in any order. ConditionUse decides
 * both the wording and the test: a filter is held to every event, a conditional guarantee to the
 * times its condition held. ConditionedKeptText asks ConditionedGuaranteeBroken before it
 * announces a defect, so its notice follows that same test.
 */
#include "reports/conditioned_report.h"

#include "text/italian_format.h"

namespace {

// Touches plain a to z only: a first byte that belongs to an accented UTF-8 letter stays as it is.
std::string Capitalised(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

std::string WrittenAs(const ConditionRule& rule) {
    switch (rule.bounds) {
        case ConditionBounds::Range:
            return "DA-A";
        case ConditionBounds::Most:
        case ConditionBounds::Least:
            return "N";
        case ConditionBounds::Numbers:
            return "7.21";
    }
    // Reached only by a bounds value outside the cases above.
    return {};
}

}  // namespace

std::string ConditionUseName(ConditionUse use) {
    return use == ConditionUse::Guarantee ? "Garanzia condizionata" : "Sviluppo filtrato";
}

std::vector<std::string> ConditionRuleLines() {
    std::vector<std::string> lines;
    for (const ConditionRule& rule : kConditionRules)
        lines.push_back(std::string(rule.key) + ":" + WrittenAs(rule) + ": " + std::string(rule.name) +
                        ", da " + std::to_string(rule.least) + " a " + std::to_string(rule.most));
    return lines;
}

std::string ConditionsText(const Conditions& conditions) {
    std::string text;
    for (const Condition& condition : conditions)
        text += (text.empty() ? "" : ", ") + ConditionText(condition);
    return text;
}

std::string ConditionedCountText(ConditionUse use, const ConditionedCount& count) {
    // A refusal is returned alone, before either figure is read.
    if (!count.error.empty()) return count.error;
    if (use == ConditionUse::Filter)
        return "Sviluppo filtrato: " + CountOf(count.count, "colonna", "colonne") + " delle " +
               GroupedCount(count.of) + " dell'integrale";
    return "Garanzia chiesta su " + GroupedCount(count.count) + " delle " + GroupedCount(count.of) +
           " combinazioni";
}

std::vector<std::string> ConditionedSummaryLines(const DevelopedSystem& system) {
    return {"Condizioni: " + ConditionsText(system.conditions),
            "Verificato: " + CoverageText(system.request.guarantee, system.coverage,
                                          system.use == ConditionUse::Guarantee)};
}

std::string ConditionEventsText(const ConditionEvents& events) {
    return "La condizione si \xC3\xA8 verificata " + CountOf(events.met, "volta", "volte") + " su " +
           GroupedCount(events.events);
}

// A guarantee may be kept more often than its condition held, since the sort can also come without
// it: with 214 conditions met, 213 kept is broken and 220 is not. A filtered system is held to
// every event only once verified.
bool ConditionedGuaranteeBroken(const DevelopedSystem& system, const SystemHistory& history) {
    if (system.use == ConditionUse::Guarantee) return history.guaranteeKept < history.conditionEvents.met;
    return system.verified && history.guaranteeKept < history.guaranteeEvents;
}

std::string ConditionedKeptText(const DevelopedSystem& system, const SystemHistory& history) {
    const std::string sort = SortName(system.request.guarantee.sort);
    const std::string kept = Capitalised(sort) + " fatto in " +
                             CountOf(history.guaranteeKept, "evento", "eventi") + " su " +
                             GroupedCount(history.guaranteeEvents);
    // A filtered system gets the plain sentence whatever the verdict; for that one, ask
    // ConditionedGuaranteeBroken.
    if (system.use == ConditionUse::Guarantee && ConditionedGuaranteeBroken(system, history))
        return "DIFETTO: " + kept + ", ma la condizione si \xC3\xA8 verificata " +
               CountOf(history.conditionEvents.met, "volta", "volte");
    return kept;
}
