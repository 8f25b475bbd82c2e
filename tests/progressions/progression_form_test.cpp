/*
 * Checks that the texts of a progression's form turn into settings, or into a message for the
 * user. The table runs ReadProgressionForm on one set of texts per row and looks at the first
 * message and at whether settings came out; the last test then compares the settings field by
 * field with what was typed. No plan is made here, so limits that show only when colpi are priced
 * stay out of these tests.
 */
#include "progressions/progression_form.h"

#include "row_name.h"

#include "play/played_wheels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using row_name::PrintTo;

// The stake texts with the estratto's field only.
StakeTexts Estratto(const char* text) {
    // The other fields stay as StakeTexts leaves them. Field 1 comes out as stakes[0] in the
    // settings, as the last test checks.
    StakeTexts stakes;
    stakes[StakeFieldOf(1)] = text;
    return stakes;
}

struct FormRow {
    const char* name;
    const char* numbers;
    const char* stake;
    const char* colpi;
    const char* gain;
    const char* capital;
    const char* first;
    std::string firstMessage;  // the form's first message, empty when it reads
};

class FormCase : public testing::TestWithParam<FormRow> {};

TEST_P(FormCase, TellsTheFirstFaultOrGivesTheSettings) {
    const FormRow& row = GetParam();
    const ProgressionForm form = ReadProgressionForm(
        {row.numbers, "BA.", Estratto(row.stake), row.colpi, row.gain, row.capital, row.first});
    EXPECT_EQ(form.FirstMessage(), row.firstMessage);
    // Settings and message exclude each other: a form with a message gives no settings, even if
    // its other fields read well.
    EXPECT_EQ(form.settings.has_value(), row.firstMessage.empty());
}

// Each refused row differs from "Reads" in one field, so its message can come only from that
// field. An empty first colpo is accepted, while 250 is past the 200,00 € a colpo may cost.
const FormRow kFormRows[] = {
    {"Reads", "5.", "1", "36", "10", "500", "", ""},
    {"PercentOfTheSpending", "5.", "1", "36", "20%", "500", "", ""},
    {"PercentWithABlank", "5.", "1", "36", "20 %", "500", "2,50", ""},
    // A stake below 1 € is a proportion; the plan raises it to the least colpo.
    {"StakeBelowAEuroReads", "5.", "0,50", "36", "10", "500", "", ""},
    {"NoStake", "5.", "", "36", "10", "500", "", "La progressione non ha poste: indicarne almeno una."},
    {"StakeOffTheStep", "5.", "0,33", "36", "10", "500", "",
     "La posta deve essere un multiplo di 0,05 \xE2\x82\xAC."},
    {"NoColpi", "5.", "1", "0", "10", "500", "", "I colpi vanno da 1 a 200."},
    {"TooManyColpi", "5.", "1", "201", "10", "500", "", "Numero troppo grande: al massimo 200."},
    {"ColpiNoCount", "5.", "1", "tutti", "10", "500", "", "Scrivere un numero intero."},
    {"GainNoAmount", "5.", "1", "36", "dieci", "500", "",
     "Scrivere un importo in euro, per esempio 10, o una percentuale, per esempio 20%."},
    {"GainPercentPastAThousand", "5.", "1", "36", "1001%", "500", "",
     "Numero troppo grande: al massimo 1.000."},
    {"NoCapital", "5.", "1", "36", "10", "0", "", "Il capitale deve essere pi\xC3\xB9 di 0 \xE2\x82\xAC."},
    {"NegativeCapital", "5.", "1", "36", "10", "-5", "",
     "Scrivere un importo in euro, per esempio 500 o 12,50."},
    {"FirstColpoPastTwoHundred", "5.", "1", "36", "10", "500", "250",
     "Il primo colpo costa da 1,00 a 200,00 \xE2\x82\xAC, in multipli di 0,05 \xE2\x82\xAC."},
    {"NoNumbers", "", "1", "36", "10", "500", "", "La giocata non ha numeri: sceglierne da 1 a 10."},
};

INSTANTIATE_TEST_SUITE_P(Progressions, FormCase, testing::ValuesIn(kFormRows), RowName());

TEST(ProgressionForm, GivesTheSettingsAsRead) {
    const ProgressionForm form =
        ReadProgressionForm({"5.12.", "BA.NA.", Estratto("0,50"), "12", "15%", "300,50", "2"});
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(form.settings.has_value()) << form.FirstMessage();
    const ProgressionSettings& settings = *form.settings;
    EXPECT_EQ(settings.numbers, (std::vector<std::int32_t>{5, 12}));
    EXPECT_EQ(settings.wheels, ReadPlayedWheels("BA.NA.").wheels);
    // 0,50 stays 50 cents: the form doesn't raise a stake that is under 1 €.
    EXPECT_EQ(settings.stakes[0], 50);
    EXPECT_EQ(settings.colpi, 12);
    // The kind tells which gain counts: "15%" goes to gainPercent as a whole 15, not to gainCents.
    EXPECT_EQ(settings.gainKind, GainKind::Percent);
    EXPECT_EQ(settings.gainPercent, 15);
    // Amounts are held in cents: 300,50 becomes 30'050 and the first colpo's "2" becomes 200.
    EXPECT_EQ(settings.capital, 30'050);
    EXPECT_EQ(settings.firstCost, 200);
}

}  // namespace
