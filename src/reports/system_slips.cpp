/*
 * Lays a system out for printing: a heading that describes it and its cost, then one numbered cell
 * per column, and a footer with the starting draw. The heading reuses the report's texts, so paper
 * and window say the same. The cells are built in a loop that reports progress and can be stopped.
 */
#include "reports/system_slips.h"

#include "reports/draw_name.h"
#include "reports/play_report.h"
#include "reports/system_report.h"
#include "text/italian_format.h"
#include "text/progress_text.h"

namespace {

// The most columns side by side; the page puts fewer where the numbers would not fit in large print.
constexpr int kColumnsAcross = 4;

}  // namespace

std::string SlipStartText(const DrawArchive& archive, int drawCount, int shownDraw) {
    // Draws run from 1 to `drawCount`. With 100 draws, showing 99 names draw 100; showing 100
    // leaves no next draw to name, so the text refers to the shown one.
    if (shownDraw + 1 <= drawCount) return "dal " + DrawName(archive, drawCount, shownDraw + 1);
    return "dal concorso dopo il " + DrawName(archive, drawCount, shownDraw);
}

std::string SlipNumbers(const std::vector<int>& column) {
    std::string text;
    for (const int number : column) text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

PrintedSheet SystemSlips(const DevelopedSystem& system, const SlipPlay& play, const LongWork& work) {
    PrintedSheet sheet;
    const SystemRequest& request = system.request;
    const auto count = static_cast<std::int64_t>(system.columns.size());
    sheet.title = "Sistema: " + SystemKindText(system);
    sheet.heading.push_back("Massa (" +
                            CountOf(static_cast<std::int64_t>(request.massa.size()), "numero", "numeri") +
                            "): " + ColumnText(request.massa));
    for (std::string& line : SystemSummary(system)) sheet.heading.push_back(std::move(line));
    sheet.heading.push_back("Ruote: " + play.wheels);
    sheet.heading.push_back(StakesLine(play.stakes) + " per colonna");
    // The total is the cost of one column times all columns: 60 columns at 2,00 € make 120,00 €.
    sheet.heading.push_back("Costo per colonna: " + ItalianEuro(play.columnCost) +
                            "; in tutto: " + ItalianEuro(play.columnCost * count));
    const std::string stakes = StakesLine(play.stakes);
    sheet.cells.reserve(system.columns.size());
    std::int64_t number = 0;
    for (const std::vector<int>& column : system.columns) {
        // Stopping leaves the loop, not the function: the sheet comes back with the full heading
        // and footer but fewer cells, so the caller has to check for the stop itself.
        if (work.StopRequested()) break;
        // Runs before the increment, so `number` is the count of cells already finished, 0 on the
        // first pass.
        if (work.ReportDue()) work.Report(number, count, ProgressText("Stampa", number, count, "colonne"));
        sheet.cells.push_back(
            {"Colonna " + std::to_string(++number), SlipNumbers(column), {"Ruote: " + play.wheels, stakes}});
    }
    sheet.across = kColumnsAcross;
    sheet.footer = play.startsFrom;
    return sheet;
}
