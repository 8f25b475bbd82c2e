/*
 * Ends the main window in each of the ways listed in Path and checks that it closes without a
 * word, then looks at what holds it open. "Chiudi" and Enter first copy the fields from the
 * screen, and a field that fails the copy brings a message, gets the focus and keeps the window
 * open. Esc skips that copy. The parameterized test acts through Act, while the single tests spoil
 * one field and then click "Chiudi".
 */
#include "main_window_fixture.h"
#include "row_name.h"

#include <QLineEdit>

// The ways of ending the window, and the copy of the screen that "Chiudi" and Enter depend on.
namespace {

using row_name::PrintTo;

class Closing : public MainWindowTest {
protected:
    void SetUp() override { StartWithYears({{2024, 5}}); }
};

enum class Path {
    ChiudiClicked,
    SpaceAtStart,
    EnterAtStart,
    EnterInNumberField,
    EscapeInYearField,
    CloseBox
};

struct CloseRow {
    const char* name;
    Path path;
};

class ClosingPaths : public Closing, public ::testing::WithParamInterface<CloseRow> {
protected:
    // The two keys pressed at the start go to whatever widget has the focus then, so those rows
    // also depend on the focus the window opens with. The others name their target.
    void Act() {
        switch (GetParam().path) {
            case Path::ChiudiClicked:
                Click(dk::IDOK);
                break;
            case Path::SpaceAtStart:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                break;
            case Path::EnterAtStart:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                break;
            case Path::EnterInNumberField:
                Key(ids::kFirstNumberField, Qt::Key_Return);
                break;
            case Path::EscapeInYearField:
                Key(ids::kYear, Qt::Key_Escape);
                break;
            case Path::CloseBox:
                dialog->close();
                break;
        }
        Settle();
    }
};

TEST_P(ClosingPaths, EndTheWindowWithoutAMessage) {
    ASSERT_TRUE(dialog->IsOpen());
    Act();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, ClosingPaths,
                         ::testing::Values(CloseRow{"ChiudiClicked", Path::ChiudiClicked},
                                           CloseRow{"SpaceOnChiudiAtStart", Path::SpaceAtStart},
                                           CloseRow{"EnterOnChiudiAtStart", Path::EnterAtStart},
                                           CloseRow{"EnterInANumberField", Path::EnterInNumberField},
                                           CloseRow{"EscapeInYearField", Path::EscapeInYearField},
                                           CloseRow{"CloseBox", Path::CloseBox}),
                         RowName());

// The field is still empty when Esc is pressed, so the silence that follows shows that Esc does
// not copy the screen.
TEST_F(Closing, ChiudiWithAnEmptiedNumberFieldWarnsSelectsTheFieldAndStaysOpen) {
    const int field = ids::kFirstNumberField + 7;
    Type(field, QString());
    Click(dk::IDOK);

    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(messages.Take(), QStringList{QStringLiteral("Immettere un valore integer.")});
    EXPECT_EQ(QApplication::focusWidget(), Item(field));

    // Esc then ends it at once, without another message.
    Key(field, Qt::Key_Escape);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Closing, AFailedCopySelectsTheWholeTextOfTheField) {
    // A year field with letters cannot be typed (digits only), so the date field's limit is the
    // other failure a user can reach: the program's own eleven characters are refused.
    auto* date = qobject_cast<QLineEdit*>(Item(ids::kDate));
    ASSERT_NE(date, nullptr);
    // With the usual limit setText would cut the text to ten characters and the copy would
    // succeed. Raising it lets all eleven characters in.
    date->setMaxLength(32767);
    date->setText(QStringLiteral("2024/01/015"));
    Click(dk::IDOK);

    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(messages.Take(), QStringList{QStringLiteral("Non immettere più di 10 caratteri.")});
    EXPECT_EQ(QApplication::focusWidget(), date);
    // With the whole text selected, the next key typed replaces it.
    EXPECT_EQ(date->selectedText(), date->text());
}

// Typing obeys the limit that the test above lifts: of twelve characters the last two are dropped.
TEST_F(Closing, TypingIntoTheDateStopsAtTenCharacters) {
    Type(1065, QStringLiteral("2024/01/0159"));
    EXPECT_EQ(Text(1065), QStringLiteral("2024/01/01"));
}

}  // namespace
