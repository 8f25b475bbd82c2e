#pragma once

#include "archive/wheel.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One line of the operator's archive: "YYYY/MM/DD", TAB, wheel code, TAB, five numbers separated by
// TABs. The codes are the operator's: Roma is "RM", the Nazionale wheel "RN".
struct OfficialLine {
    std::int32_t lineNumber = 0;  // counted from 1
    std::int32_t date = 0;        // YYYYMMDD, so dates compare as integers
    Wheel wheel = Wheel::BARI;
    std::array<std::uint8_t, kNumbersPerWheel> numbers{};
};

// Reads the lines one at a time, checking each: a real date, a known wheel code, five distinct
// numbers from 1 to 90, dates never going backwards. Line ends may be LF or CR LF; blank lines may
// only close the text.
class OfficialLineReader {
public:
    explicit OfficialLineReader(std::string_view text);

    // False at the end of the text or at the first fault, which error() then tells.
    bool Next(OfficialLine& line);
    const std::string& error() const { return m_error; }
    int LinesRead() const { return m_lineNumber; }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
    int m_lineNumber = 0;
    std::int32_t m_previousDate = 0;
    std::string_view m_previousDateText;
    std::string m_error;
};

struct OfficialText {
    std::vector<OfficialLine> lines;
    std::string error;  // the first fault found, in Italian with its line number; empty when none

    bool ok() const { return error.empty(); }
};

// Every line at once, as OfficialLineReader reads them.
OfficialText ParseOfficialText(std::string_view text);

// True when the text's first line starts with an official date ("YYYY/MM/DD" and a TAB).
bool LooksLikeOfficialText(std::string_view text);

// "YYYY/MM/DD" and "DD/MM/YYYY" of a YYYYMMDD date.
std::string OfficialDateText(std::int32_t date);
std::string HistoryDateText(std::int32_t date);
