#pragma once

#include "archive/draw_record.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What an update does with the operator's archive and the storico.txt already there: saved bets
// point at draws by index, so the draws already present must stay an exact prefix of the new ones.
struct UpdatePlan {
    enum class Kind { Create, Append, Convert, UpToDate };

    Kind kind = Kind::UpToDate;
    std::string history;  // the new storico.txt; empty when nothing is to be written
    int totalDraws = 0;
    int newDraws = 0;
    int attachedLines = 0;
    std::string lastDate;  // "DD/MM/YYYY" of the last draw
    std::string error;     // why nothing may be written; empty when the plan holds

    bool ok() const { return error.empty(); }
    bool NeedsWriting() const { return ok() && kind != Kind::UpToDate; }
};

// Empty when `existing` is a prefix of `fresh` (same dates and numbers, draw by draw); otherwise
// the text that names the first draw that differs or would be dropped.
std::string CheckPrefix(std::span<const DrawRecord> existing, std::span<const DrawRecord> fresh);

// `existing` is the current storico.txt, or nothing when there is none.
UpdatePlan PlanUpdate(std::string_view officialText, std::optional<std::string_view> existing);

// The outcome for the user: what was done, or why nothing was; then, when storico.txt is
// written, how many stray lines were attached.
std::string OutcomeText(const UpdatePlan& plan);
std::string DetailsText(const UpdatePlan& plan);
