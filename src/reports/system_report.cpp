/*
 * Words a developed number system for the window and for its CSV: its columns, what its proof
 * found, its price, and how it fared over past draws. Most functions first look at `use`: a
 * conditioned system is worded by the conditioned report's functions, since its promise differs
 * from a plain one's. A plain system then splits by kind, integral or reduced, and by whether the
 * proof held. SystemHistorySummary and SystemCsv gather the smaller texts in a fixed order, and
 * both expect the history to come from the same system and archive they are given.
 */
#include "reports/system_report.h"

#include "archive/wheel.h"
#include "browse/draw_cursor.h"
#include "play/played_wheels.h"
#include "reports/conditioned_report.h"
#include "reports/csv_text.h"
#include "reports/draw_name.h"
#include "systems/conditioned_system.h"

namespace {

constexpr std::string_view kEuro = " \xE2\x82\xAC";

std::string Euro(Cents cents) { return ItalianMoney(cents) + std::string(kEuro); }

// Lets a caption view and a built string share one row by copying both into owned strings.
void AppendCsvPair(std::string& csv, std::string_view caption, const std::string& value) {
    AppendCsvRow(csv, std::array<std::string, 2>{std::string(caption), value});
}

// Blanks between the numbers and none at the end, unlike ColumnText, which closes each number with
// a dot.
std::string SpacedNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

// "se escono 1.3. nessuna colonna fa ambo", where the proof failed.
std::string FailureText(const DevelopedSystem& system) {
    return "se escono " + ColumnText(system.failing) + " nessuna colonna fa " +
           SortName(system.request.guarantee.sort);
}

}  // namespace

// The dot follows every number, the last one too, so an empty column gives an empty text and no
// separator logic is needed.
std::string ColumnText(const std::vector<int>& column) {
    std::string text;
    for (const int number : column) text += std::to_string(number) + '.';
    return text;
}

std::string ColumnsText(const std::vector<std::vector<int>>& columns, std::string_view lineEnd) {
    std::string text;
    for (const auto& column : columns) text += ColumnText(column) + std::string(lineEnd);
    return text;
}

// Sees the request alone and so knows nothing of conditions; for a developed system call the other
// overload, which falls back on this one when there are none.
std::string SystemKindText(const SystemRequest& request) {
    if (request.kind == SystemKind::Integral) return "Integrale";
    return "Ridotto, " + SortName(request.guarantee.sort) + " se escono " +
           std::to_string(request.guarantee.drawn);
}

std::string SystemKindText(const DevelopedSystem& system) {
    if (system.use == ConditionUse::None) return SystemKindText(system.request);
    // The kind is not consulted once conditions are in use: the name of the use takes the place of
    // "Integrale" or "Ridotto".
    const Guarantee guarantee = system.request.guarantee;
    return ConditionUseName(system.use) + ", " + SortName(guarantee.sort) + " se escono " +
           std::to_string(guarantee.drawn);
}

