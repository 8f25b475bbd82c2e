#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How far a long job has gone, as its progress row says it: "Metodo: 3.210 estrazioni su 10.456".
std::string ProgressText(std::string_view what, std::int64_t done, std::int64_t total, std::string_view noun);
