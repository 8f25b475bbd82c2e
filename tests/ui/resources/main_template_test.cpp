/*
 * Checks the main dialog's control list in three ways: single controls against literal rows, the
 * regular blocks of fields and toggles against position formulas, and the whole list for order,
 * unique ids, styles and bounds. The first two reach a control through ControlAt by its place in
 * the list, so a control inserted or moved shifts the expectations of those after it. The
 * whole-list tests walk the controls themselves and catch what a single row can't, such as a
 * repeated id. The tests only read the template and can run in any order.
 */
#include "ui/resources/templates.h"

#include "row_name.h"
#include "template_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The main window's template checked row by row against the layout it must have. Ids and numbers
// are written out here rather than taken from the program's constants, so a slip in either shows.
namespace {

using row_name::PrintTo;

using dk::ControlKind;
using dk::ControlTemplate;

// Made up of 31 controls with a row of their own, 55 number fields, 90 number toggles and 12 wheel
// toggles.
constexpr std::size_t kControlCount = 188;

// The row and grid tests compare styles for equality, so these sets must be complete: an extra
// flag on a control fails just as a lacking one does.
constexpr std::uint32_t kButton = dk::kTabStop;
constexpr std::uint32_t kField = dk::kBorder | dk::kTabStop;
constexpr std::uint32_t kWheelLabel = dk::kNoWrap | dk::kVCentered;

// Passing 0 would wrap the unsigned subtraction to a huge index, so callers start at 1 and stop at
// kControlCount.
const ControlTemplate& ControlAt(std::size_t order) {
    // order counts from 1, as in a resource listing
    return MainDialogTemplate().controls[order - 1];
}

TEST(MainTemplate, IsTemplate102WithItsCaptionSizeAndFont) {
    const dk::DialogTemplate& tmpl = MainDialogTemplate();
    EXPECT_EQ(WindowOf(tmpl), Window(102, "Quorvela 2.3", 463, 237, "MS Sans Serif", 14));
    EXPECT_EQ(tmpl.controls.size(), kControlCount);
}

// What one control must be. The name only labels the case and is not compared with the template; a
// row that leaves out resourceId still demands that it be 0.
struct Row {
    const char* name;
    std::size_t order;
    int id;
    ControlKind kind;
    std::string_view caption;
    int x, y, cx, cy;
    std::uint32_t styles;
    int resourceId = 0;
};

class MainTemplateRow : public ::testing::TestWithParam<Row> {};

TEST_P(MainTemplateRow, MatchesTheLayout) {
    const Row& row = GetParam();
    const ControlTemplate& control = ControlAt(row.order);
    EXPECT_EQ(control.id, row.id);
    EXPECT_EQ(control.kind, row.kind);
    EXPECT_EQ(control.caption, row.caption);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(RectOf(control), (std::array{row.x, row.y, row.cx, row.cy}));
    EXPECT_EQ(control.styles, row.styles);
    EXPECT_EQ(control.resourceId, row.resourceId);
}

// Stands in the id column of labels and group boxes, which share this value; their place in the
// list is what tells them apart.
constexpr int kNone = dk::kNoId;
constexpr auto kPush = ControlKind::PushButton;
constexpr auto kEdit = ControlKind::Edit;
constexpr auto kLabel = ControlKind::Label;
constexpr auto kGroup = ControlKind::GroupBox;

// Covers orders 1 to 3, 59 to 80, 171 to 173 and 186 to 188; the gaps are the blocks that the grid
// tests compute. The wheel labels are listed in tab order, which is not their order down the
// window: NAPOLI comes third but stands at y 110, below GENOVA.
INSTANTIATE_TEST_SUITE_P(
    IndividualControls, MainTemplateRow,
    ::testing::Values(
        Row{"Chiudi", 1, 1, kPush, "Chiudi", 431, 206, 22, 17, kButton | dk::kBitmapButton, 131},
        Row{"Annulla", 2, 2, kPush, "Annulla", 7, 221, 50, 14, kButton | dk::kHidden},
        Row{"Help", 3, 57670, kPush, "&?", 205, 98, 101, 14, kButton | dk::kHidden},
        Row{"DrawOfYear", 59, 1063, kEdit, "", 212, 15, 42, 15, kField | dk::kDigitsOnly | dk::kCentered},
        Row{"Year", 60, 1064, kEdit, "", 257, 15, 36, 15, kField | dk::kDigitsOnly | dk::kCentered},
        Row{"Date", 61, 1065, kEdit, "", 214, 48, 79, 15, kField},
        Row{"PrevDraw", 62, 1210, kPush, "<", 214, 125, 39, 18, kButton},
        Row{"NextDraw", 63, 1211, kPush, ">", 253, 125, 38, 18, kButton},
        Row{"LabelBari", 64, kNone, kLabel, "BARI", 29, 10, 38, 13, kWheelLabel},
        Row{"LabelCagliari", 65, kNone, kLabel, "CAGLIARI", 29, 30, 36, 13, kWheelLabel},
        Row{"LabelNapoli", 66, kNone, kLabel, "NAPOLI", 29, 110, 30, 13, kWheelLabel},
        Row{"LabelFirenze", 67, kNone, kLabel, "FIRENZE", 29, 50, 34, 13, kWheelLabel},
        Row{"LabelMilano", 68, kNone, kLabel, "MILANO", 29, 90, 30, 13, kWheelLabel},
        Row{"LabelGenova", 69, kNone, kLabel, "GENOVA", 29, 70, 34, 13, kWheelLabel},
        Row{"LabelPalermo", 70, kNone, kLabel, "PALERMO", 29, 130, 36, 13, kWheelLabel},
        Row{"LabelRoma", 71, kNone, kLabel, "ROMA", 29, 151, 31, 13, kWheelLabel},
        Row{"LabelTorino", 72, kNone, kLabel, "TORINO", 29, 170, 31, 13, kWheelLabel},
        Row{"LabelVenezia", 73, kNone, kLabel, "VENEZIA", 29, 190, 34, 13, kWheelLabel},
        Row{"GroupConcorso", 74, kNone, kGroup, "Concorso", 209, 4, 90, 32, 0},
        Row{"GroupData", 75, kNone, kGroup, "Data", 208, 38, 91, 32, 0},
        Row{"LabelNazionale", 76, kNone, kLabel, "NAZIONALE", 29, 209, 40, 13, kWheelLabel},
        Row{"NumbersText", 77, 1066, kEdit, "", 216, 171, 79, 13, kField | dk::kReadOnly},
        Row{"GroupNumeri", 78, kNone, kGroup, "Numeri", 210, 160, 91, 29, 0},
        Row{"Previsione", 79, 1212, kPush, "Previsione", 214, 146, 39, 11, kButton},
        Row{"Vincite", 80, 1213, kPush, "Vincite", 252, 146, 39, 11, kButton},
        Row{"Report", 171, 1058, kEdit, "", 309, 106, 120, 117, kField | dk::kMultiline | dk::kNoScrollBars},
        Row{"AggiornaEstrazioni", 172, 57671, kPush, "Aggiorna Estrazioni", 205, 84, 101, 14, kButton},
        Row{"SalvaGiocata", 173, 57672, kPush, "Salva Giocata", 310, 89, 118, 14, kButton},
        Row{"WheelsText", 186, 1067, kEdit, "", 217, 203, 79, 13, kField | dk::kReadOnly},
        Row{"GroupRuote", 187, kNone, kGroup, "Ruote", 211, 192, 91, 29, 0},
        Row{"LabelUscita", 188, kNone, kLabel, "Uscita", 431, 199, 22, 7, dk::kCentered}),
    RowName());

// Ordered from the top row of fields to the bottom one, because the index is the grid row: Napoli
// is 5, and its label's y is 10 + 20 * 5 = 110.
constexpr std::array<std::string_view, 11> kWheelNames = {"Bari",   "Cagliari", "Firenze",  "Genova",
                                                          "Milano", "Napoli",   "Palermo",  "Roma",
                                                          "Torino", "Venezia",  "Nazionale"};

TEST(MainTemplateGrid, NumberFieldsSitOnTheirWheelRowAndPlaceColumn) {
    constexpr std::array kColumnX = {72, 100, 127, 154, 181};
    // The last row has its third and fifth fields one unit further right than the rows above.
    constexpr std::array kNazionaleColumnX = {72, 100, 128, 154, 182};
    for (int r = 0; r <= 10; ++r) {
        for (int c = 0; c < 5; ++c) {
            SCOPED_TRACE("wheel row " + std::to_string(r) + ", place " + std::to_string(c));
            // Fields run row by row, five to a row, after the first three controls. Row 5, place 2
            // is order 4 + 25 + 2 = 31 with id 1028, at x 127 and y 110, and its spoken name is
            // "Napoli 3", since places are spoken from 1.
            const ControlTemplate& field = ControlAt(static_cast<std::size_t>(4 + 5 * r + c));
            const auto column = static_cast<std::size_t>(c);
            EXPECT_EQ(field.id, 1001 + 5 * r + c);
            EXPECT_EQ(field.kind, kEdit);
            EXPECT_TRUE(field.caption.empty());
            const int x = r == 10 ? kNazionaleColumnX[column] : kColumnX[column];
            // The regular step would put row 10 at 210; the layout has it one unit higher.
            const int y = r == 10 ? 209 : 10 + 20 * r;
            EXPECT_EQ(RectOf(field), (std::array{x, y, 19, 15}));
            EXPECT_EQ(field.styles, dk::kBorder | dk::kTabStop | dk::kDigitsOnly | dk::kAutoHScroll);
            EXPECT_EQ(field.accessibleName,
                      std::string(kWheelNames[static_cast<std::size_t>(r)]) + " " + std::to_string(c + 1));
        }
    }
}

TEST(MainTemplateGrid, NumberTogglesRunTenToARow) {
    for (int n = 1; n <= 90; ++n) {
        SCOPED_TRACE("number " + std::to_string(n));
        const ControlTemplate& toggle = ControlAt(static_cast<std::size_t>(80 + n));
        EXPECT_EQ(toggle.id, 1100 + n);
        EXPECT_EQ(toggle.kind, kPush);
        EXPECT_EQ(toggle.caption, std::to_string(n));
        // Working from n - 1 keeps 10 at the end of the first row instead of the start of the
        // second. For 37, 36 gives column 6 and row 3, so x is 381 and y is 33.
        EXPECT_EQ(RectOf(toggle), (std::array{309 + 12 * ((n - 1) % 10), 6 + 9 * ((n - 1) / 10), 12, 9}));
        EXPECT_EQ(toggle.styles, kButton);
    }
}

TEST(MainTemplateGrid, WheelTogglesFormOneColumnFromBaToTt) {
    // These follow the order of kWheelNames for the first ten and then add two, so there is one
    // toggle more than there are rows of fields.
    constexpr std::array<std::string_view, 12> kCodes = {"BA", "CA", "FI", "GE", "MI", "NA",
                                                         "PA", "RO", "TO", "VE", "RN", "TT"};
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE("wheel code " + std::to_string(k));
        const ControlTemplate& toggle = ControlAt(static_cast<std::size_t>(174 + k));
        EXPECT_EQ(toggle.id, 1191 + k);
        EXPECT_EQ(toggle.kind, kPush);
        EXPECT_EQ(toggle.caption, kCodes[static_cast<std::size_t>(k)]);
        // The step equals the height, so the toggles stack without gaps: the last one, k = 11,
        // starts at 105 and ends at 114.
        EXPECT_EQ(RectOf(toggle), (std::array{435, 6 + 9 * k, 18, 9}));
        EXPECT_EQ(toggle.styles, kButton);
    }
}

