#pragma once

#include <filesystem>
#include <string_view>

// The real path of the running executable (symbolic links resolved); empty when unknown.
std::filesystem::path ExecutablePath();

// The folder part of an executable path (UTF-8): everything before its last separator, without a
// trailing separator; empty when the path has no separator.
std::filesystem::path ExecutableFolderOf(std::string_view executablePath);

// The folder of the running executable; empty when its path is unknown.
std::filesystem::path ExecutableFolder();

// What ends the file name of a program on this system.
#ifdef _WIN32
inline constexpr std::string_view kExecutableSuffix = ".exe";
#else
inline constexpr std::string_view kExecutableSuffix = "";
#endif
