#pragma once

#include "draw_fixture.h"

#include "archive/history_reader.h"

#include <fstream>
#include <iterator>
#include <string>

// The archive of the worked examples with years and dates: draws 1 to 52 in 2019, the rest in
// 2020; draw n of its year falls in month (n - 1) / 5 + 1, on day 1, 7, 13, 19 or 25.
inline DrawArchive DatedArchive(int lastDraw, const std::vector<WheelNumbers>& wheels) {
    constexpr int kDrawsIn2019 = 52;
    DrawArchive archive = MakeArchive(lastDraw, wheels);
    for (int draw = 1; draw <= lastDraw; ++draw) {
        DrawRecord& record = archive.SlotForWriting(draw);
        const int ofYear = draw <= kDrawsIn2019 ? draw : draw - kDrawsIn2019;
        record.year = draw <= kDrawsIn2019 ? 2019 : 2020;
        const int month = (ofYear - 1) / 5 + 1;
        const int day = (ofYear - 1) % 5 * 6 + 1;
        const std::string date = std::to_string(record.year) + (month < 10 ? "/0" : "/") +
                                 std::to_string(month) + (day < 10 ? "/0" : "/") + std::to_string(day);
        record.SetDate(date);
    }
    return archive;
}

// Draws 101 to 104 of the worked example with two numbers; draw 100 is number 48 of 2020, 13/10/2020.
inline DrawArchive WorkedExampleArchive() {
    return DatedArchive(104, {
                                 {102, Wheel::BARI, {1, 5, 86, 87, 88}},
                                 {102, Wheel::NAPOLI, {12, 86, 87, 5, 88}},
                                 {103, Wheel::ROMA, {86, 87, 88, 89, 12}},
                             });
}

// The twenty draws of the scenarios' small history, read as the program reads them.
struct SmallHistory {
    SmallHistory() {
        std::ifstream in(QUORVELA_TEST_SOURCE_DIR "/../scenarios/fixtures/small/storico.txt",
                         std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        drawCount = ParseHistory(archive, bytes);
    }
    DrawArchive archive;
    int drawCount = 0;
};
