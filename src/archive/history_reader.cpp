#include "archive/history_reader.h"

#include "archive/decimal.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace {

constexpr std::size_t kMaxLineLength = 199;
constexpr std::size_t kCodeCapacity = 2;
constexpr std::size_t kNumberCapacity = 2;
constexpr int kNumberFields = kNumbersPerWheel;
// Field 0 is the date, field 1 the wheel code, fields 2 to 6 the five numbers; later ones are ignored.
constexpr int kFirstNumberField = 2;
constexpr int kLastStoredField = kFirstNumberField + kNumberFields - 1;
constexpr std::size_t kYearPlace = 6;
constexpr std::size_t kLeadingYearDigits = 4;

// A field text as the reader keeps it between lines: characters followed by a zero byte. The bytes
// after the zero are whatever earlier, longer texts left there, which is what the year of a short
// date is read from.
template <std::size_t Capacity>
struct FieldText {
    std::array<char, Capacity + 1> bytes{};

    std::string_view Text() const { return {bytes.data(), std::strlen(bytes.data())}; }

    // Stores the characters of one field, cut at the capacity, and ends the text after them.
    void Assign(std::string_view field) {
        const std::size_t kept = std::min(field.size(), Capacity);
        std::memcpy(bytes.data(), field.data(), kept);
        bytes[kept] = '\0';
    }
};

struct ReaderState {
    FieldText<kDateCapacity> date;
    FieldText<kCodeCapacity> code;
    std::array<FieldText<kNumberCapacity>, kNumberFields> numbers;
    // The values of the number texts, refreshed whenever a text changes.
    std::array<std::int32_t, kNumberFields> values{};
    int drawCounter = 0;
    Wheel wheel = Wheel::BARI;
    int result = 1;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The wheel that a code selects: upper-case first letter, "RN" for the Nazionale wheel.
std::optional<Wheel> WheelOfCode(const std::array<char, kCodeCapacity + 1>& code) {
    switch (code[0]) {
        case 'B':
            return Wheel::BARI;
        case 'C':
            return Wheel::CAGLIARI;
        case 'F':
            return Wheel::FIRENZE;
        case 'G':
            return Wheel::GENOVA;
        case 'M':
            return Wheel::MILANO;
        case 'N':
            return Wheel::NAPOLI;
        case 'P':
            return Wheel::PALERMO;
        case 'R':
            return code[1] == 'N' ? Wheel::NAZIONALE : Wheel::ROMA;
        case 'T':
            return Wheel::TORINO;
        case 'V':
            return Wheel::VENEZIA;
        default:
            return std::nullopt;
    }
}

// The official archive writes "YYYY/MM/DD"; every other date carries its year from the seventh
// place on, read from the field text as it stands, leftovers of longer dates included.
std::int32_t YearOfDate(const FieldText<kDateCapacity>& date) {
    const std::string_view text = date.Text();
    if (text.size() > kLeadingYearDigits && !IsDigit(text[kLeadingYearDigits]) &&
        std::all_of(text.begin(), text.begin() + kLeadingYearDigits, IsDigit)) {
        return DecimalPrefixValue(text.substr(0, kLeadingYearDigits));
    }
    const char* tail = date.bytes.data() + kYearPlace;
    return DecimalPrefixValue({tail, std::strlen(tail)});
}

// Splits one line into the field texts. A TAB ends a field; an empty date or code field empties
// that text, an empty number field leaves the number of the line before.
void SplitLine(ReaderState& state, std::string_view line) {
    int field = 0;
    std::size_t start = 0;
    while (field <= kLastStoredField) {
        const std::size_t tab = line.find('\t', start);
        const bool endedByTab = tab != std::string_view::npos;
        const std::string_view text = line.substr(start, endedByTab ? tab - start : std::string_view::npos);
        if (field == 0) {
            state.date.Assign(text);
        } else if (field == 1) {
            if (endedByTab || !text.empty()) state.code.Assign(text);
        } else if (!text.empty()) {
            const auto place = static_cast<std::size_t>(field - kFirstNumberField);
            state.numbers[place].Assign(text);
            state.values[place] = DecimalPrefixValue(state.numbers[place].Text());
        }
        if (!endedByTab) return;
        start = tab + 1;
        ++field;
    }
}

void StoreLine(ReaderState& state, DrawArchive& archive) {
    if (state.code.bytes[0] == 'B') ++state.drawCounter;
    DrawRecord& slot = archive.SlotForWriting(state.drawCounter);
    slot.index = state.drawCounter;
    state.result = std::max(state.result, state.drawCounter);
    if (const auto wheel = WheelOfCode(state.code.bytes)) state.wheel = *wheel;
    slot.SetDate(state.date.Text());
    auto& row = slot.numbers[static_cast<std::size_t>(WheelPosition(state.wheel))];
    std::copy(state.values.begin(), state.values.end(), row.begin());
    slot.year = YearOfDate(state.date);
}

// The whole file, or nothing when it cannot be opened. A read error ends the text where it
// happened, as the end of the file would.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    // Some systems open a folder for reading as if it were a file; it is not a history either way.
    std::error_code notFound;
    if (std::filesystem::is_directory(path, notFound)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes;
    std::error_code sizeUnknown;
    const auto expected = std::filesystem::file_size(path, sizeUnknown);
    constexpr std::size_t kChunk = 1 << 16;
    // One byte more than expected, so that a file that grew in between is still read to its end.
    std::size_t room = sizeUnknown ? kChunk : static_cast<std::size_t>(expected) + 1;
    std::size_t filled = 0;
    for (;;) {
        bytes.resize(filled + room);
        const auto got = static_cast<std::size_t>(
            file.rdbuf()->sgetn(bytes.data() + filled, static_cast<std::streamsize>(room)));
        filled += got;
        if (got < room) break;
        room = kChunk;
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace

std::filesystem::path HistoryPath(const std::filesystem::path& exeFolder) {
    // Joined with a separator even when the folder is empty or a bare drive, as the program always did.
    std::filesystem::path path = exeFolder;
    path += std::filesystem::path::preferred_separator;
    path += kHistoryFileName;
    return path;
}

int ParseHistory(DrawArchive& archive, std::string_view bytes) {
    ReaderState state;
    const char* const end = bytes.data() + bytes.size();
    const char* position = bytes.data();
    while (position < end) {
        const auto* lineFeed = static_cast<const char*>(std::memchr(position, '\n', end - position));
        const char* lineEnd = lineFeed ? lineFeed : end;
        if (lineFeed && lineEnd > position && lineEnd[-1] == '\r') --lineEnd;
        std::size_t length = lineEnd - position;
        const bool cut = length > kMaxLineLength;
        if (cut) length = kMaxLineLength;
        if (const auto* zero = static_cast<const char*>(std::memchr(position, '\0', length))) {
            length = zero - position;
        }
        if (length == 0) break;
        SplitLine(state, {position, length});
        StoreLine(state, archive);
        if (cut || !lineFeed) break;
        position = lineFeed + 1;
    }
    archive.ShrinkToFit();
    return state.result;
}

int LoadHistory(DrawArchive& archive, const std::filesystem::path& exeFolder, MessageSink& messages) {
    const std::optional<std::string> bytes = ReadWholeFile(HistoryPath(exeFolder));
    if (!bytes) {
        messages.ShowMessage(kHistoryMissingMessage);
        return -1;
    }
    return ParseHistory(archive, *bytes);
}
