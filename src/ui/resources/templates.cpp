#include "ui/resources/templates.h"

#include "archive/wheel.h"
#include "dialogkit/dialog.h"
#include "ui/resources/control_ids.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using dk::ControlTemplate;
using dk::kNoId;

constexpr auto kPush = dk::ControlKind::PushButton;
constexpr auto kEdit = dk::ControlKind::Edit;
constexpr auto kLabel = dk::ControlKind::Label;
constexpr auto kGroup = dk::ControlKind::GroupBox;
constexpr auto kIcon = dk::ControlKind::Icon;

// Style sets shared by many rows.
constexpr std::uint32_t kButton = dk::kTabStop;
constexpr std::uint32_t kField = dk::kBorder | dk::kTabStop;
constexpr std::uint32_t kNumberField = kField | dk::kDigitsOnly | dk::kAutoHScroll;
constexpr std::uint32_t kCounterField = kField | dk::kDigitsOnly | dk::kCentered;
constexpr std::uint32_t kReportField = kField | dk::kMultiline | dk::kNoScrollBars;
constexpr std::uint32_t kWheelLabel = dk::kNoWrap | dk::kVCentered;

// Texts made at compile time for the generated rows, kept in static storage so the templates'
// string views stay valid for the whole run.
template <std::size_t Count, std::size_t Slot>
struct TextTable {
    std::array<char, Count * Slot> chars{};
    std::array<std::size_t, Count> lengths{};

    constexpr void AppendChar(std::size_t row, char c) { chars[row * Slot + lengths[row]++] = c; }
    constexpr void Append(std::size_t row, std::string_view text) {
        for (const char c : text) AppendChar(row, c);
    }
    constexpr void AppendNumber(std::size_t row, int value) {
        if (value >= 10) AppendNumber(row, value / 10);
        AppendChar(row, static_cast<char>('0' + value % 10));
    }
    constexpr std::string_view operator[](std::size_t row) const {
        return {chars.data() + row * Slot, lengths[row]};
    }
};

constexpr int kNumberCount = 90;
constexpr int kWheelToggleCount = 12;

// "Bari 1" ... "Nazionale 5": what a screen reader says for each number field.
constexpr auto kNumberFieldNames = [] {
    TextTable<kShownNumbers, 12> names;
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        const std::string_view caption = kWheelCaptions[wheel];
        for (int place = 0; place < kNumbersPerWheel; ++place) {
            const std::size_t row = wheel * kNumbersPerWheel + static_cast<std::size_t>(place);
            names.Append(row, caption.substr(0, 1));
            for (const char c : caption.substr(1)) names.AppendChar(row, static_cast<char>(c - 'A' + 'a'));
            names.Append(row, " ");
            names.AppendNumber(row, place + 1);
        }
    }
    return names;
}();

// "1" ... "90", the captions of the number toggles.
constexpr auto kNumberCaptions = [] {
    TextTable<kNumberCount, 2> captions;
    for (int n = 1; n <= kNumberCount; ++n) captions.AppendNumber(static_cast<std::size_t>(n - 1), n);
    return captions;
}();

// Number fields: one row per wheel in archive order, five places across; the Nazionale row sits a
// little lower and two of its columns a unit to the right.
constexpr std::array<int, kNumbersPerWheel> kNumberColumnX = {72, 100, 127, 154, 181};
constexpr std::array<int, kNumbersPerWheel> kNazionaleColumnX = {72, 100, 128, 154, 182};
constexpr int kNazionaleRowY = 209;

struct Size {
    int width;
    int height;
};
constexpr Size kNumberFieldSize = {19, 15};
constexpr Size kToggleSize = {12, 9};
// A wheel code is two capitals, wider than two digits: at the selected toggle's 20 points "RN" needs
// about 17 units, which the empty margin to the right of the column gives without moving anything.
constexpr Size kWheelToggleSize = {18, 9};

