#pragma once

#include <cstdint>
#include <span>
#include <string>

// The one text file (".txt", whatever its name) of a zip held in memory. Zero or several text
// files, a damaged zip or an entry larger than `maxBytes` once inflated are refused before
// anything is inflated. Texts are Italian, UTF-8.
struct ZipText {
    std::string text;
    std::string error;

    bool ok() const { return error.empty(); }
};

ZipText ExtractZipText(std::span<const char> zip, std::uint64_t maxBytes);

// True when the bytes begin like a zip archive.
bool LooksLikeZip(std::span<const char> bytes);
