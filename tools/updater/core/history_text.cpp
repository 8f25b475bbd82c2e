#include "updater/core/history_text.h"

#include "archive/draw_archive.h"
#include "archive/history_reader.h"
#include "updater/core/draw_grouping.h"
#include "updater/core/official_text.h"

#include <algorithm>

namespace {

bool HasWheel(const DrawRecord& draw, std::size_t wheel) { return draw.numbers[wheel][0] != 0; }

// Numbers of the history are 1 to 90 when written by the conversion; anything else a reader kept
// is written as it stands.
char* PutNumber(char* out, std::int32_t value) {
    if (value > 0 && value < 100) {
        if (value >= 10) *out++ = static_cast<char>('0' + value / 10);
        *out++ = static_cast<char>('0' + value % 10);
        return out;
    }
    const std::string text = std::to_string(value);
    return std::copy(text.begin(), text.end(), out);
}

std::size_t NumberWidth(std::int32_t value) {
    if (value > 0 && value < 100) return value >= 10 ? 2 : 1;
    return std::to_string(value).size();
}

// The exact size of the written history, so the text is allocated once.
std::size_t HistorySize(std::span<const DrawRecord> draws) {
    std::size_t size = 0;
    for (const DrawRecord& draw : draws) {
        const std::size_t lineStart = draw.Date().size() + 1 + 2 + 1;  // date, TAB, code, line feed
        for (std::size_t wheel = 0; wheel < static_cast<std::size_t>(kWheelCount); ++wheel) {
            if (!HasWheel(draw, wheel)) continue;
            size += lineStart;
            for (const std::int32_t number : draw.numbers[wheel]) size += 1 + NumberWidth(number);
        }
    }
    return size;
}

}  // namespace

std::string WriteHistory(std::span<const DrawRecord> draws) {
    std::string out(HistorySize(draws), '\0');
    char* put = out.data();
    for (const DrawRecord& draw : draws) {
        const std::string_view date = draw.Date();
        for (std::size_t wheel = 0; wheel < static_cast<std::size_t>(kWheelCount); ++wheel) {
            if (!HasWheel(draw, wheel)) continue;
            put = std::copy(date.begin(), date.end(), put);
            *put++ = '\t';
            put = std::copy(kWheelCodes[wheel].begin(), kWheelCodes[wheel].end(), put);
            for (const std::int32_t number : draw.numbers[wheel]) {
                *put++ = '\t';
                put = PutNumber(put, number);
            }
            *put++ = '\n';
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