constexpr ControlTemplate GridRow(int id, dk::ControlKind kind, std::string_view caption, int x, int y,
                                  Size size, std::uint32_t styles, std::string_view accessibleName = {}) {
    return {id, kind, caption, x, y, size.width, size.height, styles, 0, accessibleName};
}

constexpr std::array<ControlTemplate, kShownNumbers> NumberFieldRows() {
    std::array<ControlTemplate, kShownNumbers> rows{};
    for (int r = 0; r < kWheelCount; ++r) {
        const bool nazionale = r == WheelPosition(Wheel::NAZIONALE);
        for (int c = 0; c < kNumbersPerWheel; ++c) {
            const auto i = static_cast<std::size_t>(r * kNumbersPerWheel + c);
            const auto column = static_cast<std::size_t>(c);
            const int x = nazionale ? kNazionaleColumnX[column] : kNumberColumnX[column];
            const int y = nazionale ? kNazionaleRowY : 10 + 20 * r;
            rows[i] = GridRow(ids::kFirstNumberField + static_cast<int>(i), kEdit, {}, x, y, kNumberFieldSize,
                              kNumberField, kNumberFieldNames[i]);
        }
    }
    return rows;
}

// Number toggles: ten to a row, nine rows.
constexpr std::array<ControlTemplate, kNumberCount> NumberToggleRows() {
    std::array<ControlTemplate, kNumberCount> rows{};
    for (int n = 1; n <= kNumberCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const int x = 309 + 12 * ((n - 1) % 10);
        const int y = 6 + 9 * ((n - 1) / 10);
        rows[i] = GridRow(ids::kFirstToggle + n - 1, kPush, kNumberCaptions[i], x, y, kToggleSize, kButton);
    }
    return rows;
}

// Wheel toggles: one column beside the number toggles, "BA" at the top to "TT" at the bottom.
constexpr std::array<ControlTemplate, kWheelToggleCount> WheelToggleRows() {
    std::array<ControlTemplate, kWheelToggleCount> rows{};
    for (int k = 0; k < kWheelToggleCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int y = 6 + 9 * k;
        rows[i] =
            GridRow(ids::kFirstWheelToggle + k, kPush, kWheelCodes[i], 435, y, kWheelToggleSize, kButton);
    }
    return rows;
}

template <std::size_t... N>
constexpr auto Join(const std::array<ControlTemplate, N>&... parts) {
    std::array<ControlTemplate, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return all;
}

// Template 102, the main window. The order of the rows is the tab order.

constexpr std::array kHeadRows = std::to_array<ControlTemplate>({
    {dk::IDOK, kPush, "Chiudi", 431, 206, 22, 17, kButton | dk::kBitmapButton, ids::kCloseBitmap},
    {dk::IDCANCEL, kPush, "Annulla", 7, 221, 50, 14, kButton | dk::kHidden},
    // The dialog shows it when the window opens, since the program answers the help command.
    {ids::kHelp, kPush, "&?", 205, 98, 101, 14, kButton | dk::kHidden, 0, "Guida"},
});