// The first two lines are common to all systems; after them the conditioned and the integral ones
// return early, so the bound, the minimum and the guarantee lines speak of plain reduced systems
// alone.
std::vector<std::string> SystemSummary(const DevelopedSystem& system) {
    if (!system.error.empty()) return {};
    const SystemRequest& request = system.request;
    const auto columns = static_cast<std::int64_t>(system.columns.size());
    std::vector<std::string> lines;
    lines.push_back(CountOf(columns, "colonna", "colonne") + " di " + std::to_string(request.k) +
                    " numeri su " + GroupedCount(static_cast<std::int64_t>(request.massa.size())) + " (" +
                    SystemKindText(system) + ")");
    lines.push_back("Sviluppo integrale: " + CountOf(system.integralCount, "colonna", "colonne"));
    // A conditioned system promises only what its proof counted; no bound of the plain guarantee
    // speaks of it.
    if (system.use != ConditionUse::None) {
        // The lines come in a temporary vector that the loop keeps alive, so each can be moved
        // instead of copied.
        for (std::string& line : ConditionedSummaryLines(system)) lines.push_back(std::move(line));
        return lines;
    }
    // An integral development has its own statement, that every column appears once, so no bound
    // or count of combinations is given.
    if (request.kind == SystemKind::Integral) {
        lines.push_back("Verificato: ogni colonna di " + std::to_string(request.k) +
                        " numeri della massa una volta");
        return lines;
    }
    // A bound is only a floor: "minimo" is said of a size proven least, never of the bound itself.
    const LowerBound& bound = system.lowerBound;
    // `columns` may hold no number. Then the name alone is printed, and the value is read just in
    // the branch where it exists.
    lines.push_back(bound.columns
                        ? "Limite inferiore: almeno " + CountOf(*bound.columns, "colonna", "colonne") + " (" +
                              bound.name + ")"
                        : "Limite inferiore: " + bound.name);
    // The figure is the system's own size, not the bound: once `least` is set, the columns at hand
    // are the fewest possible.
    if (system.least)
        lines.push_back("Minimo: nessun sistema con questa garanzia ha meno di " +
                        CountOf(columns, "colonna", "colonne"));
    if (system.verified) {
        lines.push_back("Garanzia verificata su " + CountOf(system.checked, "combinazione", "combinazioni"));
    } else {
        lines.push_back("Nessuna garanzia: " + FailureText(system));
    }
    return lines;
}

// The tests go from the special to the general: conditions first, then a failed proof, and only
// then the kind. An integral request whose columns were edited so that the proof fails therefore
// reads as having no guarantee, not as the full development.
std::string EditedSystemText(const DevelopedSystem& system) {
    const SystemRequest& request = system.request;
    // An edited conditioned system says what it still covers of what its use asks.
    if (system.use != ConditionUse::None)
        return "Sistema modificato: " +
               CoverageText(request.guarantee, system.coverage, system.use == ConditionUse::Guarantee) + ".";
    if (!system.verified) return "Sistema modificato: nessuna garanzia, " + FailureText(system) + ".";
    if (request.kind == SystemKind::Integral)
        return "Sistema modificato: \xC3\xA8 lo sviluppo integrale della massa, verificato.";
    return "Sistema modificato: " + SortName(request.guarantee.sort) + " se escono " +
           std::to_string(request.guarantee.drawn) + " garantito, verificato su " +
           CountOf(system.checked, "combinazione", "combinazioni") + ".";
}

// The first line breaks the total down: 2 columns at 1,00 € each give a cost of 2,00 €. The lines
// after it hold for one played wheel, as their heading says, while the cost is that of the whole
// play.
std::vector<std::string> SystemPriceLines(const SystemPlays& plays, const std::vector<GuaranteeRow>& rows) {
    if (plays.empty()) return {};
    std::vector<std::string> lines = {"Costo per colpo: " + Euro(plays.cost) + " (" +
                                          CountOf(plays.columns, "colonna", "colonne") + " \xC3\x97 " +
                                          Euro(plays.play.cost) + ")",
                                      "Su una ruota giocata:"};
    for (std::string& line : GuaranteeLines(rows)) lines.push_back(std::move(line));
    return lines;
}

std::string GuaranteeKeptText(const DevelopedSystem& system, const SystemHistory& history,
                              const DrawArchive& archive, int drawCount) {
    // Must come before the comparison further down: with 0 kept of 0 events the two counts are
    // equal and the text would claim a guarantee respected that was never put to the test.
    if (history.guaranteeEvents == 0) return "Garanzia: nessuna uscita da verificare";
    // A filtered system that meets every combination promises as a plain one does.
    if (system.use == ConditionUse::Guarantee || (system.use == ConditionUse::Filter && !system.verified))
        return ConditionedKeptText(system, history);
    const std::string kept = "in " + CountOf(history.guaranteeKept, "evento", "eventi") + " su " +
                             GroupedCount(history.guaranteeEvents);
    if (history.guaranteeKept == history.guaranteeEvents) return "Garanzia rispettata " + kept;
    // Reached when fewer events were kept than occurred, so there is a first broken draw and wheel
    // to name. `firstBrokenWheel` indexes the wheel codes directly.
    return "DIFETTO: garanzia rispettata solo " + kept + "; la prima volta mancata nel " +
           DrawName(archive, drawCount, history.firstBrokenIndex) + " su " +
           std::string(kWheelCodes[static_cast<std::size_t>(history.firstBrokenWheel)]) +
           ": nessuna colonna fa " + SortName(PromisedGuarantee(system.request).sort);
}

