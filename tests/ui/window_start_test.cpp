/*
 * Checks the main window in the state it has just after starting on seven draws spread over two
 * years. SetUp() starts the window before the body of a test runs, so the bodies only read from
 * it: texts, focus, geometry, menu items and fonts. The bold fonts are checked from a table of id
 * ranges, and one more test covers controls that keep the dialog's own font.
 */
#include "main_window_fixture.h"

#include "dialogkit/dialog_units.h"
#include "dialogkit/fonts.h"
#include "row_name.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

// The window right after start: what it shows, where the focus is, the fonts, the controls.
namespace {

using row_name::PrintTo;

constexpr int kAnnulla = 2;

class WindowStart : public MainWindowTest {
protected:
    // Three draws in 2023 and four in 2024: the last is number 7 overall but number 4 of its year,
    // so a window that mixed up the two counts would show.
    void SetUp() override { StartWithYears({{2023, 3}, {2024, 4}}); }
};

TEST_F(WindowStart, OpensOnTheLastDrawWithCountAndCursorEqual) {
    EXPECT_EQ(dialog->DrawCount(), 7);
    EXPECT_EQ(dialog->CurrentDraw(), 7);
    EXPECT_EQ(Text(1064), QStringLiteral("2024"));
    EXPECT_EQ(Text(ids::kDrawOfYear), QStringLiteral("4"));
    EXPECT_EQ(Text(1065), QStringLiteral("2024/01/22"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(WindowStart, HasItsCaptionAndIsCentredOnTheScreen) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Quorvela 2.3"));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // geometry() leaves the window frame out, so the client area is what gets compared. Centres
    // are whole pixels, hence a tolerance of 2 on each axis instead of equality.
    const QPoint offset = dialog->geometry().center() - screenCentre;
    EXPECT_LE(std::abs(offset.x()), 2);
    EXPECT_LE(std::abs(offset.y()), 2);
}

TEST_F(WindowStart, FocusIsOnChiudi) { EXPECT_EQ(QApplication::focusWidget(), Item(dk::IDOK)); }

TEST_F(WindowStart, ChiudiShowsThePictureAndHelpIsShownWhileAnnullaStaysHidden) {
    auto* chiudi = qobject_cast<QAbstractButton*>(Item(dk::IDOK));
    // The cast gives null when the control is no button, and the next line dereferences it, so the
    // test has to stop here.
    ASSERT_NE(chiudi, nullptr);
    EXPECT_FALSE(chiudi->icon().isNull());
    EXPECT_TRUE(Item(ids::kHelp)->isVisible());
    EXPECT_FALSE(Item(kAnnulla)->isVisible());
}

TEST_F(WindowStart, EveryControlStandsWhereTheTemplatePutsIt) {
    const dk::BaseUnits units = dialog->baseUnits();
    for (const dk::ControlTemplate& control : dialog->dialogTemplate().controls) {
        // A control without an id of its own cannot be asked for through Item().
        if (control.id == dk::kNoId) continue;
        EXPECT_EQ(Item(control.id)->geometry(),
                  dk::DialogUnitsToPixels(units, control.x, control.y, control.cx, control.cy))
            << "control " << control.id;
    }
}

// The About item comes first; the windows added beside the main one follow it.
TEST_F(WindowStart, WindowMenuCarriesTheAboutItemAsCommand16) {
    // The About item comes first; the windows added beside it follow.
    const auto& items = dialog->windowMenuItems();
    ASSERT_GE(items.size(), 1u);
    EXPECT_EQ(items[0].first, 16);
    EXPECT_EQ(items[0].second, QStringLiteral("&Informazioni su Quorvela..."));
}

// An inclusive range of control ids that share one point size. A single control has the same id at
// both ends, as in the Report row.
struct FontRow {
    const char* name;
    int firstId;
    int lastId;
    int points;
};

class StartFonts : public WindowStart, public ::testing::WithParamInterface<FontRow> {};

TEST_P(StartFonts, ControlsCarryTheBoldFontOfTheirSize) {
    const FontRow& row = GetParam();
    // The height comes back negative while QFont::pixelSize() is positive, so the sign is turned.
    // At 72 points to the inch, 24 points on a 96 dpi screen make 32 pixels.
    const int pixels = -dk::FontHeightForPoints(row.points, dk::LogicalDpiY(*dialog));
    // The ids between the two ends must all belong to controls, since Item(id) is dereferenced for
    // each.
    for (int id = row.firstId; id <= row.lastId; ++id) {
        const QFont font = Item(id)->font();
        EXPECT_EQ(font.pixelSize(), pixels) << "control " << id;
        EXPECT_TRUE(font.bold()) << "control " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Window, StartFonts,
                         ::testing::Values(FontRow{"NumberFields", ids::kFirstNumberField,
                                                   ids::kLastNumberField, 24},
                                           FontRow{"DrawOfYearYearAndDate", ids::kDrawOfYear, ids::kDate, 24},
                                           FontRow{"BetTexts", ids::kNumbersText, ids::kWheelsText, 18},
                                           FontRow{"Report", ids::kReport, ids::kReport, 10},
                                           FontRow{"AllToggles", ids::kFirstToggle, ids::kLastToggle, 10}),
                         RowName());

TEST_F(WindowStart, OtherControlsKeepTheTemplateFont) {
    for (const int id : {dk::IDOK, ids::kHelp, ids::kPrevDraw, ids::kNextDraw, ids::kPrevisione,
                         ids::kVincite, ids::kAggiornaEstrazioni, ids::kSalvaGiocata}) {
        EXPECT_EQ(Item(id)->font(), dialog->font()) << "control " << id;
    }
}

}  // namespace