constexpr std::array kDrawRows = std::to_array<ControlTemplate>({
    {ids::kDrawOfYear, kEdit, {}, 212, 15, 42, 15, kCounterField, 0, "Concorso"},
    {ids::kYear, kEdit, {}, 257, 15, 36, 15, kCounterField, 0, "Anno"},
    {ids::kDate, kEdit, {}, 214, 48, 79, 15, kField, 0, "Data"},
    {ids::kPrevDraw, kPush, "<", 214, 125, 39, 18, kButton, 0, "Estrazione precedente"},
    {ids::kNextDraw, kPush, ">", 253, 125, 38, 18, kButton, 0, "Estrazione successiva"},
    {kNoId, kLabel, "BARI", 29, 10, 38, 13, kWheelLabel},
    {kNoId, kLabel, "CAGLIARI", 29, 30, 36, 13, kWheelLabel},
    {kNoId, kLabel, "NAPOLI", 29, 110, 30, 13, kWheelLabel},
    {kNoId, kLabel, "FIRENZE", 29, 50, 34, 13, kWheelLabel},
    {kNoId, kLabel, "MILANO", 29, 90, 30, 13, kWheelLabel},
    {kNoId, kLabel, "GENOVA", 29, 70, 34, 13, kWheelLabel},
    {kNoId, kLabel, "PALERMO", 29, 130, 36, 13, kWheelLabel},
    {kNoId, kLabel, "ROMA", 29, 151, 31, 13, kWheelLabel},
    {kNoId, kLabel, "TORINO", 29, 170, 31, 13, kWheelLabel},
    {kNoId, kLabel, "VENEZIA", 29, 190, 34, 13, kWheelLabel},
    {kNoId, kGroup, "Concorso", 209, 4, 90, 32},
    {kNoId, kGroup, "Data", 208, 38, 91, 32},
    {kNoId, kLabel, "NAZIONALE", 29, 209, 40, 13, kWheelLabel},
    {ids::kNumbersText, kEdit, {}, 216, 171, 79, 13, kField | dk::kReadOnly, 0, "Numeri della giocata"},
    {kNoId, kGroup, "Numeri", 210, 160, 91, 29},
    {ids::kPrevisione, kPush, "Previsione", 214, 146, 39, 11, kButton},
    {ids::kVincite, kPush, "Vincite", 252, 146, 39, 11, kButton},
});

constexpr std::array kReportRows = std::to_array<ControlTemplate>({
    {ids::kReport, kEdit, {}, 309, 106, 120, 117, kReportField, 0, "Resoconto vincite"},
    {ids::kAggiornaEstrazioni, kPush, "Aggiorna Estrazioni", 205, 84, 101, 14, kButton},
    {ids::kSalvaGiocata, kPush, "Salva Giocata", 310, 89, 118, 14, kButton},
});

constexpr std::array kTailRows = std::to_array<ControlTemplate>({
    {ids::kWheelsText, kEdit, {}, 217, 203, 79, 13, kField | dk::kReadOnly, 0, "Ruote della giocata"},
    {kNoId, kGroup, "Ruote", 211, 192, 91, 29},
    {kNoId, kLabel, "Uscita", 431, 199, 22, 7, dk::kCentered},
});

constexpr auto kMainControls = Join(kHeadRows, NumberFieldRows(), kDrawRows, NumberToggleRows(), kReportRows,
                                    WheelToggleRows(), kTailRows);

// Template 100, the About box.
constexpr std::array kAboutControls = std::to_array<ControlTemplate>({
    {kNoId, kIcon, {}, 14, 14, 21, 20, 0, ids::kProgramIcon, "Quorvela"},
    // The one version of the build, as the title bar and --version give it.
    {kNoId, kLabel, "Quorvela versione " QUORVELA_VERSION, 42, 14, 114, 8, dk::kNoWrap},
    // The maker's notice names the licence (GPL-3.0-or-later, as LICENSE). Its signs are spelt in
    // UTF-8 bytes, whatever the compiler takes as its character set.
    {kNoId, kLabel, "\xC2\xA9 2026 Quorvela \xC2\xB7 GPL-3.0+", 42, 26, 114, 8, dk::kNoWrap},
    {dk::IDOK, kPush, "OK", 113, 41, 50, 14, dk::kDefaultButton | dk::kGroupStart | dk::kTabStop},
});

}  // namespace

const dk::DialogTemplate& MainDialogTemplate() {
    static constexpr dk::DialogTemplate kTemplate{
        ids::kMainTemplate, "Quorvela 2.3", 463, 237, "MS Sans Serif", 14, kMainControls};
    return kTemplate;
}

const dk::DialogTemplate& AboutDialogTemplate() {
    static constexpr dk::DialogTemplate kTemplate{
        ids::kAboutTemplate, "Informazioni su Quorvela", 170, 62, "MS Shell Dlg", 8, kAboutControls};
    return kTemplate;
}
