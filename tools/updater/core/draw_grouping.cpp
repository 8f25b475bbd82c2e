/*
 * Builds numbered draws from the lines of an official text in two passes. The first reads the
 * lines in order, begins a draw at each Bari line and adds the lines that share its date; what
 * does not fit is set aside with the draw read before it. The second places those lines once the
 * draws are complete. DrawBuilder fills the result and keeps each draw's date and wheels, by which
 * both passes decide.
 */
#include "updater/core/draw_grouping.h"

#include "updater/core/update_texts.h"

#include <cstdint>

namespace {

constexpr int kNoDraw = -1;

// A line that could not join the draw of its date while reading, with the draw read before it.
struct PendingLine {
    OfficialLine line;
    // A position from 0, or kNoDraw when the line came before the first Bari line.
    int previousDraw;
};

// The dates and wheel masks run parallel to the result's draws, so Begin must extend all three
// together. The builder refers to the result and must not outlive it.
class DrawBuilder {
public:
    DrawBuilder(GroupedDraws& result, std::size_t expectedDraws) : m_result(result) {
        m_result.draws.reserve(expectedDraws);
        m_dates.reserve(expectedDraws);
        m_wheels.reserve(expectedDraws);
    }

    int Count() const { return static_cast<int>(m_dates.size()); }
    std::int32_t DateOf(int draw) const { return m_dates[static_cast<std::size_t>(draw)]; }
    bool Has(int draw, Wheel wheel) const {
        return (m_wheels[static_cast<std::size_t>(draw)] & Bit(wheel)) != 0;
    }

    void Begin(const OfficialLine& bari) {
        DrawRecord& record = m_result.draws.emplace_back();
        // Count() still excludes the new draw here, so the first gets index 1; after the date is
        // pushed, its position is Count() - 1.
        record.index = Count() + 1;
        record.year = bari.date / 10000;
        record.SetDate(HistoryDateText(bari.date));
        m_dates.push_back(bari.date);
        m_wheels.push_back(0);
        Put(Count() - 1, bari);
    }

    // Overwrites the wheel's row without asking, so a caller must test Has first unless the draw
    // is new.
    void Put(int draw, const OfficialLine& line) {
        const auto at = static_cast<std::size_t>(draw);
        auto& row = m_result.draws[at].numbers[static_cast<std::size_t>(line.wheel)];
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = line.numbers[i];
        m_wheels[at] = static_cast<std::uint16_t>(m_wheels[at] | Bit(line.wheel));
    }

private:
    static std::uint16_t Bit(Wheel wheel) {
        // One bit a wheel: value 3 gives 8. The mask has 16 bits, so wheel values must stay below
        // 16.
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(wheel));
    }

    GroupedDraws& m_result;
    std::vector<std::int32_t> m_dates;
    std::vector<std::uint16_t> m_wheels;
};

}  // namespace

GroupedDraws GroupIntoDraws(OfficialLineReader& reader, std::size_t expectedDraws) {
    GroupedDraws result;
    DrawBuilder builder(result, expectedDraws);
    std::vector<PendingLine> pending;

    int current = kNoDraw;
    OfficialLine line;
    while (reader.Next(line)) {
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
            pending.push_back({line, current});
        }
    }
    if (!reader.error().empty()) {
        result.error = reader.error();
        return result;
    }
    if (builder.Count() == 0) {
        result.error = update_texts::NoDraws();
        return result;
    }

    // Only now is it known which wheels each draw lacks.
    for (const auto& [strayLine, previous] : pending) {
        const OfficialLine* const stray = &strayLine;
        // For a line before the first draw, previous is -1 and next becomes 0, the first draw.
        const int next = previous + 1 < builder.Count() ? previous + 1 : kNoDraw;
        if (next != kNoDraw && builder.DateOf(next) == stray->date) {
            // A line of the draw's own date that comes before its Bari line.
            if (builder.Has(next, stray->wheel)) {
                result.error = update_texts::WheelTwice(stray->lineNumber, stray->wheel, stray->date);
                return result;
            }
            builder.Put(next, *stray);
        } else if (previous != kNoDraw && !builder.Has(previous, stray->wheel)) {
            // Lines are placed in reading order, so of two strays with the same wheel between the
            // same draws, the first can fill the earlier draw and the second the later one.
            builder.Put(previous, *stray);
            ++result.attachedLines;
        } else if (next != kNoDraw && !builder.Has(next, stray->wheel)) {
            builder.Put(next, *stray);
            ++result.attachedLines;
        } else {
            result.error = update_texts::StrayLineRefused(stray->lineNumber, stray->wheel, stray->date);
            return result;
        }
    }
    return result;
}
