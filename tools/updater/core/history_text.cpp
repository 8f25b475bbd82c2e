#include "updater/core/history_text.h"

#include "archive/draw_archive.h"
#include "archive/history_reader.h"
#include "updater/core/draw_grouping.h"
#include "updater/core/official_text.h"

#include <array>

namespace {

// Date, code, five numbers of two digits, their separators and the line feed.
constexpr std::size_t kLongestLine = 10 + 1 + 2 + kNumbersPerWheel * 3 + 1;

bool HasWheel(const DrawRecord& draw, std::size_t wheel) { return draw.numbers[wheel][0] != 0; }

void AppendNumber(std::string& out, std::int32_t value) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    std::array<char, 12> digits{};
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) out += digits[--count];
}

}  // namespace

std::string WriteHistory(std::span<const DrawRecord> draws) {
    std::string out;
    out.reserve(draws.size() * kWheelCount * kLongestLine);
    for (const DrawRecord& draw : draws) {
        for (std::size_t wheel = 0; wheel < static_cast<std::size_t>(kWheelCount); ++wheel) {
            if (!HasWheel(draw, wheel)) continue;
            out += draw.Date();
            out += '\t';
            out += kWheelCodes[wheel];
            for (const std::int32_t number : draw.numbers[wheel]) {
                out += '\t';
                AppendNumber(out, number);
            }
            out += '\n';
        }
    }
    return out;
}

ConvertedHistory ConvertOfficialText(std::string_view officialText) {
    ConvertedHistory result;
    OfficialText parsed = ParseOfficialText(officialText);
    if (!parsed.ok()) {
        result.error = std::move(parsed.error);
        return result;
    }
    result.lineCount = static_cast<int>(parsed.lines.size());
    GroupedDraws grouped = GroupIntoDraws(parsed.lines);
    if (!grouped.ok()) {
        result.error = std::move(grouped.error);
        return result;
    }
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
