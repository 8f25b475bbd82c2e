#include "reports/conditioned_report.h"

#include "converted_archive.h"
#include "reports/system_report.h"
#include "reports/system_slips.h"
#include "systems/system_plays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr WheelSet kBari = 1;

Conditions Read(const char* text) {
    ConditionsReading reading = ReadConditions(text);
    EXPECT_EQ(reading.error, "") << text;
    return reading.conditions;
}

// 5, 65 and 86 in ambate, "ambo se escono 2" asked only of two odd numbers: the one column 5.65.
// covers 5-65, the one pair of the massa with no even number. Seven colpi on Bari after 18/04/2019:
//   26/04/2019 BA 5 16 86 65 26   three of the massa: 5-65 is odd, and 5.65. makes the ambo
//   27/04/2019 BA 86 49 58 65 90  65 and 86: the condition fails, and 5.65. holds only 65
// Two events, the condition met in one, the ambo made in one: nothing short of the promise.
TEST(ConditionedReport, TheHistoryCountsHowOftenTheConditionHeld) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive archive = ConvertEdition(kEditionAugust21, "2019/", "2020/");
    const int shown = archive.IndexOfDate("18/04/2019");
    ASSERT_GT(shown, 0);
    const SystemRequest request{{5, 65, 86}, 2, SystemKind::Reduced, {2, 2}};
    const DevelopedSystem system = DevelopConditioned(request, Read("pari:0-0"), ConditionUse::Guarantee);
    ASSERT_EQ(system.columns, (std::vector<std::vector<int>>{{5, 65}}));
    const SystemPlays plays = MakeSystemPlays(system.columns, kBari, {0, 100, 0, 0, 0});
    const SystemHistory history = EvaluateSystem(system, plays, archive.draws, shown, archive.drawCount, 7);
    EXPECT_EQ(history.guaranteeEvents, 2);
    EXPECT_EQ(history.guaranteeKept, 1);
    EXPECT_EQ(history.conditionEvents.events, 2);
    EXPECT_EQ(history.conditionEvents.met, 1);
    EXPECT_FALSE(GuaranteeBroken(system, history));
    EXPECT_EQ(SystemSummary(system).back(),
              "Verificato: ambo se escono 2 garantito per l'unica combinazione che rispetta le condizioni");

    const std::vector<std::string> lines =
        SystemHistorySummary(system, history, 7, archive.draws, archive.drawCount);
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[lines.size() - 2], "La condizione si \xC3\xA8 verificata 1 volta su 2");
    EXPECT_EQ(lines.back(), "Ambo fatto in 1 evento su 2");

    // The report names the use and the conditions beside the columns.
    const std::string csv = SystemCsv(system, plays.play, history, 7, archive.draws, archive.drawCount);
    EXPECT_NE(csv.find("Tipo;Garanzia condizionata, ambo se escono 2"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Condizioni;pari da 0 a 0"), std::string::npos) << csv;

    // The same columns asked of every pair would have been short on 27/04: a plain system says so.
    DevelopedSystem plain = system;
    plain.use = ConditionUse::None;
    EXPECT_TRUE(
        GuaranteeBroken(plain, EvaluateSystem(plain, plays, archive.draws, shown, archive.drawCount, 7)));
    // A conditional guarantee paid less often than its condition held is a defect, said as one.
    SystemHistory short_ = history;
    short_.guaranteeKept = 0;
    EXPECT_TRUE(GuaranteeBroken(system, short_));
    EXPECT_EQ(GuaranteeKeptText(system, short_, archive.draws, archive.drawCount),
              "DIFETTO: Ambo fatto in 0 eventi su 2, ma la condizione si \xC3\xA8 verificata 1 volta");
}

TEST(ConditionedReport, TheSummarySaysTheConditionsAndWhatIsCovered) {
    const SystemRequest request{{1, 2, 3, 4, 5, 6}, 3, SystemKind::Reduced, {2, 3}};
    const DevelopedSystem filtered = DevelopConditioned(request, Read("pari:0-0"), ConditionUse::Filter);
    EXPECT_EQ(SystemSummary(filtered),
              (std::vector<std::string>{
                  "1 colonna di 3 numeri su 6 (Sviluppo filtrato, ambo se escono 3)",
                  "Sviluppo integrale: 20 colonne", "Condizioni: pari da 0 a 0",
                  "Verificato: ambo se escono 3 garantito per 10 delle 20 combinazioni (50,0 %)"}));
    const DevelopedSystem guarantee = DevelopConditioned(request, Read("pari:0-1"), ConditionUse::Guarantee);
    EXPECT_EQ(SystemSummary(guarantee).back(),
              "Verificato: ambo se escono 3 garantito per tutte le 10 combinazioni che rispettano le "
              "condizioni");
    EXPECT_EQ(SystemKindText(guarantee), "Garanzia condizionata, ambo se escono 3");
    // The slips say the guarantee as it was proven, under its conditions.
    const PrintedSheet slips =
        SystemSlips(filtered, SlipPlay{"BA", {0, 100, 0, 0, 0}, 100, "dal concorso 1"});
    EXPECT_EQ(slips.title, "Sistema: Sviluppo filtrato, ambo se escono 3");
    EXPECT_NE(std::find(slips.heading.begin(), slips.heading.end(),
                        "Verificato: ambo se escono 3 garantito per 10 delle 20 combinazioni (50,0 %)"),
              slips.heading.end());
}

TEST(ConditionedReport, TheRulesAreTheTablesOwn) {
    const std::vector<std::string> lines = ConditionRuleLines();
    ASSERT_EQ(lines.size(), kConditionRules.size());
    EXPECT_EQ(lines.front(), "pari:DA-A: Numeri pari, da 0 a 10");
    EXPECT_EQ(lines.back(), "fissi:7.21: Numeri fissi, da 1 a 90");
    for (std::size_t r = 0; r < lines.size(); ++r)
        EXPECT_EQ(lines[r].rfind(std::string(kConditionRules[r].key) + ":", 0), 0U) << lines[r];
}

TEST(ConditionedReport, TheCountSaysWhatIsLeftOfWhat) {
    EXPECT_EQ(ConditionedCountText(ConditionUse::Filter, {1'234, 3'003, "", false}),
              "Sviluppo filtrato: 1.234 colonne delle 3.003 dell'integrale");
    EXPECT_EQ(ConditionedCountText(ConditionUse::Guarantee, {1'843, 2'300, "", false}),
              "Garanzia chiesta su 1.843 delle 2.300 combinazioni");
    EXPECT_EQ(
        ConditionedCountText(ConditionUse::Filter, {0, 0, "La massa deve avere almeno 2 numeri", false}),
        "La massa deve avere almeno 2 numeri");
}

}  // namespace
