/*
 * Gives the journal tests raw access to a file's bytes and a desk that carries the recall queue
 * from click to click, along with comparison and printing of recalled bets for the test messages.
 */
#pragma once

#include "bets/journal.h"
#include "platform/text_line_end.h"
#include "recording_sink.h"
#include "temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// Binary mode keeps "\r\n" as it is on disk. A file that cannot be opened reads as an empty
// string.
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content; '\n' stays a single byte on Windows too.
inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The state "Previsione" keeps between clicks, with a journal in a folder of its own.
struct RecallDesk {
    TempFolder folder;
    // Built from `folder`, which must therefore stay declared first.
    std::filesystem::path journal = folder / std::string(kJournalFileName);
    std::int32_t queueShown = 0;
    std::string queueNumbers;
    std::string queueWheels;
    RecordingSink messages;

    RecalledBet Click(std::int32_t shownDraw) {
        return RecallNextBet(shownDraw, queueShown, queueNumbers, queueWheels, messages, journal);
    }
};

inline bool operator==(const RecalledBet& a, const RecalledBet& b) {
    return a.numbers == b.numbers && a.wheels == b.wheels;
}

inline void PrintTo(const RecalledBet& bet, std::ostream* out) {
    *out << "{\"" << bet.numbers << "\", \"" << bet.wheels << "\"}";
}
