/*
 * Builds the edited request and columns for one change, or an Italian error saying why the change
 * is refused. Checks run first against the system as it stands; the change is then made on copies,
 * so the system passed in stays untouched. The edits by hand and the reader of a whole text end
 * alike in Finished, which caps the count, settles the kind and has the request checked. The massa
 * must stay ascending throughout, because membership is found by binary search.
 */
#include "systems/system_edit.h"

#include "archive/wheel.h"
#include "bets/bet_numbers.h"
#include "bets/typed_list.h"
#include "play/payout.h"
#include "text/italian_format.h"
#include "text/trimmed.h"

#include <algorithm>
#include <map>

namespace {

// How many lines of a file go by between two looks at the stop request.
constexpr std::size_t kStopPace = 1024;

// The request and columns stay at their defaults, so a caller must look at the error before using
// either.
SystemEdit Refused(std::string error) {
    SystemEdit edit;
    edit.error = std::move(error);
    return edit;
}

std::string Number(std::int64_t value) { return GroupedCount(value); }

bool InMassa(const std::vector<int>& massa, int number) {
    return std::binary_search(massa.begin(), massa.end(), number);
}

// The edited columns with what they are to be proven for. The columns are distinct, of k numbers of
// the massa, so they are the whole integral exactly when they are as many as its columns.
SystemEdit Finished(SystemRequest request, std::vector<std::vector<int>> columns) {
    // An added column can push a full system over the limit, so the count is tested here as well
    // as while a file is read.
    if (columns.size() > static_cast<std::size_t>(kMostIntegralColumns))
        return Refused("Un sistema ha al massimo " + Number(kMostIntegralColumns) + " colonne.");
    const auto count = static_cast<std::int64_t>(columns.size());
    // With a massa of 5 and k 3 the integral has 10 columns: taking one out leaves 9, so the
    // system becomes reduced. Replacing a number changes neither count, so an integral stays one.
    // A request already reduced is never turned back into an integral.
    if (request.kind == SystemKind::Integral &&
        count != Combinations(static_cast<int>(request.massa.size()), request.k)) {
        // Taken while the request still says Integral; with the kind changed first, the promise
        // would be asked of a reduced request.
        request.guarantee = PromisedGuarantee(request);
        request.kind = SystemKind::Reduced;
    }
    if (std::string problem = SystemRequestProblem(request); !problem.empty()) return Refused(problem);
    return {std::move(request), std::move(columns), {}};
}

std::string NoSystem() { return "Non c'\xC3\xA8 un sistema da modificare: premere \"Sviluppa\"."; }

}  // namespace

SystemEdit ReplaceNumber(const DevelopedSystem& system, int from, int to) {
    const std::vector<int>& massa = system.request.massa;
    if (system.columns.empty()) return Refused(NoSystem());
    if (!InMassa(massa, from)) return Refused("Il " + Number(from) + " non \xC3\xA8 nella massa.");
    if (to < 1 || to > kHighestNumber)
        return Refused("Il numero nuovo va da 1 a 90: ora " + Number(to) + ".");
    // This also refuses `to` equal to `from`, which is known to be in the massa by now.
    if (InMassa(massa, to))
        return Refused("Il " + Number(to) +
                       " \xC3\xA8 gi\xC3\xA0 nella massa: sarebbe due volte in una colonna.");
    SystemRequest request = system.request;
    std::replace(request.massa.begin(), request.massa.end(), from, to);
    std::sort(request.massa.begin(), request.massa.end());
    std::vector<std::vector<int>> columns = system.columns;
    // As `to` was outside the massa, different columns stay different. With 17 replaced by 50,
    // 3.17.42 becomes 3.50.42 and is sorted to 3.42.50.
    for (std::vector<int>& column : columns) {
        std::replace(column.begin(), column.end(), from, to);
        std::sort(column.begin(), column.end());
    }
    return Finished(std::move(request), std::move(columns));
}

SystemEdit RemoveColumn(const DevelopedSystem& system, int shown) {
    const auto count = static_cast<std::int64_t>(system.columns.size());
    if (count == 0) return Refused(NoSystem());
    if (shown < 1 || shown > count)
        return Refused("Il sistema ha " + CountOf(count, "colonna", "colonne") +
                       ": non c'\xC3\xA8 la colonna " + Number(shown) + ".");
    if (count == 1) return Refused("Il sistema ha una colonna sola: senza resterebbe vuoto.");
    std::vector<std::vector<int>> columns = system.columns;
    // Only the column goes: the massa keeps its numbers even if no remaining column holds one of
    // them.
    columns.erase(columns.begin() + (shown - 1));
    return Finished(system.request, std::move(columns));
}

