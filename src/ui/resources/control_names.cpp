/*
 * Translates between the readable names of the main window's controls and their numeric ids, in
 * both directions. Either way the fixed table is tried first; the number fields are then worked
 * out by arithmetic on the id, and the toggles are looked up by caption in the dialog template.
 * Nothing is cached or changed, so the functions can be called in any order. An unknown name gives
 * an empty optional and an unknown id an empty string.
 */
#include "ui/resources/control_names.h"

#include "archive/wheel.h"
#include "dialogkit/dialog.h"
#include "ui/resources/control_ids.h"
#include "ui/resources/templates.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace {

// One row of the table that both directions search from the top, so names and ids must each be
// unique: with a duplicate, the first row would win and the second could not be reached.
struct NamedControl {
    // A view, not a copy; the rows point at string literals, which live as long as the program.
    std::string_view name;
    int id;
};

// The single controls, each by the name of its constant in ids:: (the two dialog buttons by the
// captions they have on the window).
constexpr std::array kNamedControls = std::to_array<NamedControl>({
    {"Chiudi", dk::IDOK},
    {"Annulla", dk::IDCANCEL},
    {"Help", ids::kHelp},
    {"Report", ids::kReport},
    {"DrawOfYear", ids::kDrawOfYear},
    {"Year", ids::kYear},
    {"Date", ids::kDate},
    {"NumbersText", ids::kNumbersText},
    {"WheelsText", ids::kWheelsText},
    {"PrevDraw", ids::kPrevDraw},
    {"NextDraw", ids::kNextDraw},
    {"Previsione", ids::kPrevisione},
    {"Vincite", ids::kVincite},
    {"AggiornaEstrazioni", ids::kAggiornaEstrazioni},
    {"SalvaGiocata", ids::kSalvaGiocata},
});

// The dot belongs to the prefix, so what is left after cutting it is exactly the caption:
// "Toggle.27" leaves "27".
constexpr std::string_view kTogglePrefix = "Toggle.";

// Changes only the letters a to z and does not depend on the locale; any other byte, such as part
// of an accented letter, comes back as it was.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Unequal lengths are settled first, so the loop may index b with positions taken from a.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) return false;
    }
    return true;
}

// "Bari.3": the wheel's caption in any case, a dot, the place from 1 to 5.
std::optional<int> NumberFieldId(std::string_view name) {
    const std::size_t dot = name.find('.');
    // A name with no dot that was not in the table, such as a misspelt "Yeer", ends here.
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view wheel = name.substr(0, dot);
    // With the dot at the very end, as in "Bari.", this is an empty view and not an error;
    // from_chars then finds no digits and the name is refused.
    const std::string_view placeText = name.substr(dot + 1);
    int place = 0;
    const auto [end, error] = std::from_chars(placeText.data(), placeText.data() + placeText.size(), place);
    // The whole text after the dot must be the number. "3x" parses as 3 but stops before the x, so
    // the end check refuses it; an empty text or a number too large for int is refused through the
    // error code.
    if (error != std::errc{} || end != placeText.data() + placeText.size()) return std::nullopt;
    // from_chars also accepts 0 and a minus sign, so the lower bound is needed: "Bari.0" would
    // otherwise give the id just before the wheel's first field.
    if (place < 1 || place > kNumbersPerWheel) return std::nullopt;
    for (std::size_t w = 0; w < kWheelCaptions.size(); ++w) {
        if (SameIgnoringCase(wheel, kWheelCaptions[w])) {
            // The place is counted from 1 in the name and from 0 in the id, hence the - 1. With
            // five places per wheel, the first wheel's place 3 gives 1001 + 0 * 5 + 3 - 1 = 1003,
            // and the eleventh wheel's place 5 gives 1001 + 10 * 5 + 5 - 1 = 1055, which is
            // kLastNumberField.
            return ids::kFirstNumberField + static_cast<int>(w) * kNumbersPerWheel + place - 1;
        }
    }
    // The place was valid but the text before the dot is no wheel's caption.
    return std::nullopt;
}

// Covers number and wheel toggles together, 1101 to 1202, both ends included.
bool IsToggle(int id) { return id >= ids::kFirstToggle && id <= ids::kLastToggle; }

// The toggles are named by the captions the template gives them, "27" or "RN".
std::optional<int> ToggleId(std::string_view caption) {
    for (const dk::ControlTemplate& control : MainDialogTemplate().controls) {
        // The id is tested as well as the caption, so a control outside the toggle range that
        // happens to show the same text cannot be returned. The caption must match exactly: "RN"
        // is found, "rn" is not.
        if (IsToggle(control.id) && control.caption == caption) return control.id;
    }
    return std::nullopt;
}

// "Bari" from "BARI": how a player writes the wheel.
std::string WheelName(std::string_view caption) {
    std::string name(caption);
    // Starts at 1 so that the first letter stays a capital. The shift is right only for the
    // capitals A to Z, so a caption with a space, a digit or a lower-case letter would need a test
    // here first. "ROMA" becomes "Roma".
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = static_cast<char>(name[i] - 'A' + 'a');
    return name;
}

}  // namespace

// Tries the table, then the toggles, then the number fields. Only the last of these ignores case,
// and only for the wheel, so "vincite" gives nothing while "bARI.3" is found.
std::optional<int> ControlIdByName(std::string_view name) {
    for (const NamedControl& control : kNamedControls) {
        if (control.name == name) return control.id;
    }
    // A name with this prefix is settled here, found or not. It has to come before the number
    // fields, whose names also contain a dot and which would take "Toggle" for a wheel.
    if (name.starts_with(kTogglePrefix)) return ToggleId(name.substr(kTogglePrefix.size()));
    return NumberFieldId(name);
}

// The reverse of ControlIdByName. A number field comes back with only its first letter in
// capitals, which the other direction accepts because it ignores case in the wheel.
std::string ControlNameOf(int id) {
    for (const NamedControl& control : kNamedControls) {
        if (control.id == id) return std::string(control.name);
    }
    // Both bounds matter: they keep the index from 0 to 54, and so the wheel from 0 to 10, before
    // it is used on the captions.
    if (id >= ids::kFirstNumberField && id <= ids::kLastNumberField) {
        const int index = id - ids::kFirstNumberField;
        const auto wheel = static_cast<std::size_t>(index / kNumbersPerWheel);
        // Undoes the arithmetic of NumberFieldId. For 1003 the index is 2, so the wheel is 2 / 5 =
        // 0 and the place 2 % 5 + 1 = 3; for 1055 the index is 54, which gives wheel 10 and place
        // 5.
        return WheelName(kWheelCaptions[wheel]) + '.' + std::to_string(index % kNumbersPerWheel + 1);
    }
    if (IsToggle(id)) {
        // The caption is read from the template, so a toggle renamed there changes its name in
        // both directions at once. An id in the toggle range that the template does not contain
        // drops through to the empty result.
        for (const dk::ControlTemplate& control : MainDialogTemplate().controls) {
            if (control.id == id) return std::string(kTogglePrefix) + std::string(control.caption);
        }
    }
    return {};
}
