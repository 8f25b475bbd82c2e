/*
 * Checks how bets are saved to the journal, read back and recalled click by click. The tests put
 * exact bytes into a journal or save through AppendBet, then compare the file's bytes, the two
 * queues, the bets that RecallDesk::Click gives, or the lines and faults that JournalLines
 * reports. A journal line holds draw, numbers and wheels, each followed by a tab. In the queues
 * each bet is one entry ended by '#', so the numbers and wheels of a bet are matched by their
 * position. Tables of cases feed the parameterized suites.
 */
#include "bets/journal.h"

#include "journal_test_support.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using row_name::PrintTo;

// What a click gives when there is no bet to show, which includes the blank step that closes each
// cycle.
const RecalledBet kNothing{"", ""};

// Makes a folder the working folder for one scope and goes back in the destructor. The working
// folder belongs to the whole process, so a test that left it changed would affect the tests after
// it. Copying is off because a copy's destructor would switch the folder a second time.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder)
        : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(m_previous); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

// Builds the bytes expected from one save: each of the three fields with a tab after it, the last
// one too, then the platform's line end.
std::string Line(std::string_view draw, std::string_view numbers, std::string_view wheels) {
    return std::string(draw) + '\t' + std::string(numbers) + '\t' + std::string(wheels) + '\t' +
           std::string(kTextLineEnd);
}

