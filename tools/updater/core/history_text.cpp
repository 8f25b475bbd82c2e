#include "updater/core/history_text.h"

#include "archive/draw_archive.h"
#include "archive/history_reader.h"
#include "updater/core/draw_grouping.h"
#include "updater/core/official_text.h"

#include <algorithm>
#include <cstring>

namespace {

bool HasWheel(const DrawRecord& draw, std::size_t wheel) { return draw.numbers[wheel][0] != 0; }

// A line of the history into `out`, which has room for any numbers; gives the end of the line.
char* PutLine(char* out, std::string_view date, WheelCode code,
              const std::array<std::int32_t, kNumbersPerWheel>& numbers) {
    if (date.size() == kDateCapacity) {
        std::memcpy(out, date.data(), kDateCapacity);  // the usual case, copied without a loop
        out += kDateCapacity;
    } else {
        out = std::copy(date.begin(), date.end(), out);
    }
    *out++ = '\t';
    out = std::copy(code.begin(), code.end(), out);
    for (const std::int32_t number : numbers) {
        *out++ = '\t';
        if (number > 0 && number < 100) {
            if (number >= 10) *out++ = static_cast<char>('0' + number / 10);
            *out++ = static_cast<char>('0' + number % 10);
        } else {
            const std::string text = std::to_string(number);
            out = std::copy(text.begin(), text.end(), out);
        }
    }
    *out++ = '\n';
    return out;
}

// Date, code, five numbers of any 32-bit value with their TABs, line feed.
constexpr std::size_t kLongestLine = kDateCapacity + 1 + 2 + kNumbersPerWheel * 12 + 1;
// The lines of the operator's archive are at most this long in the program's format.
constexpr std::size_t kUsualLine = 10 + 1 + 2 + kNumbersPerWheel * 3 + 1;

// Eleven lines of about 28 bytes, less a margin: enough room for the draws of the operator's text.
constexpr std::size_t kOfficialDrawBytes = 280;

}  // namespace

std::string WriteHistory(std::span<const DrawRecord> draws) {
    // Written in place; room grows only for numbers wider than the archive's.
    std::string out(draws.size() * kWheelCount * kUsualLine + kLongestLine, '\0');
    std::size_t used = 0;
    for (const DrawRecord& draw : draws) {
        const std::string_view date = draw.Date();
        for (std::size_t wheel = 0; wheel < static_cast<std::size_t>(kWheelCount); ++wheel) {
            if (!HasWheel(draw, wheel)) continue;
            if (out.size() - used < kLongestLine) out.resize(out.size() * 2);
            used = static_cast<std::size_t>(
                PutLine(out.data() + used, date, kWheelCodes[wheel], draw.numbers[wheel]) - out.data());
        }
    }
    out.resize(used);
    return out;
}

ConvertedHistory ConvertOfficialText(std::string_view officialText) {
    ConvertedHistory result;
    OfficialLineReader reader(officialText);
    GroupedDraws grouped = GroupIntoDraws(reader, officialText.size() / kOfficialDrawBytes + 1);
    if (!grouped.ok()) {
        result.error = std::move(grouped.error);
        return result;
    }
    result.lineCount = reader.LinesRead();
    result.attachedLines = grouped.attachedLines;
    result.draws = std::move(grouped.draws);
    result.history = WriteHistory(result.draws);
    return result;
}

ExistingHistory ReadExistingHistory(std::string_view bytes) {
    ExistingHistory result;
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) return result;

    if (LooksLikeOfficialText(bytes)) {
        result.format = ExistingHistory::Format::Official;
        ConvertedHistory converted = ConvertOfficialText(bytes);
        result.error = std::move(converted.error);
        result.draws = std::move(converted.draws);
        return result;
    }

    result.format = ExistingHistory::Format::Program;
    DrawArchive archive;
    const int count = ParseHistory(archive, bytes);
    // The reader answers 1 also for a text without any Bari line; slot 1 then keeps its defaults.
    if (count == 1 && archive[1] == DrawRecord{}) return result;
    result.draws.reserve(static_cast<std::size_t>(count));
    for (int index = 1; index <= count; ++index) result.draws.push_back(archive[index]);
    return result;
}
