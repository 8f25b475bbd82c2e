#pragma once

#include "play/payout.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The stake fields of every window that takes stakes, in the order the form shows them. A sort is
// one more row of this table; fields that share a row number stand side by side under one caption.
struct StakeFieldKind {
    int row = 0;
    std::u16string_view rowCaption;  // with & before its key; read from the row's first field
    std::u16string_view caption;     // the field's own, inside a shared row; empty when alone
    std::u16string_view name;        // its accessible name, the subject of its messages
    int sort = 0;                    // 1-based, the stake's place in SortStakes: kStakeSorts tells its
                                     // scenario key and the fewest numbers it needs
};

inline constexpr int kFirstDeterminatoSort = static_cast<int>(kDeterminatoStake) + 1;
inline constexpr int kAmbettoSort = static_cast<int>(kAmbettoStake) + 1;

// As on today's slip: the estratto, its five positions side by side, the ambetto, then ambo to
// cinquina. Captions are UTF-16 literals, so every compiler keeps their accented letters.
inline constexpr std::array<StakeFieldKind, kStakeCount> kStakeFields = {{
    {0, u"&Estratto", u"", u"Estratto", 1},
    {1, u"&Determinato", u"1\u00b0", u"Estratto determinato 1\u00b0", kFirstDeterminatoSort},
    {1, u"&Determinato", u"2\u00b0", u"Estratto determinato 2\u00b0", kFirstDeterminatoSort + 1},
    {1, u"&Determinato", u"3\u00b0", u"Estratto determinato 3\u00b0", kFirstDeterminatoSort + 2},
    {1, u"&Determinato", u"4\u00b0", u"Estratto determinato 4\u00b0", kFirstDeterminatoSort + 3},
    {1, u"&Determinato", u"5\u00b0", u"Estratto determinato 5\u00b0", kFirstDeterminatoSort + 4},
    {2, u"Am&betto", u"", u"Ambetto", kAmbettoSort},
    {3, u"&Ambo", u"", u"Ambo", 2},
    {4, u"&Terno", u"", u"Terno", 3},
    {5, u"&Quaterna", u"", u"Quaterna", 4},
    {6, u"C&inquina", u"", u"Cinquina", 5},
}};
inline constexpr std::size_t kStakeFieldCount = kStakeFields.size();

// The texts of the fields as typed, in kStakeFields' order.
using StakeTexts = std::array<std::string, kStakeFieldCount>;

// The stake fields read for a play of a given count of numbers: which fields it opens, the stakes
// of the open ones, and each fault beside its field. A closed field counts as no stake, whatever it
// holds.
struct StakeFieldsRead {
    SortStakes stakes{};
    std::array<bool, kStakeFieldCount> open{};
    std::array<std::string, kStakeFieldCount> messages;
    std::string costMessage;  // the cost of a colpo or the cap, shown below the stakes
    bool read = true;         // every open field holds a stake

    // A fault of the stake on `sort`, beside its field; the first told stays.
    void TellStake(int sort, std::string message);
    void TellCost(std::string message);
    // The first message in the order of the fields, then the cost's; empty when there is none.
    std::string FirstMessage() const;
};

StakeFieldsRead ReadStakeFields(const StakeTexts& texts, std::size_t numberCount);

// The field that stakes on `sort`, kStakeFieldCount for none.
std::size_t StakeFieldOf(int sort);
