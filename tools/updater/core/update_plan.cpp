/*
 * Decides what may happen to storico.txt and words the result, without touching the disk.
 * PlanUpdate converts the operator's text first, then reads the existing bytes and has CheckPrefix
 * compare the two lists of draws; the first fault ends the work with plan.error set and
 * plan.history still empty. OutcomeText and DetailsText only read the finished plan.
 */
#include "updater/core/update_plan.h"

#include "updater/core/history_text.h"
#include "updater/core/update_texts.h"

#include <algorithm>

namespace {

// A wheel missing in one draw and present in the other makes them differ, since a missing wheel
// has 0 as its first number.
bool SameDraw(const DrawRecord& a, const DrawRecord& b) {
    return a.Date() == b.Date() && a.numbers == b.numbers;
}

// The draw's concorso: its place among the draws of its year, which are together in date order.
int ConcorsoOf(std::span<const DrawRecord> draws, std::size_t at) {
    // Walks back to the first draw of the same year: index 12 in a year that starts at index 10
    // gives 12 - 10 + 1 = 3.
    std::size_t first = at;
    while (first > 0 && draws[first - 1].year == draws[at].year) --first;
    return static_cast<int>(at - first) + 1;
}

}  // namespace

std::string CheckPrefix(std::span<const DrawRecord> existing, std::span<const DrawRecord> fresh) {
    const std::size_t common = std::min(existing.size(), fresh.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (!SameDraw(existing[i], fresh[i])) {
            return update_texts::DrawDiffers(ConcorsoOf(existing, i), existing[i].year, existing[i].Date());
        }
    }
    // Five saved draws against three matching fresh ones leave common at 3, so existing[3] is the
    // first that would be lost.
    if (existing.size() > fresh.size()) {
        return update_texts::DrawDropped(ConcorsoOf(existing, common), existing[common].year,
                                         existing[common].Date());
    }
    return {};
}

UpdatePlan PlanUpdate(std::string_view officialText, std::optional<std::string_view> existing) {
    UpdatePlan plan;
    ConvertedHistory converted = ConvertOfficialText(officialText);
    if (!converted.ok()) {
        plan.error = std::move(converted.error);
        return plan;
    }
    plan.totalDraws = static_cast<int>(converted.draws.size());
    plan.attachedLines = converted.attachedLines;
    // back() needs at least one draw, so a conversion without an error must never be empty.
    plan.lastDate = std::string(converted.draws.back().Date());

    ExistingHistory current;
    if (existing) {
        current = ReadExistingHistory(*existing);
        if (!current.ok()) {
            plan.error = update_texts::ExistingUnreadable(current.error);
            return plan;
        }
        plan.error = CheckPrefix(current.draws, converted.draws);
        if (!plan.ok()) return plan;
    }

    // Cannot be negative once CheckPrefix has passed; without an existing file current.draws is
    // empty and all draws count as new.
    plan.newDraws = plan.totalDraws - static_cast<int>(current.draws.size());
    if (!existing || current.draws.empty()) {
        plan.kind = UpdatePlan::Kind::Create;
    } else if (plan.newDraws > 0) {
        // Also taken for a file in the operator's format that lacks draws: plan.history is the
        // whole text, so writing it changes the format too.
        plan.kind = UpdatePlan::Kind::Append;
    } else if (current.format == ExistingHistory::Format::Official) {
        // Same draws, but the program cannot read the operator's format.
        plan.kind = UpdatePlan::Kind::Convert;
    } else {
        plan.kind = UpdatePlan::Kind::UpToDate;
        return plan;
    }
    plan.history = std::move(converted.history);
    return plan;
}

std::string OutcomeText(const UpdatePlan& plan) {
    if (!plan.ok()) return update_texts::Failed(plan.error);
    switch (plan.kind) {
        case UpdatePlan::Kind::Create:
            return update_texts::Created(plan.totalDraws, plan.lastDate);
        case UpdatePlan::Kind::Append:
            return update_texts::Updated(plan.newDraws, plan.lastDate);
        case UpdatePlan::Kind::Convert:
            return update_texts::Converted(plan.totalDraws, plan.lastDate);
        case UpdatePlan::Kind::UpToDate:
            break;
    }
    return update_texts::UpToDate(plan.lastDate);
}

std::string DetailsText(const UpdatePlan& plan) {
    if (!plan.NeedsWriting() || plan.attachedLines == 0) return {};
    return update_texts::AttachedLines(plan.attachedLines);
}
