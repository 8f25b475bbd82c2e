#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Writes small histories in the official layout: one line per wheel, date, code, five numbers.
// Every wheel is filled with numbers from 60 up, so the bets of the tests (below 60) hit only where
// a draw places them.
class HistoryBuilder {
public:
    static constexpr std::array<const char*, 11> kCodes = {"BA", "CA", "FI", "GE", "MI", "NA",
                                                           "PA", "RM", "TO", "VE", "RN"};
    using Wheel = std::array<std::int32_t, 5>;

    // Adds a draw dated yyyy/mm/dd; returns its index (1 for the first).
    int AddDraw(int year, int month, int day) {
        Draw draw;
        draw.date = std::to_string(year) + '/' + TwoDigits(month) + '/' + TwoDigits(day);
        const int index = static_cast<int>(m_draws.size()) + 1;
        for (std::size_t w = 0; w < kCodes.size(); ++w) {
            Wheel numbers{};
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                numbers[i] =
                    60 + static_cast<std::int32_t>((static_cast<std::size_t>(index) + w * 5 + i) % 31);
            }
            draw.wheels[w] = numbers;
        }
        m_draws.push_back(draw);
        return index;
    }

    // `count` draws of one year, a week apart.
    void AddYear(int year, int count) {
        for (int k = 0; k < count; ++k) AddDraw(year, 1 + k / 4, 1 + (k % 4) * 7);
    }

    // Sets place `place` of wheel `wheel` (0 = Bari ... 10 = Nazionale) of draw `index`.
    void Set(int index, int wheel, int place, std::int32_t number) {
        m_draws.at(static_cast<std::size_t>(index - 1))
            .wheels.at(static_cast<std::size_t>(wheel))
            .at(static_cast<std::size_t>(place)) = number;
    }

    // Leaves a wheel out of a draw: the archive then holds five zeros there.
    void Omit(int index, int wheel) {
        m_draws.at(static_cast<std::size_t>(index - 1)).omitted[static_cast<std::size_t>(wheel)] = true;
    }

    int Count() const { return static_cast<int>(m_draws.size()); }

    std::string Text() const {
        std::string text;
        for (const Draw& draw : m_draws) {
            for (std::size_t w = 0; w < kCodes.size(); ++w) {
                if (draw.omitted[w]) continue;
                text += draw.date + '\t' + kCodes[w];
                for (const std::int32_t n : draw.wheels[w]) text += '\t' + std::to_string(n);
                text += '\n';
            }
        }
        return text;
    }

    void WriteTo(const std::filesystem::path& folder) const {
        std::ofstream(folder / "storico.txt", std::ios::binary) << Text();
    }

private:
    struct Draw {
        std::string date;
        std::array<Wheel, 11> wheels{};
        std::array<bool, 11> omitted{};
    };

    static std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

    std::vector<Draw> m_draws;
};
