#pragma once

#include <string_view>

// What a player typed without the blanks around it: spaces, tabs and line ends before and after.
std::string_view Trimmed(std::string_view text);
