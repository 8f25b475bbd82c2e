/*
 * Checks how the texts of the play form become either a play or messages beside the fields at
 * fault. Each table row fills the texts, ReadPlayForm reads them in one call, and the row states
 * the numbers read, the open stake fields and the messages expected. A second table tries the
 * colpi text alone through ReadColpiText, and two single tests then follow a bad colpi text and
 * left-out numbers through the whole form. Messages are compared in full, so a change of wording
 * fails here.
 */
#include "play/play_form.h"

#include "play/played_wheels.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

// 0,33 is 33 cents, 3 more than a multiple of 5, so both rows that stake it expect this text. The
// escaped bytes are the euro sign in UTF-8.
constexpr const char* kOffStep = "La posta deve essere un multiplo di 0,05 \xE2\x82\xAC.";

struct FormRow {
    const char* name;
    const char* numbers;
    const char* wheels;
    // A row may give fewer than five stakes. The entries it leaves out are null pointers, which
    // the test turns into blank text before the form is read.
    std::array<const char*, kSortCount> stakes;
    std::vector<std::int32_t> numbersRead;
    // True where there are enough numbers for the sort: one number opens the estratto alone, two
    // open the ambo as well, five or more open all.
    std::array<bool, kSortCount> open;
    // The messages beside the numbers, the wheels, each stake and the cost; all empty for a play.
    std::string numbersMessage;
    std::string wheelsMessage;
    // Kept in sort order. Entries a row leaves out are empty strings, which demand that no message
    // appears beside those stakes.
    std::array<std::string, kSortCount> stakeMessages;
    std::string costMessage;
};

class ReadPlayFormCase : public testing::TestWithParam<FormRow> {};

TEST_P(ReadPlayFormCase, PutsEachFaultBesideItsFieldAndGivesAPlayOnlyWithoutOne) {
    const FormRow& row = GetParam();
    PlayFormTexts texts{row.numbers, row.wheels, {}, {}};
    // The rows give the five sorts, estratto to cinquina, wherever the form puts their fields; the
    // stakes the row does not give are blank fields.
    const auto fieldOf = [](std::size_t k) { return StakeFieldOf(static_cast<int>(k) + 1); };
    for (std::size_t k = 0; k < kSortCount; ++k)
        texts.stakes[fieldOf(k)] = row.stakes[k] != nullptr ? row.stakes[k] : "";
    const PlayForm form = ReadPlayForm(texts);
    // Gathers the results back from the form's field order, so that they compare with the rows
    // from estratto to cinquina.
    std::array<bool, kSortCount> open{};
    std::array<std::string, kSortCount> messages;
    for (std::size_t k = 0; k < kSortCount; ++k) {
        open[k] = form.stakeFields.open[fieldOf(k)];
        messages[k] = form.stakeFields.messages[fieldOf(k)];
    }
    EXPECT_EQ(form.numbers, row.numbersRead);
    EXPECT_EQ(open, row.open);
    EXPECT_EQ(form.numbersMessage, row.numbersMessage);
    EXPECT_EQ(form.wheelsMessage, row.wheelsMessage);
    EXPECT_EQ(messages, row.stakeMessages);
    EXPECT_EQ(form.stakeFields.costMessage, row.costMessage);
    // The colpi message has no part in this condition: these rows all read with a blank colpi
    // text, which is no fault.
    const bool clean = row.numbersMessage.empty() && row.wheelsMessage.empty() && row.costMessage.empty() &&
                       std::all_of(row.stakeMessages.begin(), row.stakeMessages.end(),
                                   [](const std::string& message) { return message.empty(); });
    // Holds in both directions: one message withholds the play, and no message must yield it, as
    // with "x" and "-3" in the fields that a single number leaves closed.
    EXPECT_EQ(form.play.has_value(), clean);
    EXPECT_EQ(form.FirstMessage().empty(), clean);
}

