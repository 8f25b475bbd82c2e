#include "reports/balance_chart.h"

#include "browse/draw_cursor.h"

#include <algorithm>

namespace {

constexpr std::string_view kTotalCode = "TT";

std::string NumbersOf(const BetEntries& bet) {
    std::string text;
    for (const std::int32_t number : bet) {
        if (number >= 1) text += std::to_string(number) + '.';
    }
    return text;
}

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
    std::int32_t cachedYear = 0;
    std::int32_t cachedFirst = 0;
    const ShownDraw shown = DescribeDraw(archive, drawCount, currentDraw, cachedYear, cachedFirst);
    const auto date = ReadDrawDate(shown.date);
    return "dal concorso " + std::to_string(shown.drawOfYear) + " del " + std::to_string(shown.year) + " (" +
           (date ? ItalianDate(*date) : shown.date) + ")";
}

// A date that does not read keeps the line going forward from the one before it.
void AddPoints(BalanceChart& chart, const BetEvaluation& evaluation, CalendarDate fallback) {
    chart.points.reserve(evaluation.draws.size());
    for (const DrawOutcome& draw : evaluation.draws) {
        const CalendarDate date = ReadDrawDate(draw.Date()).value_or(fallback);
        fallback = date;
        chart.points.push_back({draw.index, date, draw.balance, draw.best, draw.wins});
        chart.wins += draw.wins ? 1 : 0;
    }
    const auto [low, high] =
        std::minmax_element(chart.points.begin(), chart.points.end(),
                            [](const ChartPoint& a, const ChartPoint& b) { return a.balance < b.balance; });
    chart.minBalance = low->balance;
    chart.maxBalance = high->balance;
    chart.finalBalance = chart.points.back().balance;
    chart.spent = kStake * static_cast<double>(chart.points.size());
    chart.won = chart.finalBalance + chart.spent;
}

}  // namespace

WheelSet WheelsOfText(std::string_view wheelsText) {
    WheelSet wheels = 0;
    while (!wheelsText.empty()) {
        const std::size_t stop = std::min(wheelsText.find('.'), wheelsText.size());
        const std::string_view code = wheelsText.substr(0, stop);
        if (code == kTotalCode) return kAllWheels;
        for (int wheel = 0; wheel < kWheelCount; ++wheel) {
            if (kWheelCodes[static_cast<std::size_t>(wheel)] == code)
                wheels |= static_cast<WheelSet>(1U << wheel);
        }
        wheelsText.remove_prefix(std::min(stop + 1, wheelsText.size()));
    }
    return wheels;
}

int NumbersInText(std::string_view numbersText) {
    int count = 0;
    for (std::size_t stop = numbersText.find('.'); stop != std::string_view::npos && stop != 0;
         stop = numbersText.find('.')) {
        ++count;
        numbersText.remove_prefix(stop + 1);
    }
    return count;
}

BalanceChart BuildBalanceChart(const DrawArchive& archive, int currentDraw, int drawCount,
                               const std::string& numbersText, std::string_view wheelsText,
                               const ChartSettings& settings) {
    BalanceChart chart;
    BetEntries bet{};
    ParseNumberList(bet, numbersText);
    const WheelSet wheels = settings.playedWheelsOnly ? WheelsOfText(wheelsText) : kAllWheels;
    const std::int64_t lastPlayed =
        settings.draws > 0 ? std::min<std::int64_t>(drawCount, std::int64_t{currentDraw} + settings.draws)
                           : drawCount;
    const BetEvaluation evaluation =
        EvaluateDraws(archive, currentDraw, static_cast<int>(lastPlayed), bet, wheels);

    if (evaluation.numbersInBet == 0) {
        chart.nothingToDraw = "La giocata non ha numeri: non c'\u00e8 nulla da disegnare.";
        return chart;
    }
    if (evaluation.draws.empty()) {
        chart.nothingToDraw = "Nessuna estrazione segue quella mostrata: non c'\u00e8 nulla da disegnare.";
        return chart;
    }

    const DrawRecord& shown = archive[std::clamp(currentDraw, 0, archive.SlotCount() - 1)];
    AddPoints(chart, evaluation, ReadDrawDate(shown.Date()).value_or(CalendarDate{shown.year, 1, 1}));

    const auto played = static_cast<std::int64_t>(chart.points.size());
    chart.title = numbersText + ' ' + StartText(archive, currentDraw, drawCount) + ": " + DrawsText(played) +
                  ", saldo finale " + ItalianAmount(chart.finalBalance);
    chart.summary = {
        "Estrazioni giocate: " + GroupedCount(played) + " (vincenti: " + GroupedCount(chart.wins) + ")",
        "Spesa: " + ItalianAmount(chart.spent) + "   Vinto: " + ItalianAmount(chart.won) +
            "   Saldo finale: " + ItalianAmount(chart.finalBalance),
        "Ruote: " + WheelsNamed(wheels),
    };
    if (NumbersInText(numbersText) > kBetEntries) {
        chart.summary.push_back("Numeri valutati (i primi dieci): " + NumbersOf(bet));
    }
    return chart;
}
