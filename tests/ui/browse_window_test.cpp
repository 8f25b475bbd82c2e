/*
 * Moves through a small archive of twenty draws over three years and checks where the window
 * lands. The tests type a year and number or a date, then click an arrow or press Enter, and
 * compare the draw's position in the whole archive with the one expected. A year and number become
 * the count of draws before that year plus the number, held within the archive; a date is looked
 * up instead, and may be refused with a message. The last tests start with no history file, or
 * with an empty one.
 */
#include "main_window_fixture.h"
#include "row_name.h"

#include <fstream>
#include <string>

// Browsing through the window: the steps start from the year and number typed on the screen.
namespace {

using row_name::PrintTo;

// Draws 1-2: 2022, 3-5: 2023, 6-20: 2024 (fifteen).
class Browse : public MainWindowTest {
protected:
    void SetUp() override { StartWithYears({{2022, 2}, {2023, 3}, {2024, 15}}); }
    std::pair<QString, QString> YearAndNumber() const { return {Text(ids::kYear), Text(ids::kDrawOfYear)}; }
};

// The fifteenth draw of 2024 is the twentieth of the archive, since five draws come before that
// year.
TEST_F(Browse, StartsOnTheLastDrawNumberedWithinItsYear) {
    EXPECT_EQ(dialog->CurrentDraw(), 20);
    EXPECT_EQ(YearAndNumber(), std::make_pair(QStringLiteral("2024"), QStringLiteral("15")));
}

TEST_F(Browse, NextOnTheLastDrawStaysThere) {
    Click(ids::kNextDraw);
    EXPECT_EQ(dialog->CurrentDraw(), 20);
}

TEST_F(Browse, PreviousOnTheFirstDrawStaysThere) {
    Type(ids::kYear, QStringLiteral("2022"));
    Type(ids::kDrawOfYear, QStringLiteral("1"));
    Click(ids::kPrevDraw);
    EXPECT_EQ(dialog->CurrentDraw(), 1);
    // The second click starts from the year and number the first one left on the screen, so it
    // also proves that they still name draw 1.
    Click(ids::kPrevDraw);
    EXPECT_EQ(dialog->CurrentDraw(), 1);
    EXPECT_EQ(YearAndNumber(), std::make_pair(QStringLiteral("2022"), QStringLiteral("1")));
}

struct StepRow {
    const char* name;
    const char* year;
    const char* number;
    int button;
    // Position in the whole archive, counted from 1, not the number within the year.
    int expectedDraw;
};

// Browse is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class TypedStep : public Browse, public ::testing::WithParamInterface<StepRow> {};

TEST_P(TypedStep, GoesToTheDrawNamedByTheScreenPlusOrMinusOne) {
    const StepRow& row = GetParam();
    Type(ids::kYear, QString::fromUtf8(row.year));
    Type(ids::kDrawOfYear, QString::fromUtf8(row.number));
    Click(row.button);
    EXPECT_EQ(dialog->CurrentDraw(), row.expectedDraw);
    // Not even a year or number outside the archive brings a message: the position is just held
    // within its ends.
    EXPECT_TRUE(messages.texts.isEmpty());
}

// 2023 has two draws before it, so 2023/3 is draw 5 and the next is 6, the first of 2024. An
// unknown year has none counted before it: 1990/7 is 7, then 8 or 6. 2023/40 gives 42 and is
// stopped at 20, and 2023/0 is 2, so one back is 1.
INSTANTIATE_TEST_SUITE_P(
    Window, TypedStep,
    ::testing::Values(StepRow{"SecondOfAYear", "2023", "1", ids::kNextDraw, 4},
                      StepRow{"BeforeTheFirstOfAYear", "2023", "1", ids::kPrevDraw, 2},
                      StepRow{"LastOfAYearRunsIntoTheNext", "2023", "3", ids::kNextDraw, 6},
                      StepRow{"UnknownYearCountsFromTheFirstDrawForward", "1990", "7", ids::kNextDraw, 8},
                      StepRow{"UnknownYearCountsFromTheFirstDrawBack", "1990", "7", ids::kPrevDraw, 6},
                      StepRow{"NumberBeyondItsYearStopsAtTheLastDraw", "2023", "40", ids::kNextDraw, 20},
                      StepRow{"NumberZeroGoesTwoBack", "2023", "0", ids::kPrevDraw, 1}),
    RowName());

// Enter in the year or the number goes to the draw they name, as the arrows read them, and the
// window stays open. Draws 3-5 are those of 2023.
struct EnterInDrawRow {
    const char* name;
    // The field that receives Enter; year and number are both typed whichever it is.
    int field;
    const char* year;
    const char* number;
    int expectedDraw;
};

class EnterInDrawFields : public Browse, public ::testing::WithParamInterface<EnterInDrawRow> {};

TEST_P(EnterInDrawFields, GoesToTheDrawTheyName) {
    const EnterInDrawRow& row = GetParam();
    Type(ids::kYear, QString::fromUtf8(row.year));
    Type(ids::kDrawOfYear, QString::fromUtf8(row.number));
    Key(row.field, Qt::Key_Return);
    // Worth checking because Enter in one of the draw's number fields closes the window.
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->CurrentDraw(), row.expectedDraw);
    EXPECT_TRUE(messages.texts.isEmpty());
}

