#pragma once

#include "archive/draw_archive.h"
#include "archive/wheel.h"
#include "bets/number_list.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Numbers that no bet of the tests plays, for the places a case does not care about.
inline constexpr std::array<std::int32_t, kNumbersPerWheel> kFiller = {86, 87, 88, 89, 90};

// The five numbers of one wheel of one draw.
struct WheelNumbers {
    int draw;
    Wheel wheel;
    std::array<std::int32_t, kNumbersPerWheel> numbers;
};

// Draws 1 to lastDraw with every wheel at kFiller, then the given wheels.
inline DrawArchive MakeArchive(int lastDraw, const std::vector<WheelNumbers>& wheels) {
    DrawArchive archive;
    for (int draw = 1; draw <= lastDraw; ++draw) {
        DrawRecord& record = archive.SlotForWriting(draw);
        record.index = draw;
        record.numbers.fill(kFiller);
    }
    for (const WheelNumbers& given : wheels) {
        archive.SlotForWriting(given.draw).numbers[static_cast<std::size_t>(WheelPosition(given.wheel))] =
            given.numbers;
    }
    return archive;
}

// The bet of a numbers text, as the evaluation and the highlighting get it.
inline BetEntries Bet(const std::string& numbersText) {
    BetEntries bet;
    ParseNumberList(bet, numbersText);
    return bet;
}
