/*
 * Builds the data of a balance chart: points on a time axis, totals, a title and summary lines.
 * The bet is evaluated over the draws after the one shown, and the outcomes are then split into
 * dated points and totals that cover every draw. If there are no numbers, no draws or no readable
 * dates, the chart comes back with only `nothingToDraw` explaining why, or with totals but no
 * title or summary in the last case.
 */
#include "reports/balance_chart.h"

#include "bets/bet_numbers.h"
#include "bets/bet_texts.h"
#include "browse/draw_cursor.h"

#include <algorithm>

namespace {

// The distinct numbers of the bet that the evaluation takes, ascending.
std::vector<int> NumbersEvaluated(const BetEntries& bet) {
    std::vector<int> numbers;
    for (const std::int32_t number : bet) {
        if (number >= kLowestNumber && number <= kHighestNumber) numbers.push_back(number);
    }
    // std::unique removes only equal neighbours, so the sort has to come first: 7, 3, 7 becomes 3,
    // 7.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::string NumbersText(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += std::to_string(number) + '.';
    return text;
}

std::string Money(double amount) { return ItalianMoney(BalanceCents(amount)); }

std::string WheelsNamed(WheelSet wheels) {
    if (wheels == kAllWheels) return "tutte";
    std::string text;
    for (int wheel = 0; wheel < kWheelCount; ++wheel) {
        if (((wheels >> wheel) & 1U) == 0) continue;
        if (!text.empty()) text += ' ';
        text += kWheelCodes[static_cast<std::size_t>(wheel)];
    }
    return text.empty() ? "nessuna" : text;
}

std::string DrawsText(std::int64_t count) {
    return GroupedCount(count) + (count == 1 ? " estrazione" : " estrazioni");
}

// "dal concorso 50 del 2019 (25/04/2019)": the draw shown, as the main window names it.
std::string StartText(const DrawArchive& archive, int currentDraw, int drawCount) {
    // Local to each call, so whatever DescribeDraw keeps in them is not carried over to another
    // archive.
    std::int32_t cachedYear = 0;
    std::int32_t cachedFirst = 0;
    const ShownDraw shown = DescribeDraw(archive, drawCount, currentDraw, cachedYear, cachedFirst);
    // The slot is checked before the archive is indexed; without one the date stays empty and the
    // text ends in "()".
    const std::string date = archive.HasSlot(currentDraw) ? DrawDateText(archive[currentDraw].Date()) : "";
    return "dal concorso " + std::to_string(shown.drawOfYear) + " del " + std::to_string(shown.year) + " (" +
           date + ")";
}

// A draw whose date does not read has no place on a time axis: it stays out and is counted. The
// figures of money are those of every draw played, as the report has them.
void AddPoints(BalanceChart& chart, const BetEvaluation& evaluation) {
    // Needs at least one draw, because back() is called below; BuildBalanceChart returns earlier
    // when there are none.
    chart.points.reserve(evaluation.draws.size());
    for (const DrawOutcome& draw : evaluation.draws) {
        // Counted before the date is read, so a win on an undated draw still shows in the totals.
        chart.wins += draw.wins ? 1 : 0;
        const auto date = ReadDrawDate(draw.Date());
        if (!date) {
            ++chart.undated;
            continue;
        }
        chart.points.push_back({draw.index, *date, draw.balance, draw.best, draw.wins});
    }
    chart.finalBalance = evaluation.draws.back().balance;
    chart.spent = kStake * static_cast<double>(evaluation.draws.size());
    // The balance is net of stakes, so adding the spending back gives the winnings: a balance of
    // -4 after spending 10 means 6 won.
    chart.won = chart.finalBalance + chart.spent;
    // With no points, minmax_element would return the end iterator, which must not be
    // dereferenced.
    if (chart.points.empty()) return;
    const auto [low, high] =
        std::minmax_element(chart.points.begin(), chart.points.end(),
                            [](const ChartPoint& a, const ChartPoint& b) { return a.balance < b.balance; });
    // The range covers the plotted points only, so finalBalance can lie outside it when the last
    // draws are undated.
    chart.minBalance = low->balance;
    chart.maxBalance = high->balance;
}

}  // namespace

WheelSet WheelsOfText(std::string_view wheelsText) {
    constexpr WheelCodeSet kTotal = WheelCodeSet(1U << kWheelCount);  // "TT", after the eleven wheels
    const WheelCodeSet codes = WheelCodesOf(wheelsText);
    // The total code overrides any single wheels named beside it. Text that names no wheel gives
    // an empty set, not all of them.
    return (codes & kTotal) != 0 ? kAllWheels : static_cast<WheelSet>(codes & kAllWheels);
}

BalanceChart BuildBalanceChart(const DrawArchive& archive, int currentDraw, int drawCount,
                               const std::string& numbersText, std::string_view wheelsText,
                               const ChartSettings& settings) {
    BalanceChart chart;
    BetEntries bet{};
    ParseNumberList(bet, numbersText);
    const WheelSet wheels = settings.playedWheelsOnly ? WheelsOfText(wheelsText) : kAllWheels;
    // Zero or fewer draws means up to the end. The sum is made in 64 bits so that a large setting
    // cannot overflow, and the minimum brings it back within int: from draw 100 with 50 draws and
    // a drawCount of 120, the last is 120.
    const std::int64_t lastPlayed =
        settings.draws > 0 ? std::min<std::int64_t>(drawCount, std::int64_t{currentDraw} + settings.draws)
                           : drawCount;
    const BetEvaluation evaluation =
        EvaluateDraws(archive, currentDraw, static_cast<int>(lastPlayed), bet, wheels);

    if (evaluation.numbersInBet == 0) {
        chart.nothingToDraw = "La giocata non ha numeri: non c'\u00e8 nulla da disegnare.";
        return chart;
    }
    // Has to be ruled out before AddPoints, which reads the last outcome.
    if (evaluation.draws.empty()) {
        chart.nothingToDraw = "Nessuna estrazione segue quella mostrata: non c'\u00e8 nulla da disegnare.";
        return chart;
    }

    AddPoints(chart, evaluation);
    if (chart.points.empty()) {
        chart.nothingToDraw =
            "Nessuna estrazione giocata ha una data valida: non c'\u00e8 nulla da disegnare.";
        return chart;
    }

    // Counts undated draws too, so it can exceed the number of points; the summary line further
    // down accounts for the difference.
    const auto played = static_cast<std::int64_t>(evaluation.draws.size());
    chart.title = numbersText + ' ' + StartText(archive, currentDraw, drawCount) + ": " + DrawsText(played) +
                  ", saldo finale " + Money(chart.finalBalance);
    chart.summary = {
        "Estrazioni giocate: " + GroupedCount(played) + " (vincenti: " + GroupedCount(chart.wins) + ")",
        "Spesa: " + Money(chart.spent) + "   Vinto: " + Money(chart.won) +
            "   Saldo finale: " + Money(chart.finalBalance),
        "Ruote: " + WheelsNamed(wheels),
    };
    if (chart.undated > 0) {
        chart.summary.push_back("Fuori dal grafico, senza una data valida: " + DrawsText(chart.undated));
    }
    const std::vector<int> evaluated = NumbersEvaluated(bet);
    // The title shows the text as typed, which may hold more numbers than were evaluated. With
    // twelve read and ten evaluated, this line tells which ten the figures rest on.
    if (ReadBetNumbers(numbersText).numbers.size() > evaluated.size()) {
        chart.summary.push_back("Numeri valutati (i primi dieci): " + NumbersText(evaluated));
    }
    return chart;
}