// For a plain system one missed event is enough: 11 kept of 12 is broken. With no events 0 < 0 is
// false, so an untested guarantee does not count as broken.
bool GuaranteeBroken(const DevelopedSystem& system, const SystemHistory& history) {
    if (system.use != ConditionUse::None) return ConditionedGuaranteeBroken(system, history);
    return history.guaranteeKept < history.guaranteeEvents;
}

// The cost line is given even when nothing was played; all that follows needs at least one colpo.
std::vector<std::string> SystemHistorySummary(const DevelopedSystem& system, const SystemHistory& history,
                                              int asked, const DrawArchive& archive, int drawCount) {
    std::vector<std::string> lines = {
        "Costo per colpo: " + Euro(history.cost) + " (" +
        CountOf(static_cast<std::int64_t>(system.columns.size()), "colonna", "colonne") + ")"};
    // Returning here also protects the front() and back() calls below, which are undefined on an
    // empty list of draws.
    if (history.colpi == 0) {
        lines.push_back(std::string(kNoDrawAfterShown));
        return lines;
    }
    // Speaks up only when the history ran short: 50 asked and 12 played gives " dei 50 chiesti".
    // An `asked` of 0, meaning no limit, is never greater than the colpi, so nothing is added.
    const std::string ofAsked = asked > history.colpi ? " dei " + GroupedCount(asked) + " chiesti" : "";
    lines.push_back("Colpi giocati: " + GroupedCount(history.colpi) + ofAsked + ", dal " +
                    DrawName(archive, drawCount, history.indices.front()) + " al " +
                    DrawName(archive, drawCount, history.indices.back()));
    lines.push_back("Spesa: " + Euro(history.spent));
    lines.push_back("Vincite lorde: " + Euro(history.gross));
    lines.push_back("Ritenuta: " + Euro(history.tax));
    lines.push_back("Vincite nette: " + Euro(history.net));
    lines.push_back("Saldo: " + Euro(history.balance));
    lines.push_back("Colpi vincenti: " + GroupedCount(history.winningColpi));
    // The events counted are those of the promised guarantee, the same one GuaranteeKeptText names
    // when it is missed, so the two lines speak of one thing.
    const Guarantee guarantee = PromisedGuarantee(system.request);
    lines.push_back(
        "Uscite di " + std::to_string(guarantee.drawn) +
        " o pi\xC3\xB9 numeri della massa su una ruota giocata: " + GroupedCount(history.guaranteeEvents));
    if (system.use != ConditionUse::None) lines.push_back(ConditionEventsText(history.conditionEvents));
    lines.push_back(GuaranteeKeptText(system, history, archive, drawCount));
    return lines;
}

