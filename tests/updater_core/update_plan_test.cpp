/*
 * Checks PlanUpdate, which compares a new text in the operator's format with the saved history and
 * returns a plan to create, append or convert, or an error. Inputs are put together from a few
 * short draws: Official joins them, and History passes the result through the converter to get the
 * program's format. The saved history may be absent, blank, or in either format. A saved draw may
 * not change, move or disappear; each of these gives an error that names the draw. OutcomeText
 * turns plans and errors alike into the message for the user.
 */
#include "updater/core/update_plan.h"

#include "updater/core/history_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A draw of the year before, which makes a draw's place in the history differ from its number
// within its year.
constexpr const char* kLastDrawOf2025 = "2025/12/30\tBA\t31\t32\t33\t34\t35\n";
// Two wheels under one date make one draw, so this counts as 1 in newDraws.
constexpr const char* kFirstDraw = "2026/07/30\tBA\t1\t2\t3\t4\t5\n2026/07/30\tRM\t6\t7\t8\t9\t10\n";
constexpr const char* kSecondDraw = "2026/08/01\tBA\t11\t12\t13\t14\t15\n";
constexpr const char* kThirdDraw = "2026/08/04\tBA\t21\t22\t23\t24\t25\n";

// Joins the draws as given. The parser refuses dates that go backwards, so callers list them in
// date order.
std::string Official(std::initializer_list<const char*> draws) {
    std::string text;
    for (const char* draw : draws) text += draw;
    return text;
}

// Takes only the history from the result and not its error, so it expects valid draws.
std::string History(std::initializer_list<const char*> draws) {
    return ConvertOfficialText(Official(draws)).history;
}

TEST(UpdatePlan, CreatesAMissingHistory) {
    // std::nullopt stands for no saved history at all, unlike the blank one in the next test.
    const UpdatePlan plan = PlanUpdate(Official({kFirstDraw, kSecondDraw}), std::nullopt);
    ASSERT_TRUE(plan.ok()) << plan.error;
    EXPECT_EQ(plan.kind, UpdatePlan::Kind::Create);
    EXPECT_EQ(plan.history, History({kFirstDraw, kSecondDraw}));
    EXPECT_EQ(OutcomeText(plan),
              "2 estrazioni, l'ultima del 01/08/2026: archivio creato. Quorvela le mostra con «Ricarica "
              "estrazioni» o al prossimo avvio.");
}

TEST(UpdatePlan, FillsAnEmptyHistory) {
    // A lone line end holds no draw, so the plan is the same kind as for a missing history.
    const UpdatePlan plan = PlanUpdate(Official({kFirstDraw}), std::string_view("\n"));
    ASSERT_TRUE(plan.ok()) << plan.error;
    EXPECT_EQ(plan.kind, UpdatePlan::Kind::Create);
    EXPECT_EQ(plan.newDraws, 1);
}

TEST(UpdatePlan, AppendsTheNewDraws) {
    const std::string existing = History({kFirstDraw});
    const UpdatePlan plan = PlanUpdate(Official({kFirstDraw, kSecondDraw, kThirdDraw}), existing);
    ASSERT_TRUE(plan.ok()) << plan.error;
    EXPECT_EQ(plan.kind, UpdatePlan::Kind::Append);
    // Three draws against one saved leave two new ones.
    EXPECT_EQ(plan.newDraws, 2);
    EXPECT_EQ(plan.history.substr(0, existing.size()), existing);
    EXPECT_EQ(OutcomeText(plan),
              "2 nuove estrazioni, l'ultima del 04/08/2026. Quorvela le mostra con «Ricarica estrazioni» o "
              "al prossimo avvio.");
}

TEST(UpdatePlan, SaysOneNewDrawInTheSingular) {
    const UpdatePlan plan = PlanUpdate(Official({kFirstDraw, kSecondDraw}), History({kFirstDraw}));
    // With a single draw the whole sentence changes, not just the noun: "la mostra" replaces "le
    // mostra" and "l'ultima" goes away.
    EXPECT_EQ(OutcomeText(plan),
              "1 nuova estrazione, del 01/08/2026. Quorvela la mostra con «Ricarica estrazioni» o al "
              "prossimo avvio.");
}

TEST(UpdatePlan, LeavesAnUpToDateHistoryAlone) {
    const UpdatePlan plan =
        PlanUpdate(Official({kFirstDraw, kSecondDraw}), History({kFirstDraw, kSecondDraw}));
    ASSERT_TRUE(plan.ok()) << plan.error;
    // A plan can be ok and still have nothing to write, so a caller has to ask both questions.
    EXPECT_FALSE(plan.NeedsWriting());
    EXPECT_EQ(OutcomeText(plan), "Nessuna nuova estrazione: l'ultima resta quella del 01/08/2026.");
}

