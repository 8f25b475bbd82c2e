#pragma once

#include "archive/wheel.h"

#include <cstdint>
#include <string>
#include <string_view>

// The updater's texts for the user, in Italian and UTF-8, in one place.
namespace update_texts {

// Faults of one line of the operator's archive.
std::string LineLayout(int line);
std::string BlankLine(int line);
std::string BadDate(int line, std::string_view field);
std::string UnknownWheel(int line, std::string_view field);
std::string BadNumber(int line, std::string_view field);
std::string RepeatedNumber(int line, int number);
std::string DateBackwards(int line, std::int32_t date, std::int32_t previousDate);
std::string WheelTwice(int line, Wheel wheel, std::int32_t drawDate);
std::string StrayLineRefused(int line, Wheel wheel, std::int32_t date);
std::string NoDraws();

// The draws already saved would move. A saved draw is named as the main window names it: its
// concorso in its year, and its date.
std::string DrawDiffers(int concorso, std::int32_t year, std::string_view date);
std::string DrawDropped(int concorso, std::int32_t year, std::string_view date);
std::string ExistingUnreadable(std::string_view reason);

// Outcomes.
std::string Created(int draws, std::string_view lastDate);
std::string Updated(int newDraws, std::string_view lastDate);
std::string Converted(int draws, std::string_view lastDate);
std::string UpToDate(std::string_view lastDate);
std::string AttachedLines(int count);
std::string Failed(std::string_view reason);
std::string AlreadyRunning();

// No source could be read; `network` when at least one was an address on the Internet.
std::string Unreachable(bool network);
// What the user may do after a failure.
std::string CheckConnectionHint();
std::string HistoryUnchanged();

// 7354 as "7.354".
std::string GroupedThousands(int value);

}  // namespace update_texts
