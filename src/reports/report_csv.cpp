/*
 * Writes one CSV row for each evaluated draw that has at least one number hit, in the order of the
 * evaluation. Balances are taken from the draws as already accumulated, not summed here, so
 * leaving rows out does not disturb them.
 */
#include "reports/report_csv.h"

#include "browse/draw_cursor.h"
#include "reports/csv_text.h"
#include "text/italian_format.h"
#include "text/trimmed.h"

#include <string_view>

namespace {

// The amounts are the units of "Vincite", 2 a draw, not euros: the header says so.
constexpr std::string_view kHeader = "Concorso;Data;Dopo;Categoria;Ruote;Vincita (punti);Saldo (punti)";

}  // namespace

std::string ReportCsv(const DrawArchive& archive, int drawCount, const BetEvaluation& evaluation) {
    std::string csv(kCsvByteOrderMark);
    csv += kHeader;
    csv += kCsvLineEnd;
    // These two live outside the loop and go to each FirstDrawOfYear call, so the year found for
    // one row is at hand for the next.
    std::int32_t cachedYear = 0;
    std::int32_t cachedFirst = 0;
    for (const DrawOutcome& draw : evaluation.draws) {
        if (draw.best < 1) continue;
        const int firstOfYear =
            FirstDrawOfYear(archive, drawCount, archive[draw.index].year, cachedYear, cachedFirst);
        // `score` has the stake already taken off, so the stake is added back to give what the
        // draw paid. A draw with hits that does not win still gets a row, with 0.
        const double paid = draw.wins ? draw.score + kStake : 0.0;
        // Archive positions run across years; the number within the year starts from 1. Position
        // 250 in a year that begins at 247 is number 4.
        csv += std::to_string(draw.index - firstOfYear + 1) + ';';
        csv += CsvField(DrawDateText(draw.Date())) + ';';
        csv += std::to_string(evaluation.DistanceOf(draw)) + ';';
        csv += std::string(CategoryName(draw.best)) + ';';
        csv += std::string(Trimmed(evaluation.WheelList(draw))) + ';';
        csv += ItalianMoney(BalanceCents(paid), Grouping::None) + ';';
        csv += ItalianMoney(BalanceCents(draw.balance), Grouping::None);
        csv += kCsvLineEnd;
    }
    return csv;
}
