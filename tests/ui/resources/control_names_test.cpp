/*
 * Checks the two-way mapping between control names and ids. One test walks the main dialog's
 * template and goes from id to name and back; the other resolves a table of fixed names, including
 * ones that must be refused. The first catches a control without a name, the second a mapping that
 * is consistent but wrong.
 */
#include "ui/resources/control_names.h"

#include "ui/resources/templates.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

// Every control the window addresses has a name, and that name leads back to it: the names cannot
// fall out of step with the template.
TEST(ControlNames, EveryControlWithAnIdHasANameThatLeadsBackToIt) {
    std::set<std::string> seen;
    for (const dk::ControlTemplate& control : MainDialogTemplate().controls) {
        // Controls that share the "no id" value cannot be told apart by id, so they need no name.
        if (control.id == dk::kNoId) continue;
        const std::string name = ControlNameOf(control.id);
        SCOPED_TRACE("id " + std::to_string(control.id) + " named \"" + name + '"');
        ASSERT_FALSE(name.empty());
        // insert reports false in second when the name was already there.
        EXPECT_TRUE(seen.insert(name).second) << "the name is given twice";
        EXPECT_EQ(ControlIdByName(name), control.id);
    }
}

// One name to resolve; an empty id means the name must be refused. Number fields run five to a
// wheel from 1001, so Roma, at position 7 from 0, has "Roma.2" at 1001 + 7 * 5 + 1 = 1037. Number
// toggles are 1100 plus the number: "Toggle.27" is 1127.
struct NameRow {
    const char* name;
    std::string_view text;
    std::optional<int> id;
};

class ControlNameRow : public ::testing::TestWithParam<NameRow> {};

// Comparing optionals covers both cases: equal ids, or no id on either side.
TEST_P(ControlNameRow, ResolvesToItsId) { EXPECT_EQ(ControlIdByName(GetParam().text), GetParam().id); }

// Ids written out, so a slip in the names or in the constants shows.
INSTANTIATE_TEST_SUITE_P(
    Names, ControlNameRow,
    ::testing::Values(
        NameRow{"CloseButton", "Chiudi", 1}, NameRow{"Year", "Year", 1064},
        NameRow{"DrawOfYear", "DrawOfYear", 1063}, NameRow{"NextDraw", "NextDraw", 1211},
        NameRow{"Vincite", "Vincite", 1213}, NameRow{"SaveButton", "SalvaGiocata", 57672},
        NameRow{"FirstNumberField", "Bari.1", 1001}, NameRow{"WheelInAnyCase", "BARI.3", 1003},
        NameRow{"LastNumberField", "Nazionale.5", 1055}, NameRow{"RomaField", "Roma.2", 1037},
        NameRow{"FirstNumberToggle", "Toggle.1", 1101}, NameRow{"Toggle27", "Toggle.27", 1127},
        NameRow{"LastNumberToggle", "Toggle.90", 1190}, NameRow{"FirstWheelToggle", "Toggle.BA", 1191},
        NameRow{"NationalWheelToggle", "Toggle.RN", 1201}, NameRow{"LastToggle", "Toggle.TT", 1202},
        NameRow{"Unknown", "Vincit", std::nullopt}, NameRow{"WrongCase", "vincite", std::nullopt},
        NameRow{"Empty", "", std::nullopt}, NameRow{"PlaceZero", "Bari.0", std::nullopt},
        NameRow{"PlaceSix", "Bari.6", std::nullopt}, NameRow{"PlaceNotANumber", "Bari.x", std::nullopt},
        NameRow{"UnknownWheel", "Bologna.1", std::nullopt},
        NameRow{"ToggleBeyond90", "Toggle.91", std::nullopt},
        NameRow{"ToggleLowerCaseCode", "Toggle.rn", std::nullopt},
        NameRow{"BareNumber", "1213", std::nullopt}),
    RowName());

}  // namespace
