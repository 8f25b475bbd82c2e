/*
 * Puts the result of a method run into words twice over: as two arrays of texts for the window,
 * and as a CSV that reuses those same arrays. Grouping passes through the small helpers and
 * decides thousands dots and the euro sign, so both outputs share one set of formulas. The enum
 * rows of the header index texts and captions alike. MethodCsv puts the settings first and the
 * cicli last, where it walks the cases and the flat list of draws side by side.
 */
#include "reports/method_report.h"

#include "reports/csv_text.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr int kPercentDecimals = 1;
constexpr int kChanceDecimals = 4;
// One heading for each value of a ciclo's row in MethodCsv, in the same order. AppendCsvRow does
// not compare the counts, so the two must change together.
constexpr std::array<std::string_view, 9> kCycleColumns = {"Ciclo", "Dal",   "Al",       "Colpi", "Numeri",
                                                           "Esito", "Lordo", "Ritenuta", "Saldo"};

std::string Count(std::int64_t value, Grouping grouping) {
    return grouping == Grouping::Thousands ? GroupedCount(value) : std::to_string(value);
}

// The bytes are a space and the euro sign in UTF-8; without grouping they are left out so that a
// spreadsheet sees a number.
std::string Money(Cents cents, Grouping grouping) {
    return ItalianMoney(cents, grouping) + (grouping == Grouping::Thousands ? " \xE2\x82\xAC" : "");
}

std::string Percent(double fraction, int decimals) {
    return ItalianPercent(PartsPerMillion(fraction), decimals);
}

using Row = std::initializer_list<std::string_view>;

std::string NumbersText(const PickedNumbers& picked) {
    std::string text;
    for (const std::int32_t n : picked.View()) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

}  // namespace

// Rows are set by their enum names. A new row needs a text here and a caption in the header, or it
// shows up blank.
MethodRecordTexts RecordTexts(const MethodResult& result, Grouping grouping) {
    const CaseRecord& record = result.record;
    const MethodMoney& money = result.money;
    MethodRecordTexts texts;
    texts[kRecordCycles] = Count(record.cases, grouping) + (record.open > 0 ? ", pi\xC3\xB9 1 in corso" : "");
    texts[kRecordPositive] =
        Count(record.positive, grouping) + " (" +
        ItalianPercent(PartsPerMillionOf(record.positive, record.cases), kPercentDecimals) + ")";
    texts[kRecordNegative] = Count(record.negative, grouping);
    texts[kRecordLongestRun] = Count(record.longestNegativeRun, grouping);
    texts[kRecordCurrentRun] = Count(record.currentNegativeRun, grouping);
    texts[kRecordSpent] = Money(money.spent, grouping);
    texts[kRecordGross] = Money(money.gross, grouping);
    texts[kRecordTax] = Money(money.tax, grouping);
    texts[kRecordNet] = Money(money.net, grouping);
    texts[kRecordBalance] = Money(money.balance, grouping);
    texts[kRecordReturn] = ItalianPercent(money.ReturnPpm(), kPercentDecimals);
    texts[kRecordWithoutNumbers] = Count(result.sequence.drawsWithoutNumbers, grouping);
    return texts;
}

MethodChanceTexts ChanceTexts(const MethodResult& result, Grouping grouping) {
    const MethodChance& chance = result.chance;
    const CaseRecord& record = result.record;
    MethodChanceTexts texts;
    texts[kChanceDrawPays] = Percent(chance.drawPays, kChanceDecimals);
    // A chance of zero has no "1 su" form, and the test keeps the division away from it; 0.0025
    // gives 1 su 400.
    if (chance.drawPays > 0.0)
        texts[kChanceDrawPays] += " (1 su " + Count(std::llround(1.0 / chance.drawPays), grouping) + ")";
    texts[kChanceCyclePositive] = Percent(chance.casePositive, kPercentDecimals + 1);
    texts[kChanceReturn] = Percent(chance.expectedReturn, kPercentDecimals);
    // With no closed ciclo there is nothing to take shares of, so this row says so and the three
    // texts above still go out.
    if (record.cases == 0) {
        texts[kChanceInterval] = "nessun ciclo chiuso";
        return texts;
    }
    const CountInterval& interval = chance.positiveCases;
    const auto share = [&](std::int32_t count) {
        return ItalianPercent(PartsPerMillionOf(count, record.cases), kPercentDecimals);
    };
    // Both ends count as inside: with an interval from 3 to 9, 9 positives fall within it and 10
    // do not.
    const bool inside = record.positive >= interval.low && record.positive <= interval.high;
    const bool one = record.positive == 1;
    const std::string verdict = inside
                                    ? (one ? "che rientra nell'intervallo" : "che rientrano nell'intervallo")
                                    : (one ? "che ne resta fuori" : "che ne restano fuori");
    texts[kChanceInterval] = "da " + Count(interval.low, grouping) + " a " + Count(interval.high, grouping) +
                             " su " + CountOf(record.cases, "ciclo", "cicli") + " (da " +
                             share(interval.low) + " a " + share(interval.high) + "): il metodo ha " +
                             CountOf(record.positive, "positivo", "positivi") + ", " + verdict + ".";
    return texts;
}

// Open is tested first, since a ciclo still running without a win would otherwise be called
// negative.
std::string CycleOutcome(const MethodCase& played) {
    if (played.open) return "in corso";
    if (played.winningColpo > 0) return "positivo al colpo " + std::to_string(played.winningColpo);
    return "negativo";
}

std::string MethodCsv(const std::vector<CaptionedValue>& settings, const MethodResult& result,
                      const DrawArchive& archive) {
    std::string csv(kCsvByteOrderMark);
    for (const auto& [caption, value] : settings) AppendCsvRow(csv, Row{caption, value});
    csv += kCsvLineEnd;
    const MethodRecordTexts record = RecordTexts(result, Grouping::None);
    for (std::size_t row = 0; row < record.size(); ++row)
        AppendCsvRow(csv, Row{kRecordCaptions[row], record[row]});
    csv += kCsvLineEnd;
    const MethodChanceTexts chance = ChanceTexts(result, Grouping::None);
    for (std::size_t row = 0; row < chance.size(); ++row)
        AppendCsvRow(csv, Row{kChanceCaptions[row], chance[row]});
    csv += kCsvLineEnd;

    AppendCsvRow(csv, kCycleColumns);
    const CaseSequence& sequence = result.sequence;
    // Runs on across the cicli and is not reset, because their draws lie one after another in a
    // single list. With cicli of 3 and 2 colpi, the first sums draws 0 to 2 and the second draws 3
    // and 4.
    std::size_t colpo = 0;
    for (std::size_t index = 0; index < sequence.cases.size(); ++index) {
        const MethodCase& played = sequence.cases[index];
        Cents gross = 0;
        Cents tax = 0;
        for (std::int32_t step = 0; step < played.colpi; ++step, ++colpo) {
            gross += sequence.draws[colpo].gross;
            tax += sequence.draws[colpo].tax;
        }
        // Row only views its texts. The strings made here live until the call ends, so the row
        // must stay inside the call and not be kept in a variable.
        AppendCsvRow(csv, Row{std::to_string(index + 1), DrawDateText(archive[played.firstDraw].Date()),
                              DrawDateText(archive[played.LastDraw()].Date()), std::to_string(played.colpi),
                              NumbersText(played.picked), CycleOutcome(played),
                              ItalianMoney(gross, Grouping::None), ItalianMoney(tax, Grouping::None),
                              ItalianMoney(result.money.saldo[index].balance, Grouping::None)});
    }
    return csv;
}