// The same sum as for the arrows, without the step: 2023/2 is 2 + 2 = 4, 2022/99 is stopped at 20,
// and 2023/0 is 2, the last draw of 2022.
INSTANTIATE_TEST_SUITE_P(
    Window, EnterInDrawFields,
    ::testing::Values(EnterInDrawRow{"InTheYear", ids::kYear, "2023", "2", 4},
                      EnterInDrawRow{"InTheNumber", ids::kDrawOfYear, "2023", "3", 5},
                      EnterInDrawRow{"UnknownYearCountsFromTheFirstDraw", ids::kYear, "1990", "7", 7},
                      EnterInDrawRow{"NumberBeyondTheArchiveStopsAtTheLast", ids::kDrawOfYear, "2022", "99",
                                     20},
                      EnterInDrawRow{"NumberZeroIsTheDrawBeforeTheYear", ids::kDrawOfYear, "2023", "0", 2}),
    RowName());

// Enter in the date goes to the last draw on or before it; 2023 has draws on 1, 8 and 15 January.
struct EnterInDateRow {
    const char* name;
    const char* date;
    // Stays at 20, the draw shown at the start, when the date is refused.
    int expectedDraw;
    const char* message;  // nullptr: none, and the draw moved
};

class EnterInDate : public Browse, public ::testing::WithParamInterface<EnterInDateRow> {};

TEST_P(EnterInDate, GoesToTheLastDrawOnOrBeforeIt) {
    const EnterInDateRow& row = GetParam();
    Type(ids::kDate, QString::fromUtf8(row.date));
    Key(ids::kDate, Qt::Key_Return);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->CurrentDraw(), row.expectedDraw);
    // The message repeats the text as it was typed, so the rows spell it out in full.
    EXPECT_EQ(messages.Take(), row.message ? QStringList{QString::fromUtf8(row.message)} : QStringList{});
    // A rejected text gives way to the date of the draw still shown.
    EXPECT_EQ(Text(ids::kDate),
              row.message == nullptr ? QStringLiteral("2023/01/08") : QStringLiteral("2024/04/15"));
}

// The year may come first or last in the typed text. 14/01/2023 falls between the draws of 8 and
// 15 January and goes back to the 8th, the second of 2023: 2 + 2 = draw 4.
INSTANTIATE_TEST_SUITE_P(
    Window, EnterInDate,
    ::testing::Values(EnterInDateRow{"TheDayOfADraw", "2023/01/08", 4, nullptr},
                      EnterInDateRow{"ADayBetweenDrawsInTheHistorysForm", "14/01/2023", 4, nullptr},
                      EnterInDateRow{"BeforeEveryDrawSaysSoAndStays", "31/12/2021", 20,
                                     "Nessuna estrazione il 31/12/2021 o prima."},
                      EnterInDateRow{
                          "ADayThatDoesNotExistSaysSoAndStays", "30/02/2023", 20,
                          "Data non valida: \u00ab30/02/2023\u00bb. Scrivere giorno/mese/anno, per "
                          "esempio 15/04/2025."},
                      EnterInDateRow{"TextThatIsNoDateSaysSoAndStays", "gennaio", 20,
                                     "Data non valida: \u00abgennaio\u00bb. Scrivere giorno/mese/anno, per "
                                     "esempio 15/04/2025."}),
    RowName());

// A date the window refuses leaves no other draw's date in the field: a bet saved next goes to the
// draw the field names.
struct RejectedDateRow {
    const char* name;
    const char* date;
    const char* message;
};

class RejectedDate : public Browse, public ::testing::WithParamInterface<RejectedDateRow> {};

