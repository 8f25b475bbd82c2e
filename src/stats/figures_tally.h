#pragma once

#include "stats/wheel_statistics.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The steps the one pass takes for every figure it keeps. While the pass runs, `delay` holds the
// ordinal of the last appearance among the wheel's draws (0: none yet); FinishFigures turns it into
// the delay, and into the draw's index through the wheel's list of draws, once the count of the
// wheel's draws is known. The pass itself stores as little as it can.

inline void Appear(Figures& figures, std::int32_t ordinal) {
    figures.longestDelay = std::max(figures.longestDelay, ordinal - figures.delay - 1);
    figures.delay = ordinal;
    ++figures.frequency;
}

// On Tutte a draw counts once however many city wheels it came out on; each wheel is an appearance.
inline void AppearOnTutte(Figures& figures, std::int32_t ordinal) {
    ++figures.appearances;
    if (figures.delay != ordinal) Appear(figures, ordinal);
}

inline void FinishFigures(Figures& figures, std::int32_t wheelDraws,
                          const std::vector<std::int32_t>& drawOfOrdinal) {
    figures.lastDraw = figures.delay > 0 ? drawOfOrdinal[static_cast<std::size_t>(figures.delay - 1)] : 0;
    figures.delay = wheelDraws - figures.delay;
    figures.longestDelay = std::max(figures.longestDelay, figures.delay);
}

// Tutte's draws as the pass meets the wheels of each draw: a draw is one of Tutte's from the first
// city wheel with numbers in it.
class TutteDraws {
public:
    // True when `wheel` is a city wheel, and then `Ordinal()` is that draw's among Tutte's.
    bool Meet(int wheel, int drawIndex) {
        if (wheel >= kCityWheelCount) return false;
        if (drawIndex != m_lastDraw) {
            m_lastDraw = drawIndex;
            m_drawOfOrdinal.push_back(drawIndex);
        }
        return true;
    }
    std::int32_t Ordinal() const { return static_cast<std::int32_t>(m_drawOfOrdinal.size()); }
    const std::vector<std::int32_t>& DrawOfOrdinal() const { return m_drawOfOrdinal; }

private:
    int m_lastDraw = 0;
    std::vector<std::int32_t> m_drawOfOrdinal;
};
