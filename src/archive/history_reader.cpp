#include "archive/history_reader.h"

#include "archive/history_lines.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>

namespace {

constexpr std::size_t kMaxLineLength = 199;

// Room for the draws of a history of that many bytes when it is written like the official archive,
// so that the archive does not move while it fills; other layouts grow it as they go.
int EstimatedSlots(std::size_t historyBytes) {
    constexpr std::size_t kOfficialDrawBytes = 280;  // eleven lines of about 27 bytes, less a margin
    constexpr std::size_t kSlotsBeforeFirstDraw = 2;
    constexpr std::size_t kMostReserved = 1 << 20;
    return static_cast<int>(
        std::min(historyBytes / kOfficialDrawBytes + kSlotsBeforeFirstDraw, kMostReserved));
}

// Moving the whole archive to give back a few spare slots costs more than they weigh; a history laid
// out unlike the official one can leave much more room, and that is given back.
void GiveBackSpareRoom(DrawArchive& archive, int usedSlots) {
    constexpr std::size_t kMostSpareShare = 8;
    const auto used = static_cast<std::size_t>(usedSlots);
    if (archive.CapacityBytes() / sizeof(DrawRecord) > used + used / kMostSpareShare) archive.ShrinkToFit();
}

// The bytes of a whole file, left uninitialised until read.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};

// The whole file, or nothing when it cannot be opened. A read error ends the text where it
// happened, as the end of the file would.
std::optional<FileBytes> ReadWholeFile(const std::filesystem::path& path) {
    // Some systems open a folder for reading as if it were a file; it is not a history either way.
    std::error_code notFound;
    if (std::filesystem::is_directory(path, notFound)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::error_code sizeUnknown;
    const auto expected = std::filesystem::file_size(path, sizeUnknown);
    constexpr std::size_t kFirstRoom = 1 << 16;
    // One byte more than expected, so that a file that grew in between is still read to its end.
    std::size_t room = sizeUnknown ? kFirstRoom : static_cast<std::size_t>(expected) + 1;
    FileBytes bytes{std::make_unique_for_overwrite<char[]>(room), 0};
    for (;;) {
        const auto wanted = static_cast<std::streamsize>(room - bytes.size);
        bytes.size += static_cast<std::size_t>(file.rdbuf()->sgetn(bytes.data.get() + bytes.size, wanted));
        if (bytes.size < room) return bytes;
        room *= 2;
        auto larger = std::make_unique_for_overwrite<char[]>(room);
        std::memcpy(larger.get(), bytes.data.get(), bytes.size);
        bytes.data = std::move(larger);
    }
}

}  // namespace

std::filesystem::path HistoryPath(const std::filesystem::path& exeFolder) {
    // Joined with a separator even when the folder is empty or a bare drive, as the program always did.
    std::filesystem::path path = exeFolder;
    path += std::filesystem::path::preferred_separator;
    path += kHistoryFileName;
    return path;
}

int ParseHistory(DrawArchive& archive, std::string_view bytes) {
    archive.Reserve(EstimatedSlots(bytes.size()));
    HistoryLines lines(archive);
    const char* const end = bytes.data() + bytes.size();
    const char* position = bytes.data();
    while (position != end) {
        if (const std::size_t taken = lines.ReadOfficialLine(position, end)) {
            position += taken;
            continue;
        }
        const auto* lineFeed = static_cast<const char*>(std::memchr(position, '\n', end - position));
        const char* lineEnd = lineFeed ? lineFeed : end;
        if (lineFeed && lineEnd != position && lineEnd[-1] == '\r') --lineEnd;
        // A longer line is cut, its first part read as the last line of the history.
        const bool cut = lineEnd - position > static_cast<std::ptrdiff_t>(kMaxLineLength);
        if (cut) lineEnd = position + kMaxLineLength;
        const char* textEnd = std::find(position, lineEnd, '\0');
        if (textEnd == position) break;
        lines.ReadLine({position, static_cast<std::size_t>(textEnd - position)});
        if (cut || !lineFeed) break;
        position = lineFeed + 1;
    }
    GiveBackSpareRoom(archive, lines.UsedSlots());
    return lines.Result();
}

int LoadHistory(DrawArchive& archive, const std::filesystem::path& exeFolder, MessageSink& messages) {
    const std::optional<FileBytes> bytes = ReadWholeFile(HistoryPath(exeFolder));
    if (!bytes) {
        messages.ShowMessage(kHistoryMissingMessage);
        return -1;
    }
    return ParseHistory(archive, {bytes->data.get(), bytes->size});
}
