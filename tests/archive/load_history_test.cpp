/*
 * Tests how the file storico.txt is found in a folder and loaded into a draw archive, with
 * failures reported through a message sink. Small files in a temporary folder cover missing,
 * unreadable, empty and ordinary input. A long generated file is then loaded and held slot by slot
 * against ParseHistory on the same text in memory. The OfficialArchive tests load a shared data
 * file and check known draws in it.
 */
#include "archive/history_reader.h"

#include "shared_data.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Keeps the messages in the order they were shown, so a test can check their number as well as
// their wording.
class RecordingSink : public MessageSink {
public:
    // The view is copied into a string, because the text it points to may be gone once the call
    // returns.
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // Binary mode keeps line endings as given. In text mode Windows would write each line feed as
    // carriage return and line feed, and the files would no longer hold the bytes under test.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using Row = std::array<std::int32_t, kNumbersPerWheel>;

// The result refers into the record, so the record must outlive it.
const Row& RowOf(const DrawRecord& record, Wheel wheel) {
    return record.numbers[static_cast<std::size_t>(WheelPosition(wheel))];
}

TEST(HistoryPath, IsTheFolderJoinedWithTheFileName) {
    const std::filesystem::path folder = std::filesystem::path("opt") / "quorvela";
    EXPECT_EQ(HistoryPath(folder), folder / "storico.txt");
}

TEST(HistoryPath, EmptyFolderNamesTheRoot) {
    // Built with += because joining an empty path to a name with the slash operator gives the name
    // alone, without the leading separator expected here.
    std::filesystem::path expected;
    expected += std::filesystem::path::preferred_separator;
    expected += "storico.txt";
    EXPECT_EQ(HistoryPath({}), expected);
}

TEST(LoadHistory, MissingFileShowsOneMessageAndLeavesArchive) {
    TempFolder folder;
    DrawArchive archive;
    // Writing to slot 3 makes the archive four slots long, with 1999 as a mark in the last. A
    // failed load that cleared or shortened the archive would show in the checks below.
    archive.SlotForWriting(3).year = 1999;
    RecordingSink sink;
    EXPECT_EQ(LoadHistory(archive, folder.path(), sink), -1);
    EXPECT_EQ(sink.messages, std::vector<std::string>{"File storico.txt non esiste"});
    EXPECT_EQ(archive.SlotCount(), 4);
    EXPECT_EQ(archive[3].year, 1999);
    EXPECT_EQ(archive[1], DrawRecord{});
}

TEST(LoadHistory, FolderNamedLikeTheFileCannotBeRead) {
    TempFolder folder;
    // The name exists but is no readable file, so finding the name is not enough for a load to
    // succeed; the outcome is the same -1 as for a missing file.
    std::filesystem::create_directory(folder / "storico.txt");
    DrawArchive archive;
    RecordingSink sink;
    EXPECT_EQ(LoadHistory(archive, folder.path(), sink), -1);
    EXPECT_EQ(sink.messages.size(), 1U);
}

TEST(LoadHistory, EmptyFileGivesOneDefaultDraw) {
    TempFolder folder;
    WriteFile(folder / "storico.txt", "");
    DrawArchive archive;
    RecordingSink sink;
    EXPECT_EQ(LoadHistory(archive, folder.path(), sink), 1);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(archive[1], DrawRecord{});
}

TEST(LoadHistory, ReadsTheFileInTheFolder) {
    TempFolder folder;
    WriteFile(folder / "storico.txt", "2023/01/02\tBA\t1\t2\t3\t4\t5\r\n2023/01/05\tBA\t6\t7\t8\t9\t10\r\n");
    DrawArchive archive;
    RecordingSink sink;
    EXPECT_EQ(LoadHistory(archive, folder.path(), sink), 2);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(archive[2].Date(), "2023/01/05");
    EXPECT_EQ(RowOf(archive[2], Wheel::BARI), (Row{6, 7, 8, 9, 10}));
}

// The file is read a piece at a time; lines of every shape, many of them across the boundaries of
// the pieces, must read exactly as the whole text does.
TEST(LoadHistory, ReadsLinesAcrossPiecesAsTheWholeText) {
    const std::vector<std::string> shapes = {
        "2023/01/02\tBA\t1\t2\t3\t4\t5\n",
        "2023/01/02\tCA\t11\t12\t13\t14\t15\r\n",
        "02/01/2023\tRN\t\t\t7\n",
        "2023/01/02\tRO\n",
        "no tabs at all\n",
        "2023/01/02\tBA\t90\t89\t88\t87\t86\textra\tfields\n",
        "2023/01/02\tVE\t1\t\t3\t\t5\r\n",
    };
    std::string text;
    // The loop stops at the first round that reaches 300,000 bytes, so the file is much longer
    // than any one line, and the over-long line comes only after all the ordinary ones.
    for (std::size_t i = 0; text.size() < 300'000; ++i) {
        text += shapes[i % shapes.size()];
        // Padding of varying length moves every shape across a piece boundary sooner or later.
        text += "2023/01/03\tMI\t" + std::to_string(i % 90 + 1) + "\t" + std::string(i % 7, '9') + "\n";
    }
    // A line over 199 characters is cut and read as the last one; what follows it is never read.
    text += std::string(199, 'y') + "\tBA\t1\t2\n";
    text += "2023/01/04\tBA\t1\t2\t3\t4\t5\n";

    TempFolder folder;
    WriteFile(folder / "storico.txt", text);
    DrawArchive whole;
    const int wholeCount = ParseHistory(whole, text);
    DrawArchive pieces;
    RecordingSink sink;
    ASSERT_EQ(LoadHistory(pieces, folder.path(), sink), wholeCount);
    // Two of the seven shapes are BA lines, so a text of this size holds well over 1000 draws. A
    // smaller count would mean that reading stopped early and the comparison below proved little.
    ASSERT_GT(wholeCount, 1000);
    for (int slot = 0; slot <= wholeCount; ++slot) ASSERT_EQ(pieces[slot], whole[slot]) << "slot " << slot;
}

// GoogleTest builds a new fixture object for each test, so every test loads its own copy into a
// fresh archive and none sees changes made by another.
class OfficialArchive : public testing::Test {
protected:
    void SetUp() override {
        // This has to come before the copy, since copy_file throws when its source does not exist.
        QUORVELA_REQUIRE_SHARED_DATA();
        std::filesystem::copy_file(SharedDataFile(kEditionAugust21), m_folder / "storico.txt");
        m_count = LoadHistory(m_archive, m_folder.path(), m_sink);
    }

