/*
 * Saves bets as tab-separated lines of a text file and brings those of one draw back, one per
 * call. On the way back the file is read whole, JournalLines cuts it into lines and fields, and
 * the lines of the draw asked for go into two text queues owned by the caller. RecallNextBet fills
 * the queues when its counter is 0 and then pops both together, so entry k of one always has to
 * belong to entry k of the other.
 */
#include "bets/journal.h"

#include "archive/decimal.h"
#include "platform/atomic_append.h"
#include "platform/text_line_end.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr char kFieldSeparator = '\t';
constexpr char kQueueSeparator = '#';

// Counting tabs tells an empty field closed by a tab from one the line lacks: "57\t5." gives "57",
// "5." and an empty wheels field, with tabs at 1.
std::string_view TakeField(std::string_view& rest, int& tabs) {
    const std::size_t tab = rest.find(kFieldSeparator);
    const std::string_view field = rest.substr(0, tab);
    tabs += tab == std::string_view::npos ? 0 : 1;
    rest = tab == std::string_view::npos ? std::string_view{} : rest.substr(tab + 1);
    return field;
}

bool AllDigits(std::string_view field) {
    // all_of is true for an empty range, so an empty field needs its own test.
    return !field.empty() &&
           std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool HasRefusedByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control bytes
        // without the cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || c == kQueueSeparator;
    });
}

JournalLineFault FaultOf(const JournalLine& line, int tabs) {
    constexpr int kTabsOfALine = 3;
    // Missing tabs are reported before anything else, so "abc" alone is MissingFields and not
    // BadDrawField. Next takes three fields, so tabs never passes 3.
    if (tabs < kTabsOfALine) return JournalLineFault::MissingFields;
    if (!AllDigits(line.draw)) return JournalLineFault::BadDrawField;
    if (HasRefusedByte(line.numbers) || HasRefusedByte(line.wheels)) return JournalLineFault::RefusedBytes;
    return JournalLineFault::None;
}

// A "#" closes an entry of the recall queues, so a field (only a hand-edited line can hold one) ends
// there: the two queues then keep one entry per line each.
void AppendQueueEntry(std::string& queue, std::string_view field) {
    // Without a "#" find gives npos and substr keeps the whole field; "5.#7." is queued as "5.#".
    queue += field.substr(0, field.find(kQueueSeparator));
    queue += kQueueSeparator;
}

// Takes the first entry off a queue.
std::string PopQueueEntry(std::string& queue) {
    const std::size_t end = queue.find(kQueueSeparator);
    std::string entry = queue.substr(0, end);
    // The separator goes with its entry; erase(0, npos) empties a queue that holds no separator.
    queue.erase(0, end == std::string::npos ? end : end + 1);
    return entry;
}

}  // namespace

int AppendBet(std::int32_t drawIndex, std::string numbersText, std::string wheelsText, MessageSink& messages,
              const std::filesystem::path& journal) {
    // Numbers are checked first, so when both texts are empty only their message is shown.
    if (numbersText.empty()) {
        messages.ShowMessage(kMissingNumbersMessage);
        return 0;
    }
    if (wheelsText.empty()) {
        messages.ShowMessage(kMissingWheelsMessage);
        return 0;
    }

    std::string line = std::to_string(drawIndex);
    line += kFieldSeparator;
    line += numbersText;
    line += kFieldSeparator;
    line += wheelsText;
    // This third tab closes the wheels field; without it FaultOf would report MissingFields for
    // every saved line.
    line += kFieldSeparator;
    line += kTextLineEnd;  // the reader takes either ending

    switch (AppendLineAtomically(journal, line)) {
        case AppendResult::Written:
            return 1;
        case AppendResult::OpenFailed:
            messages.ShowMessage(kJournalNotOpenedMessage);
            return -1;
        case AppendResult::WriteFailed:
            break;
    }
    messages.ShowMessage(kJournalWriteFailedMessage);
    return -1;
}

std::optional<std::string> ReadJournalBytes(const std::filesystem::path& journal) {
    // A folder of that name opens on some systems but holds no lines to read.
    std::error_code ignored;
    std::ifstream in;
    if (!std::filesystem::is_directory(journal, ignored)) in.open(journal, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The views put into `line` point into the bytes given to the constructor, which have to outlive
// them. When no line is left, `line` keeps its former content.
bool JournalLines::Next(JournalLine& line) {
    while (!m_rest.empty()) {
        const std::size_t lineEnd = m_rest.find('\n');
        std::string_view text = m_rest.substr(0, lineEnd);
        m_rest = lineEnd == std::string_view::npos ? std::string_view{} : m_rest.substr(lineEnd + 1);
        ++m_number;
        // The CR goes before the test for emptiness, so a blank line ending in CR LF is passed
        // over too.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.empty()) continue;

        int tabs = 0;
        line.number = m_number;
        line.text = text;
        line.draw = TakeField(text, tabs);
        line.numbers = TakeField(text, tabs);
        line.wheels = TakeField(text, tabs);
        // The draw's value comes from the whole field, however long, so "0057" is draw 57.
        line.drawIndex = DecimalPrefixValue(line.draw);
        line.fault = FaultOf(line, tabs);
        return true;
    }
    return false;
}

int LoadBetsForDraw(std::int32_t drawIndex, std::string& queueNumbers, std::string& queueWheels,
                    MessageSink& messages, const std::filesystem::path& journal) {
    const std::optional<std::string> bytes = ReadJournalBytes(journal);
    if (!bytes) {
        messages.ShowMessage(kJournalNotReadMessage);
        return -1;
    }
    CollectBetsForDraw(*bytes, drawIndex, queueNumbers, queueWheels);
    return 1;
}

void CollectBetsForDraw(std::string_view journalBytes, std::int32_t drawIndex, std::string& queueNumbers,
                        std::string& queueWheels) {
    JournalLines lines(journalBytes);
    JournalLine line;
    while (lines.Next(line)) {
        if (line.drawIndex != drawIndex) continue;
        AppendQueueEntry(queueNumbers, line.numbers);
        AppendQueueEntry(queueWheels, line.wheels);
    }
}

RecalledBet RecallNextBet(std::int32_t shownDraw, std::int32_t& queueShown, std::string& queueNumbers,
                          std::string& queueWheels, MessageSink& messages,
                          const std::filesystem::path& journal) {
    RecalledBet shown;
    // Loading appends, so leftovers are cleared first. shownDraw matters only here: while
    // queueShown is above 0 the calls go on with the bets already queued, and a caller that moves
    // to another draw has to set it to 0 to see that draw's bets.
    if (queueShown == 0) {
        queueNumbers.clear();
        queueWheels.clear();
        LoadBetsForDraw(shownDraw, queueNumbers, queueWheels, messages, journal);
    }
    // A draw without bets and a journal that could not be opened both end here. The test is on the
    // queue and not on the entry: a line with an empty numbers field still queued its "#" and is
    // popped as a bet.
    if (queueNumbers.empty()) {
        // The click after the last bet shows nothing and lets the next one read the journal again.
        queueShown = 0;
        return shown;
    }
    shown.numbers = PopQueueEntry(queueNumbers);
    shown.wheels = PopQueueEntry(queueWheels);
    ++queueShown;
    return shown;
}
