/*
 * Checks the two readers that turn wheel codes into a WheelSet, which holds one bit per wheel.
 * ReadPlayedWheels takes the bet's text, its codes parted by full stops, and passes over codes it
 * does not know. ReadTypedWheels takes more separators and either case, and names the pieces it
 * left out. Both report a fault when no wheel is left.
 */
#include "play/played_wheels.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

constexpr WheelSet Of(std::initializer_list<Wheel> wheels) {
    WheelSet set = 0;
    // The shift and the "or" give an unsigned int, so the result is cast back to WheelSet. A wheel
    // named twice sets the same bit.
    for (const Wheel wheel : wheels) set = WheelSet(set | (1U << WheelPosition(wheel)));
    return set;
}

struct WheelsRow {
    const char* name;
    const char* text;
    WheelSet wheels;
    // How many wheels share the stake, 0 when the text names none.
    int divisor;
    const char* shown;
};

class PlayedWheelsCase : public testing::TestWithParam<WheelsRow> {};

TEST_P(PlayedWheelsCase, NamesTheWheelsStakedOn) {
    const WheelsRow& row = GetParam();
    const PlayedWheels played = ReadPlayedWheels(row.text);
    EXPECT_EQ(played.wheels, row.wheels);
    EXPECT_EQ(std::popcount(played.wheels), row.divisor);
    EXPECT_EQ(played.ok(), row.divisor > 0);
    EXPECT_EQ(played.error, row.divisor > 0 ? "" : kNoWheelMessage);
    // The text is rebuilt from the set, not from the order typed: "RN.TT." comes back as "TT RN",
    // and ten cities as "TT".
    EXPECT_EQ(PlayedWheelsText(played.wheels), row.shown);
}

const WheelsRow kWheelsRows[] = {
    {"OneWheel", "BA.", Of({Wheel::BARI}), 1, "BA"},
    {"TwoWheels", "BA.NA.", Of({Wheel::BARI, Wheel::NAPOLI}), 2, "BA NA"},
    {"LastCodeWithoutStop", "BA.NA", Of({Wheel::BARI, Wheel::NAPOLI}), 2, "BA NA"},
    {"NazionaleAlone", "RN.", Of({Wheel::NAZIONALE}), 1, "RN"},
    {"TutteIsTheTenCities", "TT.", kCityWheels, 10, "TT"},
    {"NazionaleBesideTutteAddsIt", "TT.RN.", kAllWheels, 11, "TT RN"},
    {"NazionaleBeforeTutte", "RN.TT.", kAllWheels, 11, "TT RN"},
    {"CityBesideTutteAddsNothing", "BA.TT.", kCityWheels, 10, "TT"},
    {"EveryCodeAsTheComposerWritesIt", "BA.CA.FI.GE.MI.NA.PA.RO.TO.VE.RN.TT.", kAllWheels, 11, "TT RN"},
    {"UnknownCodeIsPassedOver", "XX.VE.", Of({Wheel::VENEZIA}), 1, "VE"},
    {"EmptyText", "", 0, 0, ""},
    {"OnlyUnknownCodes", "XX.YY.", 0, 0, ""},
    {"OnlyStops", "..", 0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Rows, PlayedWheelsCase, testing::ValuesIn(kWheelsRows), RowName());

struct TypedWheelsRow {
    const char* name;
    const char* text;
    WheelSet wheels;
    // Pieces as they were typed, case kept, so a repeated "ba" is named in lower case.
    std::vector<std::string> leftOut;
    const char* message;  // beside the field
};

class ReadTypedWheelsCase : public testing::TestWithParam<TypedWheelsRow> {};

TEST_P(ReadTypedWheelsCase, TakesTheCodesAndNamesTheRest) {
    const TypedWheelsRow& row = GetParam();
    const TypedWheels read = ReadTypedWheels(row.text);
    EXPECT_EQ(read.wheels, row.wheels);
    EXPECT_EQ(read.leftOut, row.leftOut);
    // Pieces left out are no fault while a wheel remains: "XX VE" is good and still has a message.
    EXPECT_EQ(read.ok(), row.wheels != 0);
    EXPECT_EQ(read.Message(), row.message);
}

constexpr WheelSet kBariNapoli = Of({Wheel::BARI, Wheel::NAPOLI});

// A code typed twice is left out and named, but a city beside TT is not, though it adds nothing to
// the set.
const TypedWheelsRow kTypedWheelsRows[] = {
    {"Blank", "BA NA", kBariNapoli, {}, ""},
    {"Comma", "BA,NA", kBariNapoli, {}, ""},
    {"LowerCaseWithFullStops", "ba.na.", kBariNapoli, {}, ""},
    {"MixedCase", "Ba nA", kBariNapoli, {}, ""},
    {"SemicolonsAndDashes", "BA;NA-RO", Of({Wheel::BARI, Wheel::NAPOLI, Wheel::ROMA}), {}, ""},
    {"AsTheComposerWritesIt", "BA.NA.", kBariNapoli, {}, ""},
    {"TutteLowerCase", "tt", kCityWheels, {}, ""},
    {"TutteAndTheNazionale", "tt, rn", kAllWheels, {}, ""},
    {"CityBesideTutteAddsNothing", "BA TT", kCityWheels, {}, ""},
    {"UnknownCodeNamed", "XX VE", Of({Wheel::VENEZIA}), {"XX"}, "Tralasciato: \"XX\"."},
    {"TypedAgainNamed", "BA ba NA", kBariNapoli, {"ba"}, "Tralasciato: \"ba\"."},
    {"NameInFull", "Bari NA", Of({Wheel::NAPOLI}), {"Bari"}, "Tralasciato: \"Bari\"."},
    {"Empty", "", 0, {}, kNoWheelMessage.data()},
    {"OnlyUnknown",
     "XX YY",
     0,
     {"XX", "YY"},
     "La giocata non ha ruote: sceglierne almeno una, o TT per tutte. Tralasciati: \"XX\", \"YY\"."},
};
INSTANTIATE_TEST_SUITE_P(Rows, ReadTypedWheelsCase, testing::ValuesIn(kTypedWheelsRows), RowName());

}  // namespace
