#pragma once

#include <string_view>

// How a line ends in this system's text files, as a player's other programs write and expect them.
// The program's own readers take either ending.
#ifdef _WIN32
inline constexpr std::string_view kTextLineEnd = "\r\n";
#else
inline constexpr std::string_view kTextLineEnd = "\n";
#endif
