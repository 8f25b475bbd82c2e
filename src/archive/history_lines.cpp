#include "archive/history_lines.h"

#include "archive/decimal.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kCodeCapacity = HistoryLines::kCodeCapacity;
constexpr std::size_t kNumberCapacity = 2;
// Field 0 is the date, field 1 the wheel code, fields 2 to 6 the five numbers; later ones are ignored.
constexpr int kDateField = 0;
constexpr int kCodeField = 1;
constexpr int kFirstNumberField = 2;
constexpr int kLastStoredField = kFirstNumberField + kNumbersPerWheel - 1;
constexpr std::size_t kYearPlace = 6;
constexpr std::size_t kLeadingYearDigits = 4;
constexpr int kDecimalBase = 10;
constexpr int kNoWheel = -1;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int DigitValue(char c) { return c - '0'; }

// The wheel selected by the first letter of a code; only upper-case letters select one, and "R"
// is Roma unless "N" follows it.
constexpr std::array<int, 256> kWheelOfFirstLetter = [] {
    std::array<int, 256> wheels{};
    wheels.fill(kNoWheel);
    constexpr std::string_view kLetters = "BCFGMNPRTV";
    for (std::size_t wheel = 0; wheel < kLetters.size(); ++wheel) {
        wheels[static_cast<unsigned char>(kLetters[wheel])] = static_cast<int>(wheel);
    }
    return wheels;
}();

int WheelOfCode(const std::array<char, kCodeCapacity + 1>& code) {
    if (code[0] == 'R' && code[1] == 'N') return WheelPosition(Wheel::NAZIONALE);
    return kWheelOfFirstLetter[static_cast<unsigned char>(code[0])];
}

// The value of a number field cut at its limit; plain digits, by far the common case, are read here.
std::int32_t NumberValue(std::string_view field) {
    const std::string_view text = field.substr(0, kNumberCapacity);
    if (text.size() == 1 && IsDigit(text[0])) return DigitValue(text[0]);
    if (text.size() == 2 && IsDigit(text[0]) && IsDigit(text[1])) {
        return DigitValue(text[0]) * kDecimalBase + DigitValue(text[1]);
    }
    return DecimalPrefixValue(text);
}

// The official archive writes "YYYY/MM/DD"; every other date carries its year from the seventh
// place on, read from the date bytes as they stand, leftovers of longer dates included.
std::int32_t YearOfDate(const std::array<char, kDateCapacity + 1>& date, std::size_t length) {
    const char* text = date.data();
    if (length > kLeadingYearDigits && !IsDigit(text[kLeadingYearDigits]) &&
        std::all_of(text, text + kLeadingYearDigits, IsDigit)) {
        std::int32_t year = 0;
        for (std::size_t place = 0; place < kLeadingYearDigits; ++place) {
            year = year * kDecimalBase + DigitValue(text[place]);
        }
        return year;
    }
    const char* tail = text + kYearPlace;
    return DecimalPrefixValue({tail, std::strlen(tail)});
}

// Whether any of the eight bytes at `bytes` is below 11: a zero byte, a TAB or a line feed among them.
bool HasControlByte(const char* bytes) {
    constexpr std::uint64_t kEveryByte = ~std::uint64_t{0} / 0xFF;
    constexpr std::uint64_t kFirstOrdinaryByte = 11;
    constexpr std::uint64_t kHighBits = kEveryByte * 0x80;
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return ((word - kEveryByte * kFirstOrdinaryByte) & ~word & kHighBits) != 0;
}

// Reads the five numbers of an official line, "n<TAB>n<TAB>n<TAB>n<TAB>n" with one or two digits
// each, followed by a line feed or a carriage return and a line feed; up to 16 bytes from `text`
// are looked at. Answers the bytes taken up to and including the line feed, or 0 for any other shape.
std::size_t ReadOfficialNumbers(const char* text, std::array<std::int32_t, kNumbersPerWheel>& numbers) {
    const char* position = text;
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        const unsigned first = static_cast<unsigned char>(position[0]) - unsigned{'0'};
        const unsigned second = static_cast<unsigned char>(position[1]) - unsigned{'0'};
        if (first > 9) return 0;
        // Worked out without a branch: one-digit numbers come too irregularly to be predicted.
        const unsigned twoDigits = second <= 9 ? 1U : 0U;
        numbers[place] = static_cast<std::int32_t>(first + twoDigits * (first * (kDecimalBase - 1) + second));
        position += 1 + twoDigits;
        if (place + 1 < numbers.size()) {
            if (*position != '\t') return 0;
            ++position;
        }
    }
    if (*position == '\r') ++position;
    if (*position != '\n') return 0;
    return static_cast<std::size_t>(position + 1 - text);
}