TEST(UpdatePlan, ReadsAHistoryWithWindowsLineEnds) {
    std::string existing;
    // Puts a CR before each LF. Line ends alone must not make the saved draw look different, so
    // only the second draw counts as new.
    for (char c : History({kFirstDraw})) {
        if (c == '\n') existing += '\r';
        existing += c;
    }
    const UpdatePlan plan = PlanUpdate(Official({kFirstDraw, kSecondDraw}), existing);
    ASSERT_TRUE(plan.ok()) << plan.error;
    EXPECT_EQ(plan.newDraws, 1);
}

TEST(UpdatePlan, RefusesAnArchiveThatChangesAnOldDraw) {
    // Same as kSecondDraw but for the last number, 16 instead of 15.
    const std::string changed = "2026/08/01\tBA\t11\t12\t13\t14\t16\n";
    // Named by its concorso in 2026, the second, though it is the third draw of the history.
    const UpdatePlan plan = PlanUpdate(Official({kLastDrawOf2025, kFirstDraw, changed.c_str(), kThirdDraw}),
                                       History({kLastDrawOf2025, kFirstDraw, kSecondDraw}));
    EXPECT_FALSE(plan.NeedsWriting());
    EXPECT_EQ(plan.error,
              "Il concorso 2 del 2026 (01/08/2026) già presente in storico.txt è diverso nel nuovo archivio: "
              "nessuna modifica.");
}

TEST(UpdatePlan, RefusesAnArchiveThatShiftsTheDraws) {
    // A draw inserted before the saved ones would move every index after it.
    const UpdatePlan plan =
        PlanUpdate(Official({kFirstDraw, kSecondDraw, kThirdDraw}), History({kFirstDraw, kThirdDraw}));
    // Second place holds 01/08 in the new archive and 04/08 in the saved history. The message
    // names the saved draw, hence 04/08/2026.
    EXPECT_EQ(plan.error,
              "Il concorso 2 del 2026 (04/08/2026) già presente in storico.txt è diverso nel nuovo archivio: "
              "nessuna modifica.");
}

TEST(UpdatePlan, RefusesAnArchiveThatDropsADraw) {
    // The draws in common are equal but the new archive is shorter, which has its own wording:
    // "manca" and not "è diverso".
    const UpdatePlan plan = PlanUpdate(Official({kFirstDraw}), History({kFirstDraw, kSecondDraw}));
    EXPECT_EQ(plan.error,
              "Il concorso 2 del 2026 (01/08/2026) già presente in storico.txt manca nel nuovo archivio: "
              "nessuna modifica.");
}

TEST(UpdatePlan, ComparesAHistoryInTheOperatorsFormatAfterConvertingIt) {
    const UpdatePlan same =
        PlanUpdate(Official({kFirstDraw, kSecondDraw}), Official({kFirstDraw, kSecondDraw}));
    ASSERT_TRUE(same.ok()) << same.error;
    // No draw is new, yet the saved text is in the operator's format, so the plan is to rewrite it
    // in the program's.
    EXPECT_EQ(same.kind, UpdatePlan::Kind::Convert);
    EXPECT_EQ(same.history, History({kFirstDraw, kSecondDraw}));

    const UpdatePlan longer = PlanUpdate(Official({kFirstDraw, kSecondDraw}), Official({kFirstDraw}));
    // New draws outrank the change of format: the kind is Append although the saved text is
    // converted too.
    EXPECT_EQ(longer.kind, UpdatePlan::Kind::Append);
    EXPECT_EQ(longer.newDraws, 1);
}

TEST(UpdatePlan, RefusesAnUnreadableHistoryInTheOperatorsFormat) {
    const UpdatePlan plan =
        PlanUpdate(Official({kFirstDraw}), std::string_view("2026/07/30\tBA\t1\t2\t3\t4\t95\n"));
    // The parser's message is wrapped in one that names storico.txt, which tells a fault in the
    // saved file from one in the new archive.
    EXPECT_EQ(
        plan.error,
        "il file storico.txt attuale non è valido (Riga 1: numero non valido \"95\" (ammessi da 1 a 90).)");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(OutcomeText(plan).rfind("Aggiornamento non riuscito: ", 0), 0u);
}

TEST(UpdatePlan, PassesOnAFaultOfTheNewArchive) {
    const UpdatePlan plan = PlanUpdate("2026/07/30\tBA\t1\t2\t3\t4\t91\n", std::nullopt);
    EXPECT_FALSE(plan.NeedsWriting());
    EXPECT_EQ(OutcomeText(plan),
              "Aggiornamento non riuscito: Riga 1: numero non valido \"91\" (ammessi da 1 a 90).");
}

}  // namespace
