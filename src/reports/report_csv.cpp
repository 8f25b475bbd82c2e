#include "reports/report_csv.h"

#include "browse/draw_cursor.h"
#include "text/italian_format.h"

#include <string_view>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kHeader = "Concorso;Data;Dopo;Categoria;Ruote;Vincita;Saldo";
constexpr std::string_view kLineEnd = "\r\n";

// A field that holds a separator, a quote or a line end is quoted, its quotes doubled.
std::string Field(std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::string ReportCsv(const DrawArchive& archive, int drawCount, const BetEvaluation& evaluation) {
    std::string csv(kByteOrderMark);
    csv += kHeader;
    csv += kLineEnd;
    std::int32_t cachedYear = 0;
    std::int32_t cachedFirst = 0;
    for (const DrawOutcome& draw : evaluation.draws) {
        if (draw.best < 1) continue;
        const int firstOfYear =
            FirstDrawOfYear(archive, drawCount, archive[draw.index].year, cachedYear, cachedFirst);
        const double paid = draw.wins ? draw.score + kStake : 0.0;
        csv += std::to_string(draw.index - firstOfYear + 1) + ';';
        csv += Field(DrawDateText(draw.Date())) + ';';
        csv += std::to_string(evaluation.DistanceOf(draw)) + ';';
        csv += std::string(CategoryName(draw.best)) + ';';
        csv += std::string(Trimmed(evaluation.WheelList(draw))) + ';';
        csv += ItalianMoney(BalanceCents(paid), Grouping::None) + ';';
        csv += ItalianMoney(BalanceCents(draw.balance), Grouping::None);
        csv += kLineEnd;
    }
    return csv;
}
