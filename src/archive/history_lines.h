#pragma once

#include "archive/draw_archive.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The history reader's state from line to line, and the storing of each line in its draw.
//
// The field texts are never cleared between lines: a field that a line leaves empty or leaves out
// keeps the text of an earlier line. A number text is kept as its value only, since a field that
// has characters replaces the whole text. The date keeps its bytes past the end of the text,
// because the year of a short date is read from there.
class HistoryLines {
public:
    explicit HistoryLines(DrawArchive& archive) : m_archive(archive) {}

    // Reads a line of the official layout at `line` and answers how many bytes it took, up to and
    // including its line feed; answers 0, reading nothing, when the line has any other shape.
    std::size_t ReadOfficialLine(const char* line, const char* end);

    // Reads the text of any line: no line feed, no zero byte, not empty, at most 199 characters.
    void ReadLine(std::string_view text);

    // The index of the last draw stored, at least 1.
    int Result() const { return m_result; }
    // The slots that the lines have used, slot 0 included.
    int UsedSlots() const { return m_drawCounter + 1; }

    static constexpr std::size_t kCodeCapacity = 2;

private:
    using DateBytes = std::array<char, kDateCapacity + 1>;

    void AssignDate(std::string_view field);
    void StoreLine();

    DrawArchive& m_archive;
    DateBytes m_date{};
    std::size_t m_dateLength = 0;
    std::int32_t m_year = 0;
    std::array<char, kCodeCapacity + 1> m_code{};
    std::array<std::int32_t, kNumbersPerWheel> m_numbers{};
    int m_drawCounter = 0;
    int m_result = 1;
    Wheel m_wheel = Wheel::BARI;
    // The record of the current draw, and whether it already holds the current date and year.
    DrawRecord* m_slot = nullptr;
    bool m_slotDateCurrent = false;
};