constexpr std::array<bool, kSortCount> kTwoOpen = {true, true, false, false, false};
// Expected for eleven numbers too: the fields open by count even when that count is refused.
constexpr std::array<bool, kSortCount> kAllOpen = {true, true, true, true, true};
constexpr std::array<bool, kSortCount> kNoneOpen = {false, false, false, false, false};

// The cost limits show in the sums: 0,50 and 0.5 make 1.00, the least allowed, while 60 and 150
// make 210.00, past the most. In the last row a cost of 2.00 is allowed, but 2 euro on the
// cinquina could win 12,000,000.00, twice the cap.
const FormRow kFormRows[] = {
    {"AmboOnTwoNumbers", "5.12.", "BA.", {"", "1"}, {5, 12}, kTwoOpen, "", "", {}, ""},
    {"StakesWithCommaAndPoint", "5.12.", "BA.", {"0,50", "0.5"}, {5, 12}, kTwoOpen, "", "", {}, ""},
    // A field the numbers cannot fill counts as no stake, whatever it holds.
    {"ClosedFieldIsIgnored",
     "5.",
     "TT.",
     {"1", "x", "-3"},
     {5},
     {true, false, false, false, false},
     "",
     "",
     {},
     ""},
    {"NumberWithoutItsStopIsNotRead",
     "5.12",
     "BA.",
     {"1", "1"},
     {5},
     {true, false, false, false, false},
     "",
     "",
     {},
     ""},
    {"NoNumbers",
     "",
     "BA.",
     {"1"},
     {},
     kNoneOpen,
     "La giocata non ha numeri: sceglierne da 1 a 10.",
     "",
     {},
     ""},
    {"ElevenNumbers",
     "1.2.3.4.5.6.7.8.9.10.11.",
     "BA.",
     {"1"},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
     kAllOpen,
     "La giocata ha 11 numeri: se ne giocano al massimo 10.",
     "",
     {},
     ""},
    {"EmptyWheelsText", "5.12.", "", {"", "1"}, {5, 12}, kTwoOpen, "", std::string(kNoWheelMessage), {}, ""},
    {"StakeOffStep", "5.12.", "BA.", {"1", "0,33"}, {5, 12}, kTwoOpen, "", "", {"", kOffStep}, ""},
    {"NegativeStake",
     "5.12.",
     "BA.",
     {"-1", "2"},
     {5, 12},
     kTwoOpen,
     "",
     "",
     {"La posta non pu\xC3\xB2 essere negativa."},
     ""},
    {"StakeNotAnAmount",
     "5.12.",
     "BA.",
     {"uno", "2"},
     {5, 12},
     kTwoOpen,
     "",
     "",
     {"Scrivere un importo in euro, per esempio 0,50."},
     ""},
    // The cost is judged only on stakes that read.
    {"BadStakeAloneIsTold", "5.12.", "BA.", {"0,33", ""}, {5, 12}, kTwoOpen, "", "", {kOffStep}, ""},
    {"CostBelowOneEuro",
     "5.12.",
     "BA.",
     {"0,50", ""},
     {5, 12},
     kTwoOpen,
     "",
     "",
     {},
     "Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 0,50 \xE2\x82\xAC."},
    {"CostAboveTwoHundred",
     "5.12.",
     "BA.",
     {"60", "150"},
     {5, 12},
     kTwoOpen,
     "",
     "",
     {},
     "Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 210,00 \xE2\x82\xAC."},
    {"OverTheCap",
     "1.2.3.4.5.",
     "BA.",
     {"", "", "", "", "2"},
     {1, 2, 3, 4, 5},
     kAllOpen,
     "",
     "",
     {},
     "Giocata rifiutata: la vincita lorda pi\xC3\xB9 alta possibile in un colpo, 12.000.000,00 \xE2\x82\xAC, "
     "supera il limite di 6.000.000,00 \xE2\x82\xAC."},
};
INSTANTIATE_TEST_SUITE_P(Rows, ReadPlayFormCase, testing::ValuesIn(kFormRows), RowName());

