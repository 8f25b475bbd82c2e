#pragma once

#include "archive/draw_record.h"
#include "archive/wheel.h"
#include "stats/wheel_draws.h"

#include <array>
#include <cstdint>
#include <vector>

// The figures of one wheel that the methods pick by, moved on one draw at a time as the cases are
// played, so that a whole backtest reads every draw once. Ritardo is the statistics window's: the
// wheel's draws since the number's last appearance, or all of them when it never came out.
class WheelTracker {
public:
    // `window` is how many of the wheel's latest draws the frequencies count (at least 1).
    WheelTracker(Wheel wheel, int window);

    // Takes in the next draw; draws come in order, each once.
    void Advance(const DrawRecord& record);

    std::int32_t WheelDraws() const { return m_wheelDraws; }
    std::int32_t Delay(int number) const {
        return m_wheelDraws - m_lastOrdinal[static_cast<std::size_t>(number - kLowestNumber)];
    }
    // How often the number came out in the wheel's last `window` draws.
    std::int32_t WindowFrequency(int number) const {
        return m_windowCount[static_cast<std::size_t>(number - kLowestNumber)];
    }

private:
    struct WheelRow {
        std::array<std::int32_t, kNumbersPerWheel> numbers{};
        std::int32_t count = 0;
    };

    std::size_t m_wheel;
    std::size_t m_window;
    std::int32_t m_wheelDraws = 0;
    std::array<std::int32_t, kHighestNumber> m_lastOrdinal{};  // 0: not out yet
    std::array<std::int32_t, kHighestNumber> m_windowCount{};
    std::vector<WheelRow> m_recent;  // the wheel's last draws, the oldest overwritten first
};
