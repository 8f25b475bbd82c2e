#include "updater/core/draw_grouping.h"

#include "updater/core/update_texts.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kNoDraw = -1;

// A line that could not join the draw of its date while reading, with the draw read before it.
struct PendingLine {
    const OfficialLine* line;
    int previousDraw;
};

class DrawBuilder {
public:
    explicit DrawBuilder(GroupedDraws& result) : m_result(result) {}

    int Count() const { return static_cast<int>(m_dates.size()); }
    std::int32_t DateOf(int draw) const { return m_dates[static_cast<std::size_t>(draw)]; }
    bool Has(int draw, Wheel wheel) const {
        return (m_wheels[static_cast<std::size_t>(draw)] & Bit(wheel)) != 0;
    }

    void Reserve(std::size_t draws) {
        m_result.draws.reserve(draws);
        m_dates.reserve(draws);
        m_wheels.reserve(draws);
    }

    void Begin(const OfficialLine& bari) {
        DrawRecord& record = m_result.draws.emplace_back();
        record.index = Count() + 1;
        record.year = bari.date / 10000;
        record.SetDate(HistoryDateText(bari.date));
        m_dates.push_back(bari.date);
        m_wheels.push_back(0);
        Put(Count() - 1, bari);
    }

    void Put(int draw, const OfficialLine& line) {
        const auto at = static_cast<std::size_t>(draw);
        auto& row = m_result.draws[at].numbers[static_cast<std::size_t>(line.wheel)];
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = line.numbers[i];
        m_wheels[at] = static_cast<std::uint16_t>(m_wheels[at] | Bit(line.wheel));
    }

private:
    static std::uint16_t Bit(Wheel wheel) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(wheel));
    }

    GroupedDraws& m_result;
    std::vector<std::int32_t> m_dates;
    std::vector<std::uint16_t> m_wheels;
};

}  // namespace

GroupedDraws GroupIntoDraws(std::span<const OfficialLine> lines) {
    GroupedDraws result;
    DrawBuilder builder(result);
    std::vector<PendingLine> pending;
    builder.Reserve(static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [](const OfficialLine& line) { return line.wheel == Wheel::BARI; })));

    int current = kNoDraw;
    for (const OfficialLine& line : lines) {
        if (line.wheel == Wheel::BARI) {
            builder.Begin(line);
            current = builder.Count() - 1;
        } else if (current != kNoDraw && line.date == builder.DateOf(current)) {
            if (builder.Has(current, line.wheel)) {
                result.error = update_texts::WheelTwice(line.lineNumber, line.wheel, line.date);
                return result;
            }
            builder.Put(current, line);
        } else {
            pending.push_back({&line, current});
        }
    }
    if (builder.Count() == 0) {
        result.error = update_texts::NoDraws();
        return result;
    }

    // Only now is it known which wheels each draw lacks.
    for (const auto& [line, previous] : pending) {
        const int next = previous + 1 < builder.Count() ? previous + 1 : kNoDraw;
        if (next != kNoDraw && builder.DateOf(next) == line->date) {
            // A line of the draw's own date that comes before its Bari line.
            if (builder.Has(next, line->wheel)) {
                result.error = update_texts::WheelTwice(line->lineNumber, line->wheel, line->date);
                return result;
            }
            builder.Put(next, *line);
        } else if (previous != kNoDraw && !builder.Has(previous, line->wheel)) {
            builder.Put(previous, *line);
            ++result.attachedLines;
        } else if (next != kNoDraw && !builder.Has(next, line->wheel)) {
            builder.Put(next, *line);
            ++result.attachedLines;
        } else {
            result.error = update_texts::StrayLineRefused(line->lineNumber, line->wheel, line->date);
            return result;
        }
    }
    return result;
}
