#pragma once

#include "archive/message_sink.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kJournalFileName = "giocateLotto.txt";

inline constexpr std::string_view kMissingNumbersMessage = "Inserisci i numeri...";
inline constexpr std::string_view kMissingWheelsMessage = "Inserisci la ruota...";
inline constexpr std::string_view kJournalNotOpenedMessage = "File non aperto";
inline constexpr std::string_view kJournalWriteFailedMessage =
    "Giocata non salvata: errore di scrittura su giocateLotto.txt";
inline constexpr std::string_view kBetSavedMessage = "Giocata Salvata..";
inline constexpr std::string_view kJournalNotReadMessage = "File giocateLotto.txt non aperto";

// Appends "<draw>\t<numbers>\t<wheels>\t\n" to the journal with one write, so concurrent writers
// never interleave and a failed write leaves the file as it was; a last line left without its line
// end gets one first, in the same write, and the line is on disk before the save is reported.
// Returns 1 when saved, 0 when a text is empty, -1 when the file could not be opened or written;
// every case but 1 has shown its message.
int AppendBet(std::int32_t drawIndex, std::string numbersText, std::string wheelsText, MessageSink& messages,
              const std::filesystem::path& journal = std::filesystem::path(kJournalFileName));

// Appends "<numbers>#" and "<wheels>#" to the queues for every journal line saved for drawIndex,
// in file order. Returns 1, or -1 with a message when the journal cannot be opened.
int LoadBetsForDraw(std::int32_t drawIndex, std::string& queueNumbers, std::string& queueWheels,
                    MessageSink& messages,
                    const std::filesystem::path& journal = std::filesystem::path(kJournalFileName));

// The whole journal as bytes; nothing when it cannot be opened (a folder in its place included).
std::optional<std::string> ReadJournalBytes(
    const std::filesystem::path& journal = std::filesystem::path(kJournalFileName));

// What makes a line other than the writer's: the recall still takes what it can of such a line, as
// it always has, while a reader that prices bets sets it apart.
enum class JournalLineFault {
    None,
    MissingFields,  // fewer than three tabs
    BadDrawField,   // the draw field is not all digits
    RefusedBytes,   // a control byte, or a "#" that the recall queues could not carry, in the texts
};

// One line of the journal split at its tabs; a field the line lacks is empty.
struct JournalLine {
    int number = 0;         // from 1, empty lines counted
    std::string_view text;  // the whole line, its line end left out
    std::string_view draw;
    std::string_view numbers;
    std::string_view wheels;
    // The draw field's value as the recall takes it: "0057" is 57, a field without digits is 0.
    std::int32_t drawIndex = 0;
    JournalLineFault fault = JournalLineFault::None;
};

// The journal's lines in file order, empty ones passed over; a line ends with LF or CR LF.
class JournalLines {
public:
    explicit JournalLines(std::string_view bytes) : m_rest(bytes) {}
    // The next line; false after the last.
    bool Next(JournalLine& line);

private:
    std::string_view m_rest;
    int m_number = 0;
};

// The same reading from bytes already in memory (no message, no file).
void CollectBetsForDraw(std::string_view journalBytes, std::int32_t drawIndex, std::string& queueNumbers,
                        std::string& queueWheels);

// One "Previsione" click: the bet to show now (both texts empty at the end of a cycle).
struct RecalledBet {
    std::string numbers;
    std::string wheels;
};
RecalledBet RecallNextBet(std::int32_t shownDraw, std::int32_t& queueShown, std::string& queueNumbers,
                          std::string& queueWheels, MessageSink& messages,
                          const std::filesystem::path& journal = std::filesystem::path(kJournalFileName));
