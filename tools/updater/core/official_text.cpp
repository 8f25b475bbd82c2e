#include "updater/core/official_text.h"

#include "archive/draw_date.h"
#include "updater/core/update_texts.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kFieldCount = 2 + kNumbersPerWheel;
constexpr std::size_t kDateLength = 10;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The operator's codes; Roma and the Nazionale wheel differ from the codes of the history.
constexpr std::array<std::pair<std::string_view, Wheel>, kWheelCount> kOfficialCodes = {{
    {"BA", Wheel::BARI},
    {"CA", Wheel::CAGLIARI},
    {"FI", Wheel::FIRENZE},
    {"GE", Wheel::GENOVA},
    {"MI", Wheel::MILANO},
    {"NA", Wheel::NAPOLI},
    {"PA", Wheel::PALERMO},
    {"RM", Wheel::ROMA},
    {"TO", Wheel::TORINO},
    {"VE", Wheel::VENEZIA},
    {"RN", Wheel::NAZIONALE},
}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitsValue(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// "YYYY/MM/DD" of a real calendar day as YYYYMMDD, or 0: the official archive writes the year
// first, and a history's "DD/MM/YYYY" there is a fault of the file.
std::int32_t ParseDate(std::string_view field) {
    if (field.size() != kDateLength || field[4] != '/') return 0;
    const auto date = ReadDrawDate(field);
    return date ? date->year * 10000 + date->month * 100 + date->day : 0;
}

bool ParseWheel(std::string_view field, Wheel& wheel) {
    if (field.size() != 2) return false;
    for (const auto& [code, named] : kOfficialCodes) {
        if (field[0] == code[0] && field[1] == code[1]) {
            wheel = named;
            return true;
        }
    }
    return false;
}

// One or two digits with a value from 1 to 90, or 0.
int ParseNumber(std::string_view field) {
    if (field.empty() || field.size() > 2 || !std::all_of(field.begin(), field.end(), IsDigit)) return 0;
    const int value = DigitsValue(field);
    return value <= kHighestNumber ? value : 0;
}

// Checks one line (without its line end) and fills `parsed`; returns the fault or an empty text.
std::string ParseLine(std::string_view line, int lineNumber, OfficialLine& parsed) {
    std::array<std::string_view, kFieldCount> fields;
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        if (count == fields.size()) return update_texts::LineLayout(lineNumber);
        fields[count++] =
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (count != fields.size()) return update_texts::LineLayout(lineNumber);

    parsed.lineNumber = lineNumber;
    parsed.date = ParseDate(fields[0]);
    if (parsed.date == 0) return update_texts::BadDate(lineNumber, fields[0]);
    if (!ParseWheel(fields[1], parsed.wheel)) return update_texts::UnknownWheel(lineNumber, fields[1]);
    for (std::size_t i = 0; i < parsed.numbers.size(); ++i) {
        const int number = ParseNumber(fields[2 + i]);
        if (number == 0) return update_texts::BadNumber(lineNumber, fields[2 + i]);
        const auto seen = parsed.numbers.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::find(parsed.numbers.begin(), seen, number) != seen) {
            return update_texts::RepeatedNumber(lineNumber, number);
        }
        parsed.numbers[i] = static_cast<std::uint8_t>(number);
    }
    return {};
}

// A line exactly as the operator writes it, under the same date text as the line before (so that
// date is already checked): code, then five numbers of one or two digits without leading zero, one
// TAB between fields, a line feed or the end of the text. Gives the bytes taken, line feed included,
// or 0 for anything else, which goes the long way through ParseLine, the one that names faults.
std::size_t ReadCanonicalLine(std::string_view rest, std::string_view previousDateText,
                              std::int32_t previousDate, OfficialLine& parsed) {
    constexpr std::size_t kShortest =
        kDateLength + 4 + kNumbersPerWheel * 2;  // "D\tCC" then "\tN" five times
    if (rest.size() < kShortest || previousDateText.size() != kDateLength ||
        std::memcmp(rest.data(), previousDateText.data(), kDateLength) != 0 || rest[kDateLength] != '\t' ||
        rest[kDateLength + 3] != '\t' || !ParseWheel(rest.substr(kDateLength + 1, 2), parsed.wheel)) {
        return 0;
    }
    std::uint64_t seen[2] = {0, 0};
    std::size_t at = kDateLength + 4;
    for (std::size_t i = 0; i < parsed.numbers.size(); ++i) {
        if (at >= rest.size() || rest[at] < '1' || rest[at] > '9') return 0;
        int value = rest[at++] - '0';
        if (at < rest.size() && IsDigit(rest[at])) value = value * 10 + (rest[at++] - '0');
        if (value > kHighestNumber) return 0;
        std::uint64_t& word = seen[value / 64];
        const std::uint64_t bit = std::uint64_t{1} << (value % 64);
        if ((word & bit) != 0) return 0;
        word |= bit;
        parsed.numbers[i] = static_cast<std::uint8_t>(value);
        const bool last = i + 1 == parsed.numbers.size();
        if (at == rest.size()) {
            if (!last) return 0;
        } else if (rest[at++] != (last ? '\n' : '\t')) {
            return 0;
        }
    }
    parsed.date = previousDate;
    return at;
}

bool OnlyBlanksFrom(std::string_view text, std::size_t at) {
    return text.find_first_not_of(" \t\r\n", at) == std::string_view::npos;
}

std::string TwoDigits(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string FourDigits(int value) { return TwoDigits(value / 100) + TwoDigits(value % 100); }

}  // namespace

OfficialLineReader::OfficialLineReader(std::string_view text) : m_text(text) {
    if (m_text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        m_text.remove_prefix(kByteOrderMark.size());
}

bool OfficialLineReader::Next(OfficialLine& parsed) {
    if (m_at >= m_text.size() || !m_error.empty()) return false;
    ++m_lineNumber;
    // Most lines are written exactly as the operator writes them, under the date of the line before.
    if (const std::size_t taken =
            ReadCanonicalLine(m_text.substr(m_at), m_previousDateText, m_previousDate, parsed)) {
        parsed.lineNumber = m_lineNumber;
        m_at += taken;
        return true;
    }
    const std::size_t lineStart = m_at;
    const std::size_t end = std::min(m_text.find('\n', m_at), m_text.size());
    std::string_view line = m_text.substr(m_at, end - m_at);
    m_at = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    if (line.empty()) {
        if (!OnlyBlanksFrom(m_text, lineStart)) m_error = update_texts::BlankLine(m_lineNumber);
        m_at = m_text.size();
        return false;
    }
    m_error = ParseLine(line, m_lineNumber, parsed);
    if (m_error.empty() && parsed.date < m_previousDate) {
        m_error = update_texts::DateBackwards(m_lineNumber, parsed.date, m_previousDate);
    }
    if (!m_error.empty()) return false;
    m_previousDate = parsed.date;
    m_previousDateText = line.substr(0, kDateLength);
    return true;
}

OfficialText ParseOfficialText(std::string_view text) {
    OfficialText result;
    OfficialLineReader reader(text);
    OfficialLine line;
    while (reader.Next(line)) result.lines.push_back(line);
    result.error = reader.error();
    return result;
}

bool LooksLikeOfficialText(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    return text.size() > kDateLength && text[4] == '/' && text[7] == '/' && text[kDateLength] == '\t' &&
           IsDigit(text[0]) && IsDigit(text[3]);
}

std::string OfficialDateText(std::int32_t date) {
    return FourDigits(date / 10000) + "/" + TwoDigits(date / 100 % 100) + "/" + TwoDigits(date % 100);
}

std::string HistoryDateText(std::int32_t date) {
    return TwoDigits(date % 100) + "/" + TwoDigits(date / 100 % 100) + "/" + FourDigits(date / 10000);
}
