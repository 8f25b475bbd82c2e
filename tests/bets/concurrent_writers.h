#pragma once

// Running copies of the program saving bets into one journal at the same time, each copy a process
// of its own: forked on POSIX, a second start of the test program on Windows.

#include <filesystem>
#include <string>

// Long lines make a torn write easy to see.
inline const std::string kWriterWheels = "BA.CA.FI.GE.MI.NA.PA.RO.TO.VE.RN.TT.";
inline std::string WriterNumbers(int line) {
    std::string numbers = std::to_string(line + 1) + '.';
    for (int n = 11; n <= 50; ++n) numbers += std::to_string(n) + '.';
    return numbers;
}

// The work of one writer: saves its bets 0..lines-1 for the draw `writer`. 0 when all were saved.
int SaveWriterLines(const std::filesystem::path& journal, int writer, int lines);

// Starts writers 1..writers together, each saving `lines` bets, and waits for them; true when
// every one of them saved all its bets.
bool RunWriterProcesses(const std::filesystem::path& journal, int writers, int lines);