// The wheel toggles are wider than the number toggles so that a selected code fits: the column still
// lies inside the window and touches no other visible control.
TEST(MainTemplateGrid, WheelColumnStaysInsideTheWindowClearOfEveryOtherControl) {
    const auto overlaps = [](const ControlTemplate& a, const ControlTemplate& b) {
        // Strict comparisons let rectangles share an edge. Neighbouring wheel toggles do, the
        // first ending at y 15 where the second starts, and would otherwise count as overlapping.
        return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
    };
    for (std::size_t order = 174; order <= 185; ++order) {
        const ControlTemplate& toggle = ControlAt(order);
        EXPECT_LE(toggle.x + toggle.cx, 463) << toggle.caption;
        for (std::size_t other = 1; other <= kControlCount; ++other) {
            const ControlTemplate& control = ControlAt(other);
            // Group boxes are not skipped, so a frame reaching into the column fails too.
            if (other == order || (control.styles & dk::kHidden) != 0) continue;
            EXPECT_FALSE(overlaps(toggle, control)) << toggle.caption << " overlaps control " << other;
        }
    }
}

// Builds the id sequence block by block. Two controls without an id could trade places unnoticed
// here; their captions in the individual rows catch that.
std::vector<int> ExpectedTabOrder() {
    std::vector<int> ids = {1, 2, 57670};
    for (int id = 1001; id <= 1055; ++id) ids.push_back(id);
    ids.insert(ids.end(), {1063, 1064, 1065, 1210, 1211});
    ids.insert(ids.end(), 13, kNone);  // ten wheel labels, two group boxes, the NAZIONALE label
    ids.insert(ids.end(), {1066, kNone, 1212, 1213});
    for (int id = 1101; id <= 1190; ++id) ids.push_back(id);
    ids.insert(ids.end(), {1058, 57671, 57672});
    for (int id = 1191; id <= 1202; ++id) ids.push_back(id);
    // The two without an id are the Ruote group box and the Uscita label.
    ids.insert(ids.end(), {1067, kNone, kNone});
    return ids;
}