bool IsControlByte(char c) { return static_cast<unsigned char>(c) < 11; }

}  // namespace

void HistoryLines::AssignDate(std::string_view field) {
    m_dateLength = std::min(field.size(), kDateCapacity);
    std::memcpy(m_date.data(), field.data(), m_dateLength);
    m_date[m_dateLength] = '\0';
    m_year = YearOfDate(m_date, m_dateLength);
    m_slotDateCurrent = false;
}

// The layout is "YYYY/MM/DD<TAB>XX<TAB>n<TAB>n<TAB>n<TAB>n<TAB>n" with numbers of one or two digits.
// Reading it by position gives what splitting it would.
std::size_t HistoryLines::ReadOfficialLine(const char* line, const char* end) {
    constexpr std::size_t kCodeAt = kDateCapacity + 1;
    constexpr std::size_t kNumbersAt = kCodeAt + kCodeCapacity + 1;
    // The longest such line with a carriage return and a line feed, and a byte to spare.
    constexpr std::ptrdiff_t kLookahead = kNumbersAt + kNumbersPerWheel * (kNumberCapacity + 1) + 2;
    if (end - line < kLookahead) return 0;
    if (line[kDateCapacity] != '\t' || line[kNumbersAt - 1] != '\t') return 0;
    constexpr std::size_t kSecondWordAt = kDateCapacity - sizeof(std::uint64_t);
    if (HasControlByte(line) || HasControlByte(line + kSecondWordAt)) return 0;
    if (IsControlByte(line[kCodeAt]) || IsControlByte(line[kCodeAt + 1])) return 0;
    std::array<std::int32_t, kNumbersPerWheel> numbers{};
    const std::size_t numbersTaken = ReadOfficialNumbers(line + kNumbersAt, numbers);
    if (numbersTaken == 0) return 0;

    // The lines of one draw share their date, so it is read again only when it changes.
    if (m_dateLength != kDateCapacity || std::memcmp(m_date.data(), line, kDateCapacity) != 0) {
        AssignDate({line, kDateCapacity});
    }
    m_code = {line[kCodeAt], line[kCodeAt + 1], '\0'};
    m_numbers = numbers;
    StoreLine();
    return kNumbersAt + numbersTaken;
}

// A TAB ends a field; an empty date or code field empties that text, an empty number field leaves
// the number of the line before.
void HistoryLines::ReadLine(std::string_view text) {
    std::size_t start = 0;
    for (int field = kDateField; field <= kLastStoredField; ++field) {
        const std::size_t tab = text.find('\t', start);
        const bool endedByTab = tab != std::string_view::npos;
        const std::string_view content =
            text.substr(start, endedByTab ? tab - start : std::string_view::npos);
        if (field == kDateField) {
            AssignDate(content);
        } else if (field == kCodeField) {
            if (endedByTab || !content.empty()) {
                const std::size_t length = std::min(content.size(), kCodeCapacity);
                m_code = {};
                std::copy_n(content.begin(), length, m_code.begin());
            }
        } else if (!content.empty()) {
            m_numbers[static_cast<std::size_t>(field - kFirstNumberField)] = NumberValue(content);
        }
        if (!endedByTab) break;
        start = tab + 1;
    }
    StoreLine();
}

void HistoryLines::StoreLine() {
    if (m_code[0] == 'B') {
        ++m_drawCounter;
        m_slot = nullptr;
    }
    if (!m_slot) {
        m_slot = &m_archive.SlotForWriting(m_drawCounter);
        m_slot->index = m_drawCounter;
        m_result = std::max(m_result, m_drawCounter);
        m_slotDateCurrent = false;
    }
    if (const int wheel = WheelOfCode(m_code); wheel != kNoWheel) m_wheel = static_cast<Wheel>(wheel);
    if (!m_slotDateCurrent) {
        m_slot->date = m_date;
        std::fill(m_slot->date.begin() + static_cast<std::ptrdiff_t>(m_dateLength), m_slot->date.end(), '\0');
        m_slot->year = m_year;
        m_slotDateCurrent = true;
    }
    m_slot->numbers[static_cast<std::size_t>(WheelPosition(m_wheel))] = m_numbers;
}
