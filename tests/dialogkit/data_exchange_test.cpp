// Copies between the fields and the members: integer scanning, the stop at the first bad field,
// the messages, the focus, the silent form, and the rewriting of changed texts only.
#include "dialogkit/message_box.h"
#include "row_name.h"
#include "test_dialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

using row_name::PrintTo;

using namespace test_dialog;

const QString kIntegerMessage = QStringLiteral("Immettere un valore integer.");
const QString kTooLongMessage = QStringLiteral("Non immettere più di 10 caratteri.");

// Each test gets a fresh dialog and a recorder that catches its message boxes. The recorder is
// declared first, so it is built before the dialog and outlives it; with the two swapped, the
// dialog would be destroyed with no recorder in place.
class DataExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<TestDialog>();
        dialog->Start();
        messages.Take();  // nothing of the start-up counts
    }
    // The cast gives null when the id belongs to another kind of control: Edit(kReport) is null
    // because that field is a QPlainTextEdit. Callers dereference the result directly, so pass ids
    // of single-line fields.
    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(dialog->GetDlgItem(id)); }
    QPlainTextEdit* Report() const { return qobject_cast<QPlainTextEdit*>(dialog->GetDlgItem(kReport)); }
    // Valid texts in every field, so that only the field a test spoils can fail.
    void FillValid() {
        // Ten characters, exactly the limit that DoDataExchange sets for the date, so this text
        // still passes.
        Edit(kDate)->setText(QStringLiteral("01/02/2023"));
        Edit(kFirst)->setText(QStringLiteral("1"));
        Edit(kName)->setText(QStringLiteral("nome"));
        Report()->setPlainText(QStringLiteral("riga"));
        Edit(kSecond)->setText(QStringLiteral("2"));
        Edit(kThird)->setText(QStringLiteral("3"));
    }

    dk::RecordingMessageBoxes messages;
    std::unique_ptr<TestDialog> dialog;
};

struct ScanRow {
    const char* name;
    QString text;
    std::optional<std::int32_t> value;  // nullopt: the field fails
};

class IntegerScanTest : public DataExchangeTest, public ::testing::WithParamInterface<ScanRow> {};

