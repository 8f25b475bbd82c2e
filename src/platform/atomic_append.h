#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

enum class AppendResult { Written, OpenFailed, WriteFailed };

// Appends a line (ending in its line end) to the file, created when missing, with a single write, so
// lines of concurrent writers never interleave. When the file's last line has no line end (a hand
// edit), the same write puts one before the line, so the line never joins the one before it. The
// bytes are flushed to disk before the call reports them written. When the write, the flush or the
// close fails, whatever part of the bytes reached the file is taken back, so the file is left as it
// was.
AppendResult AppendLineAtomically(const std::filesystem::path& file, std::string_view line);

namespace atomic_append_detail {

// What goes before the line, given the file's last byte (none for an empty file): nothing after a
// line feed, the line feed that completes a bare carriage return, else this system's line end.
std::string_view LineEndBefore(std::optional<char> lastByte);

}  // namespace atomic_append_detail