    // The draw whose date is the given text.
    int SlotDated(std::string_view date) const {
        for (int slot = 1; slot <= m_count; ++slot) {
            if (m_archive[slot].Date() == date) return slot;
        }
        // Draws start at slot 1, so 0 can stand for no match.
        return 0;
    }

    TempFolder m_folder;
    DrawArchive m_archive;
    RecordingSink m_sink;
    int m_count = 0;
};

TEST_F(OfficialArchive, HoldsEveryDrawInFileOrder) {
    EXPECT_TRUE(m_sink.messages.empty());
    ASSERT_EQ(m_count, 7365);
    // The slot count includes slot 0, so 7365 draws need at least 7366 slots.
    ASSERT_GT(m_archive.SlotCount(), m_count);
    for (int slot = 1; slot <= m_count; ++slot) ASSERT_EQ(m_archive[slot].index, slot);
    EXPECT_EQ(m_archive[1].Date(), "1939/01/07");
    EXPECT_EQ(m_archive[1].year, 1939);
}

TEST_F(OfficialArchive, LastDrawIsTheTwentyFirstOfAugust) {
    ASSERT_EQ(m_count, 7365);
    const DrawRecord& last = m_archive[m_count];
    EXPECT_EQ(last.Date(), "2026/08/21");
    EXPECT_EQ(last.year, 2026);
    EXPECT_EQ(RowOf(last, Wheel::BARI), (Row{81, 63, 87, 20, 64}));
    EXPECT_EQ(RowOf(last, Wheel::ROMA), (Row{15, 52, 90, 47, 20}));
    EXPECT_EQ(RowOf(last, Wheel::NAZIONALE), (Row{51, 89, 82, 70, 37}));
}

TEST_F(OfficialArchive, StrayLineFillsTheDrawBeforeIt) {
    // A draw keeps only the date of its last line, so a date that was replaced within a draw is
    // found in no slot.
    EXPECT_EQ(SlotDated("1948/04/30"), 0);
    const int slot = SlotDated("1948/05/01");
    // A result of 0 would send the checks below to slot 0, and slot + 1 to the first draw.
    ASSERT_GT(slot, 0);
    const DrawRecord& draw = m_archive[slot];
    EXPECT_EQ(draw.year, 1948);
    EXPECT_EQ(RowOf(draw, Wheel::BARI), (Row{29, 75, 15, 36, 49}));
    EXPECT_EQ(RowOf(draw, Wheel::VENEZIA), (Row{40, 38, 25, 76, 66}));
    EXPECT_EQ(RowOf(draw, Wheel::NAPOLI), (Row{63, 72, 76, 13, 77}));
    // The next draw has its own date and its own Napoli numbers, so the stray line neither opened
    // a draw nor spilled into this one.
    EXPECT_EQ(m_archive[slot + 1].Date(), "1948/05/08");
    EXPECT_EQ(RowOf(m_archive[slot + 1], Wheel::NAPOLI), (Row{42, 25, 7, 72, 40}));
}

}  // namespace