TEST_P(IntegerScanTest, ReadsLikePercentD) {
    const ScanRow& row = GetParam();
    FillValid();
    Edit(kFirst)->setText(row.text);
    // The focus starts on a field other than the one under test; otherwise the focus check at the
    // end would hold even if the failed copy moved nothing.
    Edit(kDate)->setFocus();

    const bool read = dialog->UpdateData(true);

    EXPECT_EQ(dialog->m.date, QStringLiteral("01/02/2023"));  // before the field: always read
    if (row.value) {
        EXPECT_TRUE(read);
        EXPECT_EQ(dialog->m.first, *row.value);
        // The third field is the last one DoDataExchange handles, so its 3 proves that the copy
        // ran to the end.
        EXPECT_EQ(dialog->m.third, 3);
        EXPECT_TRUE(messages.Take().isEmpty());
        return;
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(messages.captions, QStringList{QStringLiteral("dialogkit_test")});  // the executable's name
    EXPECT_EQ(messages.Take(), QStringList{kIntegerMessage});
    EXPECT_EQ(dialog->m.first, -111);  // the failing member and the later ones keep their values
    EXPECT_EQ(dialog->m.name, QStringLiteral("old name"));
    EXPECT_EQ(dialog->m.report, QStringLiteral("old report"));
    EXPECT_EQ(dialog->m.third, -333);
    EXPECT_EQ(dialog->focusWidget(), Edit(kFirst));
    // The refused text is selected whole. For the empty row both sides are empty, so there the
    // focus check alone carries the proof.
    EXPECT_EQ(Edit(kFirst)->selectedText(), row.text);
}

// The scan looks at the first 63 characters. These blanks fill them all, so a 7 added behind is
// the 64th character and the field fails as if it were blank. With 61 blanks before 789 two places
// remain, and the value read is 78.
const QString kBlanks63 = QString(63, u' ');

// Scanning skips leading white space, takes an optional sign and then digits, and stops at the
// first other character: 12abc gives 12. With no digit in that place the field fails, as a blank
// after the sign shows. A number beyond 32 bits is held at the nearest limit.
INSTANTIATE_TEST_SUITE_P(
    Rows, IntegerScanTest,
    ::testing::Values(
        ScanRow{"Plain", QStringLiteral("7"), 7}, ScanRow{"LeadingBlank", QStringLiteral(" 7"), 7},
        ScanRow{"LeadingTabAndNewLine", QStringLiteral("\t\n42"), 42},
        ScanRow{"Negative", QStringLiteral("-1"), -1}, ScanRow{"PlusSign", QStringLiteral("+5"), 5},
        ScanRow{"TrailingLetters", QStringLiteral("12abc"), 12},
        ScanRow{"TrailingBlankAndDigits", QStringLiteral("3 4"), 3},
        ScanRow{"Empty", QString(), std::nullopt}, ScanRow{"OnlyBlanks", QStringLiteral("   "), std::nullopt},
        ScanRow{"Letters", QStringLiteral("abc"), std::nullopt},
        ScanRow{"SignWithoutDigits", QStringLiteral("-"), std::nullopt},
        ScanRow{"BlankAfterSign", QStringLiteral("- 1"), std::nullopt},
        ScanRow{"NumberAfter63Characters", kBlanks63 + QStringLiteral("7"), std::nullopt},
        ScanRow{"NumberCutAt63Characters", QString(61, u' ') + QStringLiteral("789"), 78},
        ScanRow{"OverflowHeldAtMaximum", QStringLiteral("99999999999"),
                std::numeric_limits<std::int32_t>::max()},
        ScanRow{"UnderflowHeldAtMinimum", QStringLiteral("-99999999999"),
                std::numeric_limits<std::int32_t>::min()},
        ScanRow{"LargestValue", QStringLiteral("2147483647"), 2147483647}),
    RowName());

TEST_F(DataExchangeTest, StopsAtFirstBadFieldAndLaterGoodFieldsStayUntouched) {
    FillValid();
    // The second integer field comes fifth in DoDataExchange, after date, first, name and report,
    // so those four are copied before the failure.
    Edit(kSecond)->setText(QString());
    Edit(kThird)->setText(QStringLiteral("x"));  // bad too, but never reached

    EXPECT_FALSE(dialog->UpdateData(true));

    EXPECT_EQ(messages.Take(), QStringList{kIntegerMessage});  // one message only
    EXPECT_EQ(dialog->m.first, 1);
    EXPECT_EQ(dialog->m.name, QStringLiteral("nome"));
    EXPECT_EQ(dialog->m.report, QStringLiteral("riga"));
    EXPECT_EQ(dialog->m.second, -222);
    EXPECT_EQ(dialog->m.third, -333);
    EXPECT_EQ(dialog->focusWidget(), Edit(kSecond));
}

TEST_F(DataExchangeTest, SilentCopyShowsNothingAndLeavesTheFocus) {
    FillValid();
    Edit(kFirst)->setText(QStringLiteral("abc"));
    Edit(kName)->setText(QStringLiteral("nuovo"));
    // The focus waits on a field that is not the failing one, so a stray move to kFirst would
    // show.
    Edit(kThird)->setFocus();

    EXPECT_FALSE(dialog->UpdateDataSilently());

    EXPECT_TRUE(messages.Take().isEmpty());
    EXPECT_EQ(dialog->focusWidget(), Edit(kThird));
    EXPECT_FALSE(Edit(kFirst)->hasSelectedText());
    EXPECT_EQ(dialog->m.date, QStringLiteral("01/02/2023"));
    EXPECT_EQ(dialog->m.first, -111);
    EXPECT_EQ(dialog->m.name, QStringLiteral("old name"));
}

TEST_F(DataExchangeTest, DateIsLimitedToTenCharactersBothWays) {
    // To the screen: typing stops at the limit.
    Edit(kDate)->clear();
    QTest::keyClicks(Edit(kDate), QStringLiteral("01/02/2023X"));
    EXPECT_EQ(Edit(kDate)->text(), QStringLiteral("01/02/2023"));

    // From the screen: a longer text fails, and the date member keeps its value.
    FillValid();
    // The field's own limit is lifted first, since setText would cut the eleven characters to ten
    // and the check made while reading would never see a text that is too long.
    Edit(kDate)->setMaxLength(32767);
    Edit(kDate)->setText(QStringLiteral("01/02/20234"));
    EXPECT_FALSE(dialog->UpdateData(true));
    EXPECT_EQ(messages.Take(), QStringList{kTooLongMessage});
    // DoDataExchange reads the text before it checks the length, yet a failed check must leave the
    // old date in the member.
    EXPECT_EQ(dialog->m.date, QStringLiteral("old date"));
    EXPECT_EQ(dialog->m.first, -111);
    EXPECT_EQ(dialog->focusWidget(), Edit(kDate));
    EXPECT_EQ(Edit(kDate)->selectedText(), QStringLiteral("01/02/20234"));

    Edit(kDate)->setText(QStringLiteral("01/02/2023"));
    EXPECT_TRUE(dialog->UpdateData(true));
    EXPECT_EQ(dialog->m.date, QStringLiteral("01/02/2023"));
}

TEST_F(DataExchangeTest, ToScreenRewritesOnlyTextsThatDiffer) {
    dialog->m.first = 42;
    // The member keeps CR LF while QPlainTextEdit gives back a bare LF. The comparison has to
    // allow for that: taken literally the two texts would differ at the next copy, and the report
    // would be rewritten although nothing changed.
    dialog->m.report = QStringLiteral("uno\r\ndue");
    dialog->UpdateData(false);
    EXPECT_EQ(Edit(kFirst)->text(), QStringLiteral("42"));
    EXPECT_EQ(Report()->toPlainText(), QStringLiteral("uno\ndue"));

    // A field written again would lose the user's selection and be repainted.
    Edit(kFirst)->setSelection(0, 1);
    QSignalSpy nameChanged(Edit(kName), &QLineEdit::textChanged);
    QSignalSpy reportChanged(Report(), &QPlainTextEdit::textChanged);
    dialog->m.name = QStringLiteral("altro");
    dialog->UpdateData(false);

    EXPECT_EQ(Edit(kFirst)->selectedText(), QStringLiteral("4"));
    EXPECT_EQ(reportChanged.count(), 0);
    EXPECT_EQ(nameChanged.count(), 1);
}

TEST_F(DataExchangeTest, MultiLineMemberHoldsCrLf) {
    FillValid();
    Report()->setPlainText(QStringLiteral("uno\ndue\n"));
    EXPECT_TRUE(dialog->UpdateData(true));
    EXPECT_EQ(dialog->m.report, QStringLiteral("uno\r\ndue\r\n"));
}

}  // namespace
