#pragma once

#include "shared_data.h"

#include "archive/history_reader.h"
#include "updater/core/history_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A stretch of an official edition as a player has it: converted by the updater into the history
// it writes (DD/MM/YYYY), then read by the program's reader. The stretch runs from the first line
// that starts with `from` (the file's start when empty) to the last line before one that starts
// with `until` (the file's end when empty), for instance from "2019/" until "2020/". A test that
// uses it links qv_updater_core and calls QUORVELA_REQUIRE_SHARED_DATA first.
struct ConvertedArchive {
    DrawArchive draws;
    int drawCount = 0;

    int IndexOfDate(std::string_view date) const {
        for (int index = 1; index <= drawCount; ++index) {
            if (draws[index].Date() == date) return index;
        }
        return 0;
    }
};

// The history the updater writes for that stretch, as the bytes of its storico.txt.
inline std::string ConvertedHistoryText(const char* edition, std::string_view from = {},
                                        std::string_view until = {}) {
    const std::string bytes = SharedDataBytes(edition);
    std::string_view text = bytes;
    const auto lineStarting = [&](std::string_view start) {
        if (text.substr(0, start.size()) == start) return std::size_t{0};
        const std::size_t found = text.find("\n" + std::string(start));
        return found == std::string_view::npos ? text.size() : found + 1;
    };
    if (!from.empty()) text.remove_prefix(lineStarting(from));
    if (!until.empty()) text = text.substr(0, lineStarting(until));
    const ConvertedHistory converted = ConvertOfficialText(text);
    EXPECT_TRUE(converted.ok()) << converted.error;
    return converted.history;
}

inline ConvertedArchive ConvertEdition(const char* edition, std::string_view from = {},
                                       std::string_view until = {}) {
    ConvertedArchive archive;
    archive.drawCount = ParseHistory(archive.draws, ConvertedHistoryText(edition, from, until));
    return archive;
}
