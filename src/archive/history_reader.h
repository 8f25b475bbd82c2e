#pragma once

#include "archive/draw_archive.h"
#include "archive/message_sink.h"

#include <filesystem>
#include <string_view>

inline constexpr std::string_view kHistoryFileName = "storico.txt";
inline constexpr std::string_view kHistoryMissingMessage = "File storico.txt non esiste";

// The history file in the executable's folder.
std::filesystem::path HistoryPath(const std::filesystem::path& exeFolder);

// Fills the archive from the bytes of a history and returns the index of the last draw read
// (at least 1). The archive must hold its defaults.
int ParseHistory(DrawArchive& archive, std::string_view bytes);

// Reads storico.txt from the executable's folder into the archive. When the file cannot be opened
// it shows kHistoryMissingMessage, leaves the archive as it was and returns -1.
int LoadHistory(DrawArchive& archive, const std::filesystem::path& exeFolder, MessageSink& messages);
