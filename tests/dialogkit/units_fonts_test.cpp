// Dialog units to pixels and the bold fonts of the main window.
#include "dialogkit/dialog_units.h"
#include "dialogkit/fonts.h"
#include "row_name.h"
#include "test_dialog.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

using row_name::PrintTo;

struct HeightRow {
    const char* name;
    int points;
    int dpi;
    int height;
};

class FontHeightTest : public ::testing::TestWithParam<HeightRow> {};

TEST_P(FontHeightTest, TruncatesTowardsZero) {
    EXPECT_EQ(dk::FontHeightForPoints(GetParam().points, GetParam().dpi), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FontHeightTest,
    ::testing::Values(HeightRow{"Points10At96", 10, 96, -13}, HeightRow{"Points18At96", 18, 96, -24},
                      HeightRow{"Points20At96", 20, 96, -26}, HeightRow{"Points24At96", 24, 96, -32},
                      HeightRow{"Points10At120", 10, 120, -16}, HeightRow{"Points18At120", 18, 120, -30},
                      HeightRow{"Points20At120", 20, 120, -33}, HeightRow{"Points24At120", 24, 120, -40}),
    RowName());

TEST(Fonts, BoldCenturySchoolbookOrItsTwin) {
    const QFont font = dk::CreateBoldFont(20, 120);
    EXPECT_EQ(font.pixelSize(), 33);
    EXPECT_EQ(font.weight(), QFont::Bold);
    const QString resolved = QFontInfo(font).family();
    EXPECT_TRUE(resolved.startsWith(QStringLiteral("C059")) ||
                resolved.startsWith(QStringLiteral("Century Schoolbook")) ||
                resolved.startsWith(QStringLiteral("TeX Gyre Schola")))
        << resolved.toStdString();
    EXPECT_TRUE(QFontInfo(font).bold());
}

TEST(Fonts, LogicalDpiOfWidget) {
    QWidget widget;
    EXPECT_EQ(dk::LogicalDpiY(widget), widget.logicalDpiY());
    EXPECT_GT(dk::LogicalDpiY(widget), 0);
}

TEST(DialogUnits, MapLikeTheDialogManager) {
    // Base units 7 x 16: x 10 -> 17.5 rounds up to 18, cx 31 -> 54.25 -> 54; y 5 -> 10, cy 13 -> 26.
    EXPECT_EQ(dk::DialogUnitsToPixels({7, 16}, 10, 5, 31, 13), QRect(18, 10, 54, 26));
    // Base units 6 x 13: y 3 -> 4.875 -> 5, cx 2 -> 3, cy 20 -> 32.5 -> 33.
    EXPECT_EQ(dk::DialogUnitsToPixels({6, 13}, 0, 3, 2, 20), QRect(0, 5, 3, 33));
}

TEST(DialogUnits, BaseUnitsFromTheAlphabet) {
    const QFont font = dk::TemplateFont("MS Sans Serif", 14);
    const QFontMetrics metrics(font);
    const int alphabet =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const dk::BaseUnits units = dk::BaseUnitsOf(font);
    // Half the mean width of the 52 letters, rounded up (what the dialog manager calls the average width).
    EXPECT_EQ(units.x, (alphabet / 26 + 1) / 2);
    EXPECT_NEAR(units.x, alphabet / 52.0, 1.0);
    EXPECT_EQ(units.y, metrics.height());
    // The Windows face is absent here: a sans of the same proportions stands in.
    EXPECT_EQ(QFontInfo(font).styleHint(), QFont::SansSerif);
}

}  // namespace
