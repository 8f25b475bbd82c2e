#include "archive/history_reader.h"

#include "archive/history_lines.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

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

// Reads the lines of a history handed over in pieces. A line is read only once the text after its
// start tells how it ends (the longest line that counts, a carriage return, a line feed) or once the
// whole text is there, so the pieces can be cut anywhere.
class HistoryText {
public:
    explicit HistoryText(DrawArchive& archive) : m_lines(archive) {}

    // Reads the lines that can be told from `text`; answers how many bytes they took. The rest is to
    // come again, followed by more text.
    std::size_t Read(std::string_view text, bool complete);

    bool Ended() const { return m_ended; }

    int Finish(DrawArchive& archive) {
        GiveBackSpareRoom(archive, m_lines.UsedSlots());
        return m_lines.Result();
    }

private:
    static constexpr std::ptrdiff_t kDecidableLength = kMaxLineLength + 2;

    HistoryLines m_lines;
    bool m_ended = false;
};

std::size_t HistoryText::Read(std::string_view text, bool complete) {
    const char* const end = text.data() + text.size();
    const char* position = text.data();
    while (position != end && !m_ended) {
        if (!complete && end - position < kDecidableLength) break;
        if (const std::size_t taken = m_lines.ReadOfficialLine(position, end)) {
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
        if (textEnd == position) {
            m_ended = true;
            break;
        }
        m_lines.ReadLine({position, static_cast<std::size_t>(textEnd - position)});
        m_ended = cut || !lineFeed;
        position = lineFeed ? lineFeed + 1 : end;
    }
    return static_cast<std::size_t>(position - text.data());
}

// Reads the file a piece at a time into one small buffer: the history never sits in memory whole,
// which keeps the start of the program from touching megabytes it would use only once. A read
// error ends the history where it happened, as the end of the file would.
int ReadHistoryFile(DrawArchive& archive, std::ifstream& file, std::size_t expectedBytes) {
    constexpr std::size_t kPieceBytes = 1 << 16;
    archive.Reserve(EstimatedSlots(expectedBytes));
    HistoryText text(archive);
    const auto buffer = std::make_unique_for_overwrite<char[]>(kPieceBytes);
    std::size_t filled = 0;
    for (;;) {
        const auto wanted = static_cast<std::streamsize>(kPieceBytes - filled);
        filled += static_cast<std::size_t>(file.rdbuf()->sgetn(buffer.get() + filled, wanted));
        const bool complete = filled < kPieceBytes;
        const std::size_t taken = text.Read({buffer.get(), filled}, complete);
        if (complete || text.Ended()) break;
        std::memmove(buffer.get(), buffer.get() + taken, filled - taken);
        filled -= taken;
    }
    return text.Finish(archive);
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
    HistoryText text(archive);
    text.Read(bytes, true);
    return text.Finish(archive);
}

int LoadHistory(DrawArchive& archive, const std::filesystem::path& exeFolder, MessageSink& messages) {
    const std::filesystem::path path = HistoryPath(exeFolder);
    // Some systems open a folder for reading as if it were a file; it is not a history either way.
    std::error_code sizeUnknown;
    std::ifstream file;
    if (!std::filesystem::is_directory(path, sizeUnknown)) file.open(path, std::ios::binary);
    if (!file.is_open()) {
        messages.ShowMessage(kHistoryMissingMessage);
        return -1;
    }
    const auto expected = std::filesystem::file_size(path, sizeUnknown);
    return ReadHistoryFile(archive, file, sizeUnknown ? 0 : static_cast<std::size_t>(expected));
}
