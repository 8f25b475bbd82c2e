// Bytes in: a draw index, a journal and a numbers text. The journal reader must keep its two queues
// in step whatever the lines hold, every line must come out of "Le mie giocate" either priced or
// listed apart, and the parsed bet must be counted against any drawn numbers the way a plain set
// intersection counts them.
#include "bets/journal.h"
#include "bets/number_list.h"
#include "bets/win_evaluation.h"
#include "reports/my_bets.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

namespace {

constexpr char kPartSeparator = '\xff';

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckJournal(std::string_view journal, std::int32_t draw) {
    std::string numbers;
    std::string wheels;
    CollectBetsForDraw(journal, draw, numbers, wheels);
    const auto entries = std::count(numbers.begin(), numbers.end(), '#');
    Require(entries == std::count(wheels.begin(), wheels.end(), '#'));
    Require(numbers.empty() || numbers.back() == '#');
    Require(wheels.empty() || wheels.back() == '#');

    // A journal read twice gives every bet twice, when its last line is finished.
    if (journal.empty() || journal.back() != '\n') return;
    std::string twiceNumbers;
    std::string twiceWheels;
    const std::string twice = std::string(journal) + std::string(journal);
    CollectBetsForDraw(twice, draw, twiceNumbers, twiceWheels);
    Require(twiceNumbers == numbers + numbers);
    Require(twiceWheels == wheels + wheels);
}

BetEntries CheckNumberList(const std::string& text) {
    BetEntries bet;
    ParseNumberList(bet, text);
    // A number counts only once its full stop closes it, so a digit added at the end changes nothing.
    BetEntries extended;
    ParseNumberList(extended, text + "7");
    Require(extended == bet);
    return bet;
}

// The draws: the text's bytes as small signed numbers, so that zeros, repeats, negative numbers and
// numbers past 90 all come up.
DrawArchive MakeDraw(std::string_view bytes) {
    DrawArchive archive;
    DrawRecord& record = archive.SlotForWriting(1);
    std::size_t next = 0;
    for (auto& wheel : record.numbers) {
        for (auto& number : wheel) {
            number = bytes.empty() ? 0 : static_cast<std::int8_t>(bytes[next++ % bytes.size()]);
        }
    }
    return archive;
}

// Over a history of one draw, every line is a bet waiting for its first colpo, a bet with the note
// that says why it is not played, or a line the reader refuses, listed apart with its reason.
void CheckMyBets(std::string_view journal, std::string_view bytes) {
    const MyBets bets = PriceMyBets(journal, MakeDraw(bytes), 1, {});
    std::size_t lines = 0;
    JournalLines reader(journal);
    JournalLine line;
    while (reader.Next(line)) ++lines;
    Require(bets.rows.size() + bets.unreadable.size() == lines);
    for (const MyBetRow& row : bets.rows)
        Require(row.money.spent == 0 && (row.note.empty() ? row.pending && row.draw == 1 : !row.pending));
    for (const UnreadLine& unread : bets.unreadable) Require(!unread.reason.empty());
}

void CheckHits(const BetEntries& bet, std::string_view bytes) {
    const DrawArchive archive = MakeDraw(bytes);
    std::set<std::int32_t> betNumbers;
    for (const std::int32_t entry : bet) {
        if (entry >= 1) betNumbers.insert(entry);
    }
    std::size_t best = 0;
    std::string expectedList;
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        std::set<std::int32_t> hits;
        for (const std::int32_t number : archive[1].numbers[wheel]) {
            if (betNumbers.count(number) != 0) hits.insert(number);
        }
        if (!hits.empty()) expectedList += std::string(kWheelCodes[wheel]) + ' ';
        best = std::max(best, hits.size());
    }
    std::string wheelList;
    Require(CountWheelHits(archive, 1, BetMembership(bet), wheelList) == static_cast<int>(best));
    Require(wheelList == expectedList);
    Require(best <= kNumbersPerWheel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t draw = 0;
    if (size >= sizeof draw) {
        std::memcpy(&draw, data, sizeof draw);
        data += sizeof draw;
        size -= sizeof draw;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t separator = input.find(kPartSeparator);
    const std::string_view journal = input.substr(0, separator);
    const std::string numbersText(separator == std::string_view::npos ? std::string_view{}
                                                                      : input.substr(separator + 1));

    CheckJournal(journal, draw);
    CheckMyBets(journal, numbersText);
    const BetEntries bet = CheckNumberList(numbersText);
    CheckHits(bet, numbersText);
    return 0;
}