TEST(AppendBet, FirstSaveCreatesTheJournalInTheWorkingFolder) {
    TempFolder work;
    RecordingSink messages;
    {
        // AppendBet gets no path below, so it has to use its default file name in the working
        // folder. The inner scope puts the old folder back before `work` is destroyed.
        CurrentFolder inside(work.path());
        EXPECT_EQ(AppendBet(57, "5.12.33.", "BA.RO.", messages), 1);
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(ReadBytes(work / "giocateLotto.txt"), Line("57", "5.12.33.", "BA.RO."));
}

TEST(AppendBet, LinesAreOnlyAppended) {
    RecallDesk desk;
    // This line ends in a bare '\n' on every platform, so the comparison below also shows that a
    // save leaves existing line ends alone. Saving the same bet twice must give two lines, not
    // one.
    WriteBytes(desk.journal, "3\tx.\tBA.\t\n");
    EXPECT_EQ(AppendBet(57, "5.", "TT.", desk.messages, desk.journal), 1);
    EXPECT_EQ(AppendBet(57, "5.", "TT.", desk.messages, desk.journal), 1);
    EXPECT_EQ(ReadBytes(desk.journal), "3\tx.\tBA.\t\n" + Line("57", "5.", "TT.") + Line("57", "5.", "TT."));
    EXPECT_TRUE(desk.messages.shown.empty());
}

// A journal as a hand edit may leave it, then one save: the saved bet is a line of its own, and the
// line the player wrote is still read as it was.
struct HandEditCase {
    const char* name;
    std::string before;
    std::string after;  // the journal after saving 57, "5.", "RO."
    // Expected fault of the player's line, draw 12; the saved line of draw 57 must have none.
    JournalLineFault handLine = JournalLineFault::None;
};

class AppendBetAfterHandEdit : public testing::TestWithParam<HandEditCase> {};

TEST_P(AppendBetAfterHandEdit, SavedBetIsALineOfItsOwn) {
    RecallDesk desk;
    // Opening for writing creates the file even when `before` is empty, so that row saves into a
    // journal of zero bytes.
    WriteBytes(desk.journal, GetParam().before);
    ASSERT_EQ(AppendBet(57, "5.", "RO.", desk.messages, desk.journal), 1);
    EXPECT_TRUE(desk.messages.shown.empty());
    const std::string bytes = ReadBytes(desk.journal);
    EXPECT_EQ(bytes, GetParam().after);

    // The order of clicks matters: the first takes the saved bet, the second is the blank that
    // ends the cycle of draw 57. Only after it does a click on draw 12 load that draw's bets.
    EXPECT_EQ(desk.Click(57), (RecalledBet{"5.", "RO."}));
    EXPECT_EQ(desk.Click(57), kNothing);
    if (!GetParam().before.empty()) {
        EXPECT_EQ(desk.Click(12), (RecalledBet{"1.2.", "BA."}));
    }
    JournalLines lines(bytes);
    JournalLine line;
    std::vector<std::int32_t> draws;
    while (lines.Next(line)) {
        // The draw number tells the two lines apart: 12 is the player's, 57 the saved one.
        EXPECT_EQ(line.fault, line.drawIndex == 12 ? GetParam().handLine : JournalLineFault::None)
            << "line " << line.number;
        draws.push_back(line.drawIndex);
    }
    const std::vector<std::int32_t> expected =
        GetParam().before.empty() ? std::vector<std::int32_t>{57} : std::vector<std::int32_t>{12, 57};
    EXPECT_EQ(draws, expected);
}

// Has to stand above the table: objects at namespace scope in one source file are initialised in
// order of definition, and the rows copy this string.
const std::string kSaved = Line("57", "5.", "RO.");

// A last line without a line end gets the platform's one before the saved bet. If it ends in a
// bare '\r', only '\n' is added, on every platform, which makes one "\r\n" and not an extra line.
// A missing third tab is not filled in: that line keeps its MissingFields fault, yet a click still
// recalls its bet.
const HandEditCase kHandEdits[] = {
    {"NoJournalYet", "", kSaved},
    {"LastLineEnded", "12\t1.2.\tBA.\t\n", "12\t1.2.\tBA.\t\n" + kSaved},
    {"LastLineWithoutLineEnd", "12\t1.2.\tBA.\t", "12\t1.2.\tBA.\t" + std::string(kTextLineEnd) + kSaved},
    {"LastLineWithoutItsThirdTab", "12\t1.2.\tBA.", "12\t1.2.\tBA." + std::string(kTextLineEnd) + kSaved,
     JournalLineFault::MissingFields},
    {"LastLineEndingInBareCarriageReturn", "12\t1.2.\tBA.\t\r", "12\t1.2.\tBA.\t\r\n" + kSaved},
    {"CarriageReturnLineFeed", "12\t1.2.\tBA.\t\r\n", "12\t1.2.\tBA.\t\r\n" + kSaved},
};

INSTANTIATE_TEST_SUITE_P(Journals, AppendBetAfterHandEdit, testing::ValuesIn(kHandEdits), RowName());

struct RefusalCase {
    const char* name;
    const char* numbers;
    const char* wheels;
    std::string_view message;
};

class AppendBetRefusal : public testing::TestWithParam<RefusalCase> {};

// A refusal returns 0, while a journal that cannot be opened gives -1. The file must not even be
// created, so the texts have to be checked before the journal is opened for writing.
TEST_P(AppendBetRefusal, ShowsOneMessageAndWritesNothing) {
    RecallDesk desk;
    EXPECT_EQ(AppendBet(57, GetParam().numbers, GetParam().wheels, desk.messages, desk.journal), 0);
    EXPECT_EQ(desk.messages.shown, std::vector<std::string>{std::string(GetParam().message)});
    EXPECT_FALSE(std::filesystem::exists(desk.journal));
}

// With both texts empty only the message about the numbers is shown, so the numbers are checked
// first.
const RefusalCase kRefusals[] = {
    {"NoNumbers", "", "BA.", kMissingNumbersMessage},
    {"NoNumbersNorWheels", "", "", kMissingNumbersMessage},
    {"NoWheels", "5.", "", kMissingWheelsMessage},
};

INSTANTIATE_TEST_SUITE_P(EmptyTexts, AppendBetRefusal, testing::ValuesIn(kRefusals), RowName());

// A folder under the journal's name makes the open fail without any change of permissions.
TEST(AppendBetFailure, FolderInPlaceOfTheJournalIsNotOpened) {
    RecallDesk desk;
    std::filesystem::create_directory(desk.journal);
    EXPECT_EQ(AppendBet(57, "5.", "BA.", desk.messages, desk.journal), -1);
    EXPECT_EQ(desk.messages.shown, std::vector<std::string>{std::string(kJournalNotOpenedMessage)});
    EXPECT_TRUE(std::filesystem::is_empty(desk.journal));
}

// The queues start with an entry each, to show that a failed read neither clears them nor adds to
// them.
TEST(LoadBetsForDraw, MissingJournalLeavesTheQueues) {
    RecallDesk desk;
    std::string numbers = "1.#";
    std::string wheels = "BA.#";
    EXPECT_EQ(LoadBetsForDraw(57, numbers, wheels, desk.messages, desk.journal), -1);
    EXPECT_EQ(desk.messages.shown, std::vector<std::string>{std::string(kJournalNotReadMessage)});
    EXPECT_EQ(numbers, "1.#");
    EXPECT_EQ(wheels, "BA.#");
}

TEST(LoadBetsForDraw, FolderInPlaceOfTheJournalCannotBeRead) {
    RecallDesk desk;
    std::filesystem::create_directory(desk.journal);
    std::string numbers;
    std::string wheels;
    EXPECT_EQ(LoadBetsForDraw(57, numbers, wheels, desk.messages, desk.journal), -1);
    EXPECT_EQ(desk.messages.shown, std::vector<std::string>{std::string(kJournalNotReadMessage)});
    EXPECT_EQ(numbers, "");
}

// Loading adds to what the queues already hold: after "old#" come "1.#" and "3.4.#", and the line
// of draw 58 is passed over. The result is 1 although two bets were added, so it is not a count of
// bets.
TEST(LoadBetsForDraw, AppendsTheDrawsBetsInFileOrder) {
    RecallDesk desk;
    WriteBytes(desk.journal, "57\t1.\tBA.\t\n58\t2.\tCA.\t\n57\t3.4.\tFI.GE.\t\n");
    std::string numbers = "old#";
    std::string wheels = "OLD#";
    EXPECT_EQ(LoadBetsForDraw(57, numbers, wheels, desk.messages, desk.journal), 1);
    EXPECT_EQ(numbers, "old#1.#3.4.#");
    EXPECT_EQ(wheels, "OLD#BA.#FI.GE.#");
    EXPECT_TRUE(desk.messages.shown.empty());
}

// Draws are compared as numbers, so "0057" belongs to draw 57 and gives the third bet. The fourth
// click is blank, and the fifth starts again at the first bet; eight clicks cover two full cycles.
TEST(RecallNextBet, ThreeBetsMakeACycleOfFourClicks) {
    RecallDesk desk;
    WriteBytes(desk.journal,
               "57\t1.\tBA.\t\n9\t99.\tTT.\t\n57\t2.\tCA.\t\n0057\t3.\tFI.\t\n12\t98.\tRN.\t\n");
    const std::vector<RecalledBet> expected = {{"1.", "BA."}, {"2.", "CA."}, {"3.", "FI."}, kNothing,
                                               {"1.", "BA."}, {"2.", "CA."}, {"3.", "FI."}, kNothing};
    for (std::size_t click = 0; click < expected.size(); ++click) {
        EXPECT_EQ(desk.Click(57), expected[click]) << "click " << click + 1;
    }
    EXPECT_TRUE(desk.messages.shown.empty());
}

// The first click loads the queue while the file holds one bet. The bet saved next is not in that
// queue, so the second click is already the blank. The third click reads the file again and finds
// both bets, which are equal and still come as two clicks.
TEST(RecallNextBet, SavingDuringACycleShowsFromTheNextCycle) {
    RecallDesk desk;
    ASSERT_EQ(AppendBet(57, "1.", "BA.", desk.messages, desk.journal), 1);
    EXPECT_EQ(desk.Click(57), (RecalledBet{"1.", "BA."}));
    ASSERT_EQ(AppendBet(57, "1.", "BA.", desk.messages, desk.journal), 1);
    EXPECT_EQ(desk.Click(57), kNothing);
    EXPECT_EQ(desk.Click(57), (RecalledBet{"1.", "BA."}));
    EXPECT_EQ(desk.Click(57), (RecalledBet{"1.", "BA."}));
    EXPECT_EQ(desk.Click(57), kNothing);
}

// The queue belongs to the draw it was loaded for, not to the draw now shown. The blank that ends
// the cycle of draw 57 also comes before the bets of draw 58 are loaded.
TEST(RecallNextBet, MovingToAnotherDrawFinishesTheCycleFirst) {
    RecallDesk desk;
    WriteBytes(desk.journal, "57\t1.\tBA.\t\n57\t2.\tCA.\t\n58\t8.\tRO.\t\n");
    EXPECT_EQ(desk.Click(57), (RecalledBet{"1.", "BA."}));
    // Draw 58 is shown now; the rest of draw 57 still comes first.
    EXPECT_EQ(desk.Click(58), (RecalledBet{"2.", "CA."}));
    EXPECT_EQ(desk.Click(58), kNothing);
    EXPECT_EQ(desk.Click(58), (RecalledBet{"8.", "RO."}));
    EXPECT_EQ(desk.Click(58), kNothing);
}

// A failed read leaves queueShown at 0 and the next click tries again, hence two messages for two
// clicks.
TEST(RecallNextBet, WithoutJournalEveryClickShowsNothingAndComplains) {
    RecallDesk desk;
    EXPECT_EQ(desk.Click(57), kNothing);
    EXPECT_EQ(desk.Click(57), kNothing);
    EXPECT_EQ(desk.queueShown, 0);
    EXPECT_EQ(desk.messages.shown, std::vector<std::string>(2, std::string(kJournalNotReadMessage)));
}

// A readable journal without a bet for the draw is not a failure, so no message may appear.
TEST(RecallNextBet, NoBetForTheDrawShowsNothing) {
    RecallDesk desk;
    WriteBytes(desk.journal, "56\t1.\tBA.\t\n");
    EXPECT_EQ(desk.Click(57), kNothing);
    EXPECT_EQ(desk.Click(57), kNothing);
    EXPECT_TRUE(desk.messages.shown.empty());
}

TEST(RecallNextBet, FortyNumbersOnAllWheelsComeBackWhole) {
    RecallDesk desk;
    std::string numbers;
    for (int n = 51; n <= 90; ++n) numbers += std::to_string(n) + '.';
    const std::string wheels = "BA.CA.FI.GE.MI.NA.PA.RO.TO.VE.RN.TT.";
    // Forty numbers of three characters make 120 and twelve wheels make 36, so the line is well
    // past 99 characters. The short bet saved after it shows that reading goes on at the right
    // place behind a long line.
    ASSERT_GT(numbers.size() + wheels.size(), 99U);
    ASSERT_EQ(AppendBet(3999, numbers, wheels, desk.messages, desk.journal), 1);
    ASSERT_EQ(AppendBet(3999, "7.", "BA.", desk.messages, desk.journal), 1);
    EXPECT_EQ(desk.Click(3999), (RecalledBet{numbers, wheels}));
    EXPECT_EQ(desk.Click(3999), (RecalledBet{"7.", "BA."}));
    EXPECT_EQ(desk.Click(3999), kNothing);
}

// Bytes that a hand edit put into a line come back as they are and are saved again unchanged.
TEST(RecallNextBet, BytesAboveAsciiAreRecalledAndSavedUnchanged) {
    RecallDesk desk;
    std::string numbers = "1.2.";
    std::string wheels = "BA.";
    // Bytes 0x80 to 0xBF go into the numbers and 0xC0 to 0xFF into the wheels, so each of the 128
    // values passes through one recall and one save.
    for (int byte = 0x80; byte <= 0xFF; ++byte) (byte < 0xC0 ? numbers : wheels) += static_cast<char>(byte);
    const std::string line = "6\t" + numbers + '\t' + wheels + '\t' + std::string(kTextLineEnd);
    WriteBytes(desk.journal, line);
    const RecalledBet recalled = desk.Click(6);
    EXPECT_EQ(recalled, (RecalledBet{numbers, wheels}));
    ASSERT_EQ(AppendBet(6, recalled.numbers, recalled.wheels, desk.messages, desk.journal), 1);
    EXPECT_EQ(ReadBytes(desk.journal), line + line);
}

struct ReadCase {
    const char* name;
    std::string journal;
    std::int32_t draw;
    std::string numbers;  // queue after one load
    std::string wheels;
};

class CollectBetsForDrawTest : public testing::TestWithParam<ReadCase> {};

TEST_P(CollectBetsForDrawTest, Queues) {
    std::string numbers;
    std::string wheels;
    // Works on the bytes of a journal already in memory, so no file or message sink is needed
    // here.
    CollectBetsForDraw(GetParam().journal, GetParam().draw, numbers, wheels);
    EXPECT_EQ(numbers, GetParam().numbers);
    EXPECT_EQ(wheels, GetParam().wheels);
}

// Defined before the table because the rows copy it during initialisation.
const std::string kHugeField(500, '7');

// The draw field is read as a number: blanks, a sign and leading zeros are accepted, no digits
// give 0, and a value that is too large becomes the largest int32. A missing field still adds an
// empty entry, which keeps the queues in step: "57\t1.2.\n" gives "1.2.#" and "#". A '#' inside a
// field cuts it there, so "1.#2." gives "1.". In the long line of draw 58, "58\t" and 96 letters
// fill exactly 99 characters. The row with a zero byte passes lengths, since a string built from
// the bare literal would stop at that byte.
const ReadCase kReadCases[] = {
    {"Empty", "", 57, "", ""},
    {"LeadingZeros", "0057\t1.\tBA.\t\n", 57, "1.#", "BA.#"},
    {"DrawFieldWithoutDigitsIsZero", "x\t1.\tBA.\t\n\t2.\tCA.\t\n", 0, "1.#2.#", "BA.#CA.#"},
    {"DrawFieldWithoutDigitsIsNotOther", "x\t1.\tBA.\t\n", 57, "", ""},
    {"BlanksAndSign", " +57\t1.\tBA.\t\n-57\t2.\tCA.\t\n", 57, "1.#", "BA.#"},
    {"NegativeDraw", "-57\t2.\tCA.\t\n", -57, "2.#", "CA.#"},
    {"LongDrawFieldReadWhole", "0000000057\t1.\tBA.\t\n", 57, "1.#", "BA.#"},
    {"DrawFieldBeyondRangeClamped", "99999999999\t1.\tBA.\t\n", std::numeric_limits<std::int32_t>::max(),
     "1.#", "BA.#"},
    {"CarriageReturnLineFeed", "57\t1.\tBA.\t\r\n58\t2.\tCA.\t\r\n57\t3.\tFI.\t\r\n", 57, "1.#3.#",
     "BA.#FI.#"},
    {"MixedLineEnds", "57\t1.\tBA.\t\r\n57\t3.\tFI.\t\n", 57, "1.#3.#", "BA.#FI.#"},
    {"LastLineWithoutLineEndOnce", "57\t1.\tBA.\t\n57\t2.\tCA.\t", 57, "1.#2.#", "BA.#CA.#"},
    {"LastLineWithLineEndOnce", "57\t1.\tBA.\t\n57\t2.\tCA.\t\n", 57, "1.#2.#", "BA.#CA.#"},
    {"EmptyLinesYieldNothing", "\n\r\n\n57\t1.\tBA.\t\n\n", 57, "1.#", "BA.#"},
    {"AfterThirdTabIgnored", "57\t1.\tBA.\tRO.\tjunk\r\n", 57, "1.#", "BA.#"},
    {"NoWheelsTab", "57\t1.2.\n58\t3.\tBA.\t\n", 57, "1.2.#", "#"},
    {"OneFieldOnly", "57\n57\t2.\tCA.\t\n", 57, "#2.#", "#CA.#"},
    {"TwoTabsNoThird", "57\t1.\tBA.\r\n", 57, "1.#", "BA.#"},
    {"ShortLineNeverBorrowsTheNext", "57\t1.\n\t\t\t\n", 57, "1.#", "#"},
    {"LongLineReadWhole", "57\t" + kHugeField + "\tBA.\t\n57\t2.\tCA.\t\n", 57, kHugeField + "#2.#",
     "BA.#CA.#"},
    // A reader of 99 characters at a time would take the tail of the first line for a line of draw 57.
    {"LongLineOfOtherDrawSkippedWhole", "58\t" + std::string(96, 'x') + "57\t9.\tRO.\t\n57\t2.\tCA.\t\n", 57,
     "2.#", "CA.#"},
    {"HashEndsAField", "57\t1.#2.\tBA.#\t\n", 57, "1.#", "BA.#"},
    {"ZeroByteIsACharacter", std::string("57\t1.\0.\tBA.\t\n", 13), 57, std::string("1.\0.#", 5), "BA.#"},
};

INSTANTIATE_TEST_SUITE_P(Journals, CollectBetsForDrawTest, testing::ValuesIn(kReadCases), RowName());

// The lines as a reader that prices bets takes them: every non-empty line once, numbered as the file
// counts lines, with what keeps it from standing for a saved bet.
struct LineCase {
    const char* name;
    std::string journal;
    int number;
    // The number read from the draw field even when the field is at fault: "57x" gives 57 and "x"
    // gives 0, both with BadDrawField.
    std::int32_t drawIndex;
    JournalLineFault fault;
};

class JournalLinesTest : public testing::TestWithParam<LineCase> {};

TEST_P(JournalLinesTest, LastLineNumberedWithItsFault) {
    JournalLines lines(GetParam().journal);
    JournalLine line;
    JournalLine last;
    int count = 0;
    while (lines.Next(line)) {
        // Keeping a copy makes the checks independent of what the final Next(), the one that
        // returns false, leaves in `line`.
        last = line;
        ++count;
    }
    // Without any line `last` would still be a default object, and comparing it would say nothing
    // about the reader.
    ASSERT_GE(count, 1);
    EXPECT_EQ(last.number, GetParam().number);
    EXPECT_EQ(last.drawIndex, GetParam().drawIndex);
    EXPECT_EQ(last.fault, GetParam().fault);
}

const LineCase kLineCases[] = {
    {"AsWritten", "57\t5.12.\tBA.RO.\t\n", 1, 57, JournalLineFault::None},
    {"EmptyLinesCounted", "57\t1.\tBA.\t\r\n\r\n\n58\t2.\tCA.\t\r\n", 4, 58, JournalLineFault::None},
    {"LeadingZeros", "0057\t1.\tBA.\t\n", 1, 57, JournalLineFault::None},
    {"BytesAboveAsciiAreCharacters", "57\t1.\xE8.\tBA.\xFF\t\n", 1, 57, JournalLineFault::None},
    {"AfterThirdTabNotLookedAt", "57\t1.\tBA.\t\x01#\r\n", 1, 57, JournalLineFault::None},
    {"TwoTabs", "57\t1.\tBA.\n", 1, 57, JournalLineFault::MissingFields},
    {"OneField", "57", 1, 57, JournalLineFault::MissingFields},
    {"DrawWithoutDigits", "x\t1.\tBA.\t\n", 1, 0, JournalLineFault::BadDrawField},
    {"EmptyDraw", "\t1.\tBA.\t\n", 1, 0, JournalLineFault::BadDrawField},
    {"DrawWithSign", "+57\t1.\tBA.\t\n", 1, 57, JournalLineFault::BadDrawField},
    {"DrawWithBlank", " 57\t1.\tBA.\t\n", 1, 57, JournalLineFault::BadDrawField},
    {"DrawWithTail", "57x\t1.\tBA.\t\n", 1, 57, JournalLineFault::BadDrawField},
    {"ZeroByteInNumbers", std::string("57\t1.\0.\tBA.\t\n", 13), 1, 57, JournalLineFault::RefusedBytes},
    {"CarriageReturnInWheels", "57\t1.\tBA\r.\t\n", 1, 57, JournalLineFault::RefusedBytes},
    {"HashInNumbers", "57\t1.#2.\tBA.\t\n", 1, 57, JournalLineFault::RefusedBytes},
};

INSTANTIATE_TEST_SUITE_P(Journals, JournalLinesTest, testing::ValuesIn(kLineCases), RowName());

TEST(ReadJournalBytes, MissingJournalAndFolderInItsPlaceGiveNothing) {
    TempFolder folder;
    // This check has to come before the folder is created, as both use the same path.
    EXPECT_FALSE(ReadJournalBytes(folder / "giocateLotto.txt"));
    std::filesystem::create_directory(folder / "giocateLotto.txt");
    EXPECT_FALSE(ReadJournalBytes(folder / "giocateLotto.txt"));
}

}  // namespace