TEST(MainTemplate, ListsTheControlsInTabOrder) {
    std::vector<int> ids;
    for (const ControlTemplate& control : MainDialogTemplate().controls) ids.push_back(control.id);
    EXPECT_EQ(ids, ExpectedTabOrder());
}

TEST(MainTemplate, EveryNamedControlHasItsOwnId) {
    std::set<int> seen;
    for (const ControlTemplate& control : MainDialogTemplate().controls) {
        if (control.id == kNone) {
            // A button or edit without an id fails here, since only labels and group boxes may go
            // without.
            EXPECT_TRUE(control.kind == kLabel || control.kind == kGroup) << control.caption;
            continue;
        }
        EXPECT_TRUE(seen.insert(control.id).second) << "id " << control.id << " twice";
    }
    // The terms follow the blocks of the tab order and make 172; with the 16 controls that have no
    // id this gives the full 188.
    EXPECT_EQ(seen.size(), 3u + 55u + 5u + 3u + 90u + 3u + 12u + 1u);
}

TEST(MainTemplate, EveryEditHasABorderATabStopAndItsOwnSpokenName) {
    std::set<std::string_view> names;
    for (const ControlTemplate& control : MainDialogTemplate().controls) {
        if (control.kind != kEdit) continue;
        SCOPED_TRACE("edit " + std::to_string(control.id));
        // Masking allows further styles, such as digits only or read only, as long as both flags
        // of kField are set.
        EXPECT_EQ(control.styles & kField, kField);
        EXPECT_FALSE(control.accessibleName.empty());
        EXPECT_TRUE(names.insert(control.accessibleName).second) << control.accessibleName;
    }
    // The 55 number fields and six single edits: draw, year, date, report, numbers and wheels.
    EXPECT_EQ(names.size(), 61u);
}

