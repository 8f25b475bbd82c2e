/*
 * Clicks the composer's toggles and buttons and follows a bet through its three forms: the two
 * texts on the screen, the toggles' fonts and the lines of giocateLotto.txt. Number and wheel
 * clicks set flags from which both texts are built; a save appends the texts under the shown draw,
 * and a recall puts a saved line back into the texts without touching the flags. The tests read
 * the results from the widgets, from the file and from the messages collected by the fixture,
 * which Take empties.
 */
#include "main_window_fixture.h"

#include "platform/text_line_end.h"

#include <QFile>

#include <fstream>
#include <iterator>
#include <string>

// The bet composer and the journal driven by clicks on the real buttons.
namespace {

class Bets : public MainWindowTest {
protected:
    void SetUp() override { StartWithYears({{2024, 6}}); }
    bool Large(int id) const {
        return Item(id)->font().pixelSize() == dialog->SelectedToggleFont().pixelSize();
    }
    // A file that cannot be opened reads as an empty text, so a missing journal fails the
    // comparison instead of ending the test.
    QString Journal() const {
        QFile file(ToQString(cwd / "giocateLotto.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    std::pair<QString, QString> Bet() const { return {Text(ids::kNumbersText), Text(ids::kWheelsText)}; }
};

TEST_F(Bets, ClicksInAnyOrderGiveNumbersAscendingAndWheelsInTableOrder) {
    for (const int id :
         {NumberToggle(33), WheelToggle(7), NumberToggle(5), WheelToggle(0), NumberToggle(12)}) {
        Click(id);
    }
    EXPECT_EQ(Bet(), std::make_pair(QStringLiteral("5.12.33."), QStringLiteral("BA.RO.")));
}

TEST_F(Bets, SecondClickGivesBackTextsAndFont) {
    const int toggle = NumberToggle(42);
    const QFont before = Item(toggle)->font();
    Click(toggle);
    EXPECT_TRUE(Large(toggle));
    Click(toggle);
    EXPECT_FALSE(Large(toggle));
    EXPECT_EQ(Item(toggle)->font().pixelSize(), before.pixelSize());
    EXPECT_EQ(Bet(), std::make_pair(QString(), QString()));
}

TEST_F(Bets, AllNumbersAndAllWheelsGiveTheLongestTexts) {
    for (int n = 1; n <= 90; ++n) Click(NumberToggle(n));
    for (int k = 0; k < 12; ++k) Click(WheelToggle(k));
    // Nine one-digit numbers take two characters with their dot and eighty-one two-digit numbers
    // take three: 18 + 243 = 261.
    EXPECT_EQ(Text(ids::kNumbersText).size(), 261);
    EXPECT_EQ(Text(ids::kWheelsText), QStringLiteral("BA.CA.FI.GE.MI.NA.PA.RO.TO.VE.RN.TT."));
    for (int id = ids::kFirstToggle; id <= ids::kLastToggle; ++id) EXPECT_TRUE(Large(id)) << "toggle " << id;
}

TEST_F(Bets, SaveRefusesEmptyTextsThenSavesAgainstTheShownDraw) {
    // With both texts empty only the numbers are asked for; the wheel is asked for once a number
    // is there. Neither refusal writes a line, so the journal below holds the third save alone.
    Click(ids::kSalvaGiocata);
    Click(NumberToggle(5));
    Click(ids::kSalvaGiocata);
    Click(WheelToggle(0));
    Click(ids::kSalvaGiocata);
    EXPECT_EQ(messages.Take(),
              (QStringList{QStringLiteral("Inserisci i numeri..."), QStringLiteral("Inserisci la ruota..."),
                           QStringLiteral("Giocata Salvata..")}));
    EXPECT_EQ(Journal().toStdString(), "6\t5.\tBA.\t" + std::string(kTextLineEnd));
}

TEST_F(Bets, RecallCyclesThroughTheShownDrawsBetsThenAnEmptyShowing) {
    Click(ids::kPrevisione);
    EXPECT_EQ(messages.Take(), QStringList{QStringLiteral("File giocateLotto.txt non aperto")});

    Click(NumberToggle(5));
    Click(WheelToggle(0));
    Click(ids::kSalvaGiocata);
    Click(NumberToggle(12));
    Click(ids::kSalvaGiocata);
    Click(ids::kPrevDraw);
    // The toggles survive the step, so this saves the same 5.12. on BA under draw 5; if recall did
    // not skip it, that pair would appear twice in a row.
    Click(ids::kSalvaGiocata);  // a bet of draw 5 between
    Click(ids::kNextDraw);
    Click(NumberToggle(33));
    Click(ids::kSalvaGiocata);
    // Drops the four save confirmations, so that the check at the end speaks of the recalls alone.
    messages.Take();

    const std::pair<QString, QString> expected[] = {
        {QStringLiteral("5."), QStringLiteral("BA.")},       {QStringLiteral("5.12."), QStringLiteral("BA.")},
        {QStringLiteral("5.12.33."), QStringLiteral("BA.")}, {QString(), QString()},
        {QStringLiteral("5."), QStringLiteral("BA.")},
    };
    for (const auto& bet : expected) {
        Click(ids::kPrevisione);
        EXPECT_EQ(Bet(), bet);
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Bets, ToggleAfterARecallShowsTheTextsOfTheFlags) {
    Click(NumberToggle(7));
    Click(WheelToggle(3));
    Click(ids::kSalvaGiocata);
    Click(NumberToggle(8));  // flags now 7 and 8
    Click(ids::kPrevisione);
    EXPECT_EQ(Bet(), std::make_pair(QStringLiteral("7."), QStringLiteral("GE.")));
    EXPECT_TRUE(Large(NumberToggle(8)));  // the recall leaves the fonts alone
    // One wheel click rebuilds both texts from the flags: the 8 that the recall hid comes back,
    // and TT joins GE.
    Click(WheelToggle(11));
    EXPECT_EQ(Bet(), std::make_pair(QStringLiteral("7.8."), QStringLiteral("GE.TT.")));
}

// A line edited by hand in a Windows editor holds bytes that are not ASCII; recalling it and saving
// it again writes exactly the bytes that were read.
TEST_F(Bets, RecalledLineIsSavedAgainByteForByte) {
    std::string numbers = "1.2.";
    std::string wheels = "BA.";
    // The counter is an int because a byte could never pass 0xFF to end the loop. Each text gets
    // 64 of the high bytes.
    for (int byte = 0x80; byte <= 0xFF; ++byte) (byte < 0xC0 ? numbers : wheels) += static_cast<char>(byte);
    const std::string line = "6\t" + numbers + '\t' + wheels + "\t\n";
    {
        std::ofstream out(cwd / "giocateLotto.txt", std::ios::binary);
        out << line;
    }
    Click(ids::kPrevisione);
    // One character per byte: 4 + 64 = 68. Decoding the line as UTF-8 would not keep this count.
    EXPECT_EQ(Text(ids::kNumbersText).size(), static_cast<qsizetype>(numbers.size()));
    EXPECT_EQ(Text(ids::kNumbersText).at(4), QChar(0x80));
    EXPECT_EQ(Text(ids::kWheelsText).back(), QChar(0xFF));
    Click(ids::kSalvaGiocata);

    std::ifstream in(cwd / "giocateLotto.txt", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The line read ended in a bare "\n"; the saved one ends as the platform's text files do.
    const std::string saved = "6\t" + numbers + '\t' + wheels + '\t' + std::string(kTextLineEnd);
    EXPECT_EQ(bytes, line + saved);
}

}  // namespace
