#pragma once

#include <filesystem>
#include <string_view>

enum class AppendResult { Written, OpenFailed, WriteFailed };

// Appends the bytes to the end of the file (created when missing) with a single write, so lines of
// concurrent writers never interleave. When the write or the close fails, whatever part of the
// bytes reached the file is taken back, so the file is left as it was.
AppendResult AppendAtomically(const std::filesystem::path& file, std::string_view bytes);