TEST(MainTemplate, OnlyAnnullaAndHelpAreHiddenAndEveryButtonIsATabStop) {
    std::set<int> hidden;
    for (const ControlTemplate& control : MainDialogTemplate().controls) {
        if (control.styles & dk::kHidden) hidden.insert(control.id);
        if (control.kind == kPush) {
            // Hidden buttons and toggles are held to this as well.
            EXPECT_TRUE(control.styles & dk::kTabStop) << control.caption;
        }
    }
    // Comparing whole sets fails both when another control is hidden and when one of these two is
    // shown.
    EXPECT_EQ(hidden, (std::set<int>{2, 57670}));
}

TEST(MainTemplate, EveryControlLiesInsideTheWindow) {
    const dk::DialogTemplate& tmpl = MainDialogTemplate();
    for (const ControlTemplate& control : tmpl.controls) {
        SCOPED_TRACE(std::string("control ") + std::to_string(control.id) + " " +
                     std::string(control.caption));
        EXPECT_GE(control.x, 0);
        EXPECT_GE(control.y, 0);
        // A control of no size would pass the edge checks below, so the size is tested on its own.
        EXPECT_GT(control.cx, 0);
        EXPECT_GT(control.cy, 0);
        // Touching the edge is allowed. The limits come from the template itself, whose size the
        // first test pins to 463 by 237.
        EXPECT_LE(control.x + control.cx, tmpl.cx);
        EXPECT_LE(control.y + control.cy, tmpl.cy);
    }
}

}  // namespace
