/*
 * Keeps running counts for one wheel in a ring of its latest m_window rows: each draw first takes
 * back the counts of the row it overwrites, then adds its own.
 */
#include "methods/wheel_tracker.h"

#include <algorithm>

WheelTracker::WheelTracker(Wheel wheel, int window)
    : m_wheel(static_cast<std::size_t>(WheelPosition(wheel))),
      m_window(static_cast<std::size_t>(std::max(window, 1))) {
    m_recent.resize(m_window);
}

void WheelTracker::Advance(const DrawRecord& record) {
    const auto& row = record.numbers[m_wheel];
    if (!WheelHasNumbers(row)) return;
    // With a window of 3, the fourth draw finds m_wheelDraws at 3 and takes slot 0, over the
    // first.
    WheelRow& slot = m_recent[static_cast<std::size_t>(m_wheelDraws) % m_window];
    // The slot holds the draw that now leaves the window (an empty row while it fills up).
    for (std::int32_t i = 0; i < slot.count; ++i) {
        --m_windowCount[static_cast<std::size_t>(slot.numbers[static_cast<std::size_t>(i)] - kLowestNumber)];
    }
    // Raised before the ordinals are stored, so the first draw is 1 and 0 keeps meaning not out
    // yet.
    ++m_wheelDraws;
    slot.count = DistinctNumbers(row, slot.numbers);
    for (std::int32_t i = 0; i < slot.count; ++i) {
        const auto at = static_cast<std::size_t>(slot.numbers[static_cast<std::size_t>(i)] - kLowestNumber);
        ++m_windowCount[at];
        m_lastOrdinal[at] = m_wheelDraws;
    }
}