TEST_P(RejectedDate, GivesTheFieldBackTheShownDrawsDateAndTheSaveGoesThere) {
    // One step back makes the shown draw differ from the last one, so a refusal that fell back to
    // the end of the archive would be noticed.
    Click(ids::kPrevDraw);
    ASSERT_EQ(dialog->CurrentDraw(), 19);
    Type(ids::kDate, QString::fromUtf8(GetParam().date));
    Key(ids::kDate, Qt::Key_Return);
    EXPECT_EQ(messages.Take(), QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(dialog->CurrentDraw(), 19);
    EXPECT_EQ(Text(ids::kDate), QStringLiteral("2024/04/08"));
    EXPECT_EQ(YearAndNumber(), std::make_pair(QStringLiteral("2024"), QStringLiteral("14")));

    // A save needs at least one number and one wheel, otherwise it is refused and the journal gets
    // no line to check.
    Click(NumberToggle(5));
    Click(WheelToggle(0));
    Click(ids::kSalvaGiocata);
    EXPECT_EQ(messages.Take(), QStringList{QStringLiteral("Giocata Salvata..")});
    std::ifstream journal(cwd / "giocateLotto.txt", std::ios::binary);
    std::string line;
    std::getline(journal, line);
    // The first field of a journal line, up to the tab, is the draw's position in the archive: 19,
    // not its number 14 within 2024.
    EXPECT_EQ(line.substr(0, line.find('\t')), "19");
    EXPECT_EQ(Text(ids::kDate), QStringLiteral("2024/04/08"));
}

// One date is not in the calendar and the other is real but too early; the two are refused with
// different messages and must leave the same state.
INSTANTIATE_TEST_SUITE_P(
    Window, RejectedDate,
    ::testing::Values(RejectedDateRow{"ADayThatFebruaryLacks", "31/02/2025",
                                      "Data non valida: \u00ab31/02/2025\u00bb. Scrivere giorno/mese/anno, "
                                      "per esempio 15/04/2025."},
                      RejectedDateRow{"ADayBeforeEveryDraw", "01/01/1900",
                                      "Nessuna estrazione il 01/01/1900 o prima."}),
    RowName());

// The arrow reports the empty field but is not held back by it, and showing draw 19 fills the
// field again.
TEST_F(Browse, EmptiedNumberFieldWarnsAndTheStepStillHappens) {
    Type(NumberField(5, 4), QString());
    Click(ids::kPrevDraw);
    EXPECT_EQ(messages.Take(), QStringList{QStringLiteral("Immettere un valore integer.")});
    EXPECT_EQ(dialog->CurrentDraw(), 19);
    EXPECT_EQ(YearAndNumber(), std::make_pair(QStringLiteral("2024"), QStringLiteral("14")));
    EXPECT_FALSE(Text(NumberField(5, 4)).isEmpty());
}

// Has no SetUp of its own, because each test must decide whether storico.txt exists before it
// calls Start.
class BrowseWithoutHistory : public MainWindowTest {};

TEST_F(BrowseWithoutHistory, ShowsZerosAndStepsDoNothing) {
    Start();
    EXPECT_EQ(messages.Take(), QStringList{QStringLiteral("File storico.txt non esiste")});
    // A missing file gives -1 for both the count and the shown draw, which differs from the single
    // draw an empty file gives.
    EXPECT_EQ(dialog->DrawCount(), -1);
    Click(ids::kPrevDraw);
    Click(ids::kNextDraw);
    EXPECT_EQ(dialog->CurrentDraw(), -1);
    EXPECT_EQ(Text(ids::kDate), QString());
    EXPECT_EQ(Text(ids::kYear), QStringLiteral("0"));
    EXPECT_EQ(Text(ids::kDrawOfYear), QStringLiteral("0"));
    for (int id = ids::kFirstNumberField; id <= ids::kLastNumberField; ++id)
        EXPECT_EQ(Text(id), QStringLiteral("0")) << "field " << id;
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(BrowseWithoutHistory, EmptyHistoryShowsDrawOneOf2021) {
    // The temporary stream creates the file and closes it at the end of the statement, before the
    // window reads it.
    std::ofstream(home / "storico.txt").flush();
    Start();
    EXPECT_EQ(dialog->DrawCount(), 1);
    EXPECT_EQ(Text(ids::kYear), QStringLiteral("2021"));
    EXPECT_EQ(Text(ids::kDrawOfYear), QStringLiteral("1"));
    // The count is 1, so the next arrow has nowhere to go.
    Click(ids::kNextDraw);
    EXPECT_EQ(dialog->CurrentDraw(), 1);
}

}  // namespace