SystemEdit AddColumn(const DevelopedSystem& system, const std::vector<int>& column) {
    if (system.columns.empty()) return Refused(NoSystem());
    const int k = system.request.k;
    if (column.size() != static_cast<std::size_t>(k))
        return Refused("Le colonne del sistema hanno " + Number(k) + " numeri: quella scritta ne ha " +
                       Number(static_cast<std::int64_t>(column.size())) + ".");
    // Columns are compared place by place, so the typed one must be ascending like those stored:
    // 17.3.42 would not match 3.17.42.
    const auto found = std::find(system.columns.begin(), system.columns.end(), column);
    if (found != system.columns.end())
        return Refused("La colonna scritta c'\xC3\xA8 gi\xC3\xA0: \xC3\xA8 la colonna " +
                       Number(found - system.columns.begin() + 1) + ".");
    SystemRequest request = system.request;
    // Each newcomer goes in at its sorted place, so the next search of the massa still works.
    for (const int number : column)
        if (!InMassa(request.massa, number))
            request.massa.insert(std::upper_bound(request.massa.begin(), request.massa.end(), number),
                                 number);
    std::vector<std::vector<int>> columns = system.columns;
    columns.push_back(column);
    return Finished(std::move(request), std::move(columns));
}

SystemEdit ColumnsFromText(std::string_view text, const SystemRequest& asked, const LongWork& work) {
    std::vector<std::vector<int>> columns;
    // Remembers the line each column was first read on, for the duplicate message; its keys later
    // give the massa.
    std::map<std::vector<int>, std::int64_t> lineOf;
    std::int64_t lineNumber = 0;
    std::size_t k = 0;
    while (!text.empty()) {
        // Blank lines count towards the pace too, and the first look comes before any line is
        // read.
        if (lineNumber % kStopPace == 0 && work.StopRequested()) return {};
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may have no newline, and removing end + 1 characters would then run past
        // the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (Trimmed(line).empty()) continue;
        const std::string at = "Riga " + Number(lineNumber) + ": ";
        BetNumbers read = ReadBetNumbers(Trimmed(line));
        if (!read.leftOut.empty()) return Refused(at + LeftOutNote(read.leftOut));
        const std::size_t size = read.numbers.size();
        // Zero means no column has been read yet; the first line that isn't blank sets the size
        // for the rest.
        if (k == 0) {
            if (size < kLeastColumnNumbers || size > kMostColumnNumbers)
                return Refused(at + "una colonna ha da 2 a 10 numeri, questa " +
                               CountOf(static_cast<std::int64_t>(size), "numero", "numeri") + ".");
            k = size;
        } else if (size != k) {
            return Refused(at + "la colonna ha " +
                           CountOf(static_cast<std::int64_t>(size), "numero", "numeri") + ", quelle prima " +
                           Number(static_cast<std::int64_t>(k)) + ".");
        }
        // The key is a copy, so the numbers can still be moved into the columns below. On a
        // duplicate the earlier entry stays, and its line is the one reported.
        const auto [before, added] = lineOf.try_emplace(read.numbers, lineNumber);
        if (!added)
            return Refused(at + "la colonna \xC3\xA8 gi\xC3\xA0 alla riga " + Number(before->second) + ".");
        // Tested before the column is stored, so an oversized file is refused at the first column
        // too many.
        if (columns.size() == static_cast<std::size_t>(kMostIntegralColumns))
            return Refused("Il file ha pi\xC3\xB9 di " + Number(kMostIntegralColumns) +
                           " colonne: un sistema ne ha al massimo tante.");
        columns.push_back(std::move(read.numbers));
    }
    if (columns.empty()) return Refused("Il file non ha colonne.");
    SystemRequest request = asked;
    request.k = static_cast<int>(k);
    request.massa.clear();
    // Columns share numbers, so repeats are dropped after sorting: 3.17.42 and 3.20.42 give the
    // massa 3, 17, 20, 42.
    for (const auto& [column, line] : lineOf)
        request.massa.insert(request.massa.end(), column.begin(), column.end());
    std::sort(request.massa.begin(), request.massa.end());
    request.massa.erase(std::unique(request.massa.begin(), request.massa.end()), request.massa.end());
    return Finished(std::move(request), std::move(columns));
}