// A count of 0 has two meanings that only the message tells apart: with an empty message it asks
// for all the draws left, with any other the text was refused.
struct ColpiRow {
    const char* name;
    const char* text;
    int colpi;
    std::string message;
};

class ReadColpiTextCase : public testing::TestWithParam<ColpiRow> {};

TEST_P(ReadColpiTextCase, GivesTheCountOrAllOrTheMessage) {
    const ColpiReading read = ReadColpiText(GetParam().text);
    EXPECT_EQ(read.colpi, GetParam().colpi);
    EXPECT_EQ(read.error, GetParam().message);
}

// Must stay above the rows that copy it, since objects at namespace scope in one file are
// initialised in the order they are defined.
const std::string kNoColpi =
    "I colpi vanno da 1 in su, o \"tutti\" per ogni estrazione dopo quella mostrata.";
const std::string kNotACount = "Scrivere un numero intero, o \"tutti\".";
const std::string kTooLarge = "Numero troppo grande: al massimo 2.147.483.647.";

// Digits are judged by their value and other text by its form: "000" is a count below 1, while
// "-3" and "2,5" are no counts at all.
const ColpiRow kColpiRows[] = {
    {"Blank", "", 0, ""},
    {"Tutti", "tutti", 0, ""},
    {"TutteAsBefore", " tutte ", 0, ""},
    {"Eighteen", "18", 18, ""},
    // More than the draws left is the player's to ask: the run plays those left and says so.
    {"Fifty", "50", 50, ""},
    {"LargestAnIntHolds", "2147483647", std::numeric_limits<int>::max(), ""},
    // Refused, never held at the limit: "282 dei 2.147.483.647 chiesti" named a count nobody typed.
    {"PastAnInt", "2147483648", 0, kTooLarge},
    {"TwentyNines", "99999999999999999999", 0, kTooLarge},
    {"Zero", "0", 0, kNoColpi},
    {"Zeros", "000", 0, kNoColpi},
    {"Negative", "-3", 0, kNotACount},
    {"Word", "tanti", 0, kNotACount},
    {"Decimal", "2,5", 0, kNotACount},
};
INSTANTIATE_TEST_SUITE_P(Rows, ReadColpiTextCase, testing::ValuesIn(kColpiRows), RowName());

// Colpi at fault is told beside them and gives no play; the stakes and numbers are still read.
TEST(ReadPlayForm, ColpiAtFaultGiveNoPlay) {
    // The other texts would make a valid play, so only the colpi can withhold it.
    const PlayForm form = ReadPlayForm({"5.12.", "BA.", {"", "1"}, "0"});
    EXPECT_EQ(form.colpiMessage, kNoColpi);
    EXPECT_EQ(form.FirstMessage(), kNoColpi);
    EXPECT_FALSE(form.play.has_value());
    EXPECT_EQ(ReadPlayForm({"5.12.", "BA.", {"", "1"}, "7"}).colpi, 7);
}

// A recalled bet "5.5.99." is priced on 5 alone, and the window says which pieces it left out.
TEST(ReadPlayForm, TellsThePiecesOfTheNumbersTextItLeftOut) {
    // The second 5 is a repeat and 99 is past 90. Both go into the note, which is no fault, so the
    // play is still made.
    const PlayForm form = ReadPlayForm({"5.5.99.", "BA.", {"1"}, ""});
    EXPECT_EQ(form.numbers, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(form.numbersNote, "Tralasciati dal testo dei numeri: \"5\", \"99\".");
    EXPECT_TRUE(form.play.has_value());
    // One piece left out puts the note in the singular. Here 12 lacks its closing stop.
    EXPECT_EQ(ReadPlayForm({"5.12", "BA.", {"1"}, ""}).numbersNote,
              "Tralasciato dal testo dei numeri: \"12\".");
    EXPECT_TRUE(ReadPlayForm({"5.12.", "BA.", {"1"}, ""}).numbersNote.empty());
}

}  // namespace