// One row per winning draw, cells in the order of kSystemWinColumns. `grouping` acts on the four
// amounts.
std::vector<SystemWinTexts> SystemWinRows(const SystemHistory& history, const DrawArchive& archive,
                                          int drawCount, Grouping grouping) {
    std::vector<SystemWinTexts> rows;
    rows.reserve(history.wins.size());
    // Kept across the wins and handed to each FirstDrawOfYear call, since neighbouring wins often
    // fall in the same year.
    std::int32_t cachedYear = 0;
    int cachedFirst = 0;
    for (const SystemWin& win : history.wins) {
        const int firstOfYear =
            FirstDrawOfYear(archive, drawCount, archive[win.index].year, cachedYear, cachedFirst);
        // The colpo counts from the start of play, while the second cell is the draw's number in
        // its year, from 1: position 250 with the year starting at 247 gives 4.
        rows.push_back({std::to_string(win.colpo), std::to_string(win.index - firstOfYear + 1),
                        DrawDateText(win.date), GroupedCount(win.winningColumns),
                        ItalianMoney(win.gross, grouping), ItalianMoney(win.tax, grouping),
                        ItalianMoney(win.net, grouping), ItalianMoney(win.balance, grouping)});
    }
    return rows;
}

// Four blocks parted by blank lines: captions with values, the numbered columns, the wins, the
// totals. `column` is the play of a single column, so its stakes are per column, while the costs
// come from the history and cover the whole system.
std::string SystemCsv(const DevelopedSystem& system, const Play& column, const SystemHistory& history,
                      int asked, const DrawArchive& archive, int drawCount) {
    const SystemRequest& request = system.request;
    std::string csv(kCsvByteOrderMark);
    AppendCsvPair(csv, "Massa", SpacedNumbers(request.massa));
    AppendCsvPair(csv, "Colonne di", std::to_string(request.k));
    AppendCsvPair(csv, "Tipo", SystemKindText(system));
    if (system.use != ConditionUse::None) AppendCsvPair(csv, "Condizioni", ConditionsText(system.conditions));
    AppendCsvPair(csv, "Colonne", std::to_string(system.columns.size()));
    AppendCsvPair(csv, "Ruote", PlayedWheelsText(column.wheels));
    // Stakes and sort names share their index. A sort without a stake gets no line, so the number
    // of lines in this block varies from system to system.
    for (std::size_t k = 0; k < kStakeSorts.size(); ++k) {
        if (column.stakes[k] > 0)
            AppendCsvPair(csv, "Posta " + std::string(kStakeSorts[k].name) + " per colonna",
                          ItalianMoney(column.stakes[k], Grouping::None));
    }
    AppendCsvPair(csv, "Costo per colpo", ItalianMoney(history.cost, Grouping::None));
    AppendCsvPair(csv, "Colpi giocati", std::to_string(history.colpi));
    if (asked > history.colpi) AppendCsvPair(csv, "Colpi chiesti", std::to_string(asked));
    // With no colpi there is no first or last draw to name; the column list and the totals are
    // still written.
    if (history.colpi > 0) {
        AppendCsvPair(csv, "Dal", DrawName(archive, drawCount, history.indices.front()));
        AppendCsvPair(csv, "Al", DrawName(archive, drawCount, history.indices.back()));
    }
    csv += kCsvLineEnd;
    AppendCsvRow(csv, std::array<std::string_view, 2>{"Colonna", "Numeri"});
    // Columns are numbered from 1 in stored order.
    for (std::size_t c = 0; c < system.columns.size(); ++c)
        AppendCsvRow(csv, std::array<std::string, 2>{std::to_string(c + 1), ColumnText(system.columns[c])});
    csv += kCsvLineEnd;
    AppendCsvRow(csv, kSystemWinColumns);
    for (const SystemWinTexts& row : SystemWinRows(history, archive, drawCount, Grouping::None))
        AppendCsvRow(csv, row);
    csv += kCsvLineEnd;
    AppendCsvPair(csv, "Spesa", ItalianMoney(history.spent, Grouping::None));
    AppendCsvPair(csv, "Vincite lorde", ItalianMoney(history.gross, Grouping::None));
    AppendCsvPair(csv, "Ritenuta", ItalianMoney(history.tax, Grouping::None));
    AppendCsvPair(csv, "Vincite nette", ItalianMoney(history.net, Grouping::None));
    AppendCsvPair(csv, "Saldo", ItalianMoney(history.balance, Grouping::None));
    return csv;
}
