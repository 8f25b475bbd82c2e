#include "bets/journal.h"

#include "archive/decimal.h"
#include "platform/atomic_append.h"
#include "platform/text_line_end.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr char kFieldSeparator = '\t';
constexpr char kQueueSeparator = '#';

// The fields of one journal line: draw, numbers and wheels, each before its tab. A line with fewer
// tabs has empty texts for the fields it lacks; whatever follows the third tab is not looked at.
struct JournalLine {
    std::string_view draw;
    std::string_view numbers;
    std::string_view wheels;
};

std::string_view TakeField(std::string_view& rest) {
    const std::size_t tab = rest.find(kFieldSeparator);
    const std::string_view field = rest.substr(0, tab);
    rest = tab == std::string_view::npos ? std::string_view{} : rest.substr(tab + 1);
    return field;
}

JournalLine SplitLine(std::string_view line) {
    JournalLine fields;
    fields.draw = TakeField(line);
    fields.numbers = TakeField(line);
    fields.wheels = TakeField(line);
    return fields;
}

// A "#" closes an entry of the recall queues, so a field (only a hand-edited line can hold one) ends
// there: the two queues then keep one entry per line each.
void AppendQueueEntry(std::string& queue, std::string_view field) {
    queue += field.substr(0, field.find(kQueueSeparator));
    queue += kQueueSeparator;
}

// Takes the first entry off a queue.
std::string PopQueueEntry(std::string& queue) {
    const std::size_t end = queue.find(kQueueSeparator);
    std::string entry = queue.substr(0, end);
    queue.erase(0, end == std::string::npos ? end : end + 1);
    return entry;
}

}  // namespace

int AppendBet(std::int32_t drawIndex, std::string numbersText, std::string wheelsText, MessageSink& messages,
              const std::filesystem::path& journal) {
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
    line += kFieldSeparator;
    line += kTextLineEnd;  // the reader takes either ending

    switch (AppendAtomically(journal, line)) {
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

int LoadBetsForDraw(std::int32_t drawIndex, std::string& queueNumbers, std::string& queueWheels,
                    MessageSink& messages, const std::filesystem::path& journal) {
    // A folder of that name opens on some systems but holds no lines to read.
    std::error_code ignored;
    std::ifstream in;
    if (!std::filesystem::is_directory(journal, ignored)) in.open(journal, std::ios::binary);
    if (!in.is_open()) {
        messages.ShowMessage(kJournalNotReadMessage);
        return -1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    CollectBetsForDraw(bytes, drawIndex, queueNumbers, queueWheels);
    return 1;
}

void CollectBetsForDraw(std::string_view journalBytes, std::int32_t drawIndex, std::string& queueNumbers,
                        std::string& queueWheels) {
    std::string_view rest = journalBytes;
    while (!rest.empty()) {
        const std::size_t lineEnd = rest.find('\n');
        std::string_view line = rest.substr(0, lineEnd);
        rest = lineEnd == std::string_view::npos ? std::string_view{} : rest.substr(lineEnd + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;

        // The draw's value comes from the whole field, however long, so "0057" is draw 57.
        const JournalLine fields = SplitLine(line);
        if (DecimalPrefixValue(fields.draw) != drawIndex) continue;
        AppendQueueEntry(queueNumbers, fields.numbers);
        AppendQueueEntry(queueWheels, fields.wheels);
    }
}

RecalledBet RecallNextBet(std::int32_t shownDraw, std::int32_t& queueShown, std::string& queueNumbers,
                          std::string& queueWheels, MessageSink& messages,
                          const std::filesystem::path& journal) {
    RecalledBet shown;
    if (queueShown == 0) {
        queueNumbers.clear();
        queueWheels.clear();
        LoadBetsForDraw(shownDraw, queueNumbers, queueWheels, messages, journal);
    }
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
