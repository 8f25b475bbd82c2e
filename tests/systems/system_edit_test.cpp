/*
 * Checks the edits of a developed system: renaming a number, taking out or adding a column, and
 * reading the columns from a text. A SystemEdit comes back with a request and columns, or with an
 * Italian refusal and no columns; a stopped reading gives neither. An edit may change what is
 * asked, from the integral to a reduced system, so its request and columns go on to ProveSystem,
 * which tells whether the guarantee still holds.
 */
#include "systems/system_edit.h"

#include "row_name.h"
#include "system_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;
using Columns = std::vector<std::vector<int>>;

// The Fano plane: seven terzine on seven numbers hold every pair once.
const Columns kFano = {{1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {4, 5, 7}, {1, 5, 6}, {2, 6, 7}, {1, 3, 7}};

// Seven columns of three pairs make 21, exactly the C(7, 2) pairs of the massa, so none is spare:
// without any one column three pairs go unmet.
DevelopedSystem Fano() { return ProveSystem(Reduced(MassaOneTo(7), 3, 2, 2), kFano); }

// The integral of 1 to n in columns of k, in the development's order.
DevelopedSystem IntegralOf(int n, int k) { return DevelopSystem(Integral(MassaOneTo(n), k)); }

struct EditRow {
    const char* name;
    std::function<SystemEdit()> edit;
    std::vector<int> massa;
    Columns columns;
    SystemKind kind;
    Guarantee guarantee;  // what the proof was asked, for a reduced system
    bool verified;
    std::vector<int> failing;  // the first p numbers the proof failed on
};

class SystemEditCase : public testing::TestWithParam<EditRow> {};

TEST_P(SystemEditCase, GivesTheColumnsWorkedByHandAndTheirProof) {
    const EditRow& row = GetParam();
    const SystemEdit edit = row.edit();
    // A refused edit has no columns, so the row ends here instead of failing again on the checks
    // below.
    ASSERT_EQ(edit.error, "");
    EXPECT_EQ(edit.request.massa, row.massa);
    EXPECT_EQ(edit.columns, row.columns);
    EXPECT_EQ(edit.request.kind, row.kind);
    const DevelopedSystem proven = ProveSystem(edit.request, edit.columns);
    EXPECT_EQ(proven.columns, row.columns);
    EXPECT_EQ(proven.verified, row.verified);
    EXPECT_EQ(proven.failing, row.failing);
    // The integral's row leaves its guarantee at {}, which stands for no expectation.
    if (row.kind == SystemKind::Reduced) {
        EXPECT_EQ(edit.request.guarantee, row.guarantee);
    }
}

// Columns keep their places and only the numbers inside are sorted again: with 3 made 20, 2.3.5.
// becomes 2.5.20. and stays second, and in the integral 1.2. becomes 1.9. and stays ahead of 1.3.
// An added column goes last. Columns to remove are counted from 1, so 4 in the integral of four
// numbers is 2.3.
const EditRow kEditRows[] = {
    // A number renamed leaves every pair met once: the plane on other numbers.
    {"ReplacedInTheFanoPlaneKeepsItsGuarantee",
     [] { return ReplaceNumber(Fano(), 3, 20); },
     {1, 2, 4, 5, 6, 7, 20},
     {{1, 2, 4}, {2, 5, 20}, {4, 6, 20}, {4, 5, 7}, {1, 5, 6}, {2, 6, 7}, {1, 7, 20}},
     SystemKind::Reduced,
     {2, 2},
     true,
     {}},
    {"ReplacedInTheIntegralStaysTheIntegral",
     [] { return ReplaceNumber(IntegralOf(4, 2), 2, 9); },
     {1, 3, 4, 9},
     {{1, 9}, {1, 3}, {1, 4}, {3, 9}, {4, 9}, {3, 4}},
     SystemKind::Integral,
     {},
     true,
     {}},
    // 1.2.4. was the only column with 1 and 2: the first pair the proof walks.
    {"RemovedFromTheFanoPlaneLosesAPair",
     [] { return RemoveColumn(Fano(), 1); },
     {1, 2, 3, 4, 5, 6, 7},
     {{2, 3, 5}, {3, 4, 6}, {4, 5, 7}, {1, 5, 6}, {2, 6, 7}, {1, 3, 7}},
     SystemKind::Reduced,
     {2, 2},
     false,
     {1, 2}},
    // The integral's ambi are each in one column of two: without 2.3. the pair 2 3 goes unmet.
    {"RemovedFromTheIntegralInAmbiIsNoLongerAnyGuarantee",
     [] { return RemoveColumn(IntegralOf(4, 2), 4); },
     {1, 2, 3, 4},
     {{1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}},
     SystemKind::Reduced,
     {2, 2},
     false,
     {2, 3}},
    // Each pair of five numbers lies in three of the ten terzine: one taken out leaves the ambo.
    {"RemovedFromTheIntegralInTerzineKeepsTheAmbo",
     [] { return RemoveColumn(IntegralOf(5, 3), 1); },
     {1, 2, 3, 4, 5},
     {{1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5}, {1, 4, 5}, {2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {3, 4, 5}},
     SystemKind::Reduced,
     {2, 2},
     true,
     {}},
    // 8 joins the massa, met with 1 and 2 only: 3 and 8 is the first pair without a column.
    {"AddedWithANewNumberTheMassaGrows",
     [] {
         return AddColumn(Fano(), {1, 2, 8});
     },
     {1, 2, 3, 4, 5, 6, 7, 8},
     {{1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {4, 5, 7}, {1, 5, 6}, {2, 6, 7}, {1, 3, 7}, {1, 2, 8}},
     SystemKind::Reduced,
     {2, 2},
     false,
     {3, 8}},
    {"AddedToTheIntegralMakesItReduced",
     [] {
         // The integral of 1 to 4 would have six ambi and this has four, so ambo se escono 2 is
         // asked instead. 1 4 and 2 4 are unmet, and the proof names 1 4, the first it walks.
         return AddColumn(IntegralOf(3, 2), {3, 4});
     },
     {1, 2, 3, 4},
     {{1, 2}, {1, 3}, {2, 3}, {3, 4}},
     SystemKind::Reduced,
     {2, 2},
     false,
     {1, 4}},
    // A column more of the massa's own numbers takes nothing from the guarantee.
    {"AddedOfTheMassaKeepsTheGuarantee",
     [] {
         // The pairs 1 2, 1 3 and 2 3 are now met twice; the proof asks for each pair at least
         // once.
         return AddColumn(Fano(), {1, 2, 3});
     },
     {1, 2, 3, 4, 5, 6, 7},
     {{1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {4, 5, 7}, {1, 5, 6}, {2, 6, 7}, {1, 3, 7}, {1, 2, 3}},
     SystemKind::Reduced,
     {2, 2},
     true,
     {}},
};

INSTANTIATE_TEST_SUITE_P(SystemEdit, SystemEditCase, testing::ValuesIn(kEditRows), RowName());

struct RefusalRow {
    const char* name;
    std::function<SystemEdit()> edit;
    const char* error;
};

class EditRefusalCase : public testing::TestWithParam<RefusalRow> {};

TEST_P(EditRefusalCase, SaysWhyAndGivesNoColumns) {
    const SystemEdit edit = GetParam().edit();
    EXPECT_EQ(edit.error, GetParam().error);
    EXPECT_TRUE(edit.columns.empty());
}

const RefusalRow kRefusalRows[] = {
    {"ReplacedByANumberOfTheMassa", [] { return ReplaceNumber(Fano(), 3, 5); },
     "Il 5 \xC3\xA8 gi\xC3\xA0 nella massa: sarebbe due volte in una colonna."},
    {"ReplacedByItself", [] { return ReplaceNumber(Fano(), 3, 3); },
     "Il 3 \xC3\xA8 gi\xC3\xA0 nella massa: sarebbe due volte in una colonna."},
    {"ReplacedNumberOutsideTheMassa", [] { return ReplaceNumber(Fano(), 9, 20); },
     "Il 9 non \xC3\xA8 nella massa."},
    {"ReplacedByNinetyOne", [] { return ReplaceNumber(Fano(), 3, 91); },
     "Il numero nuovo va da 1 a 90: ora 91."},
    {"RemovedPastTheLastColumn", [] { return RemoveColumn(Fano(), 8); },
     "Il sistema ha 7 colonne: non c'\xC3\xA8 la colonna 8."},
    {"RemovedColumnZero", [] { return RemoveColumn(Fano(), 0); },
     "Il sistema ha 7 colonne: non c'\xC3\xA8 la colonna 0."},
    {"RemovedTheOnlyColumn",
     [] {
         // This system holds what it is asked: any four of the five numbers share at least three
         // with 1.2.3.4., so an ambo is there. The refusal is therefore about the count of columns
         // alone.
         return RemoveColumn(ProveSystem(Reduced(MassaOneTo(5), 4, 2, 4), {{1, 2, 3, 4}}), 1);
     },
     "Il sistema ha una colonna sola: senza resterebbe vuoto."},
    {"AddedOfAnotherSize",
     [] {
         return AddColumn(Fano(), {1, 2, 3, 4});
     },
     "Le colonne del sistema hanno 3 numeri: quella scritta ne ha 4."},
    {"AddedAColumnAlreadyThere",
     [] {
         return AddColumn(Fano(), {2, 3, 5});
     },
     "La colonna scritta c'\xC3\xA8 gi\xC3\xA0: \xC3\xA8 la colonna 2."},
    // The integral of forty numbers is proven by its count; a reduced one is proven on at most forty.
    {"AddedPastTheMassaAReducedSystemTakes",
     [] {
         // 41 would join the massa, and the 780 ambi with one column more are a reduced system, so
         // its limit of 40 applies.
         return AddColumn(IntegralOf(40, 2), {1, 41});
     },
     "Un sistema ridotto prende al massimo 40 numeri: la massa ne ha 41."},
    {"EditedWithNoSystem", [] { return RemoveColumn(DevelopedSystem{}, 1); },
     "Non c'\xC3\xA8 un sistema da modificare: premere \"Sviluppa\"."},
};

INSTANTIATE_TEST_SUITE_P(SystemEdit, EditRefusalCase, testing::ValuesIn(kRefusalRows), RowName());

struct FileRow {
    const char* name;
    const char* text;
    const char* error;
};

class ColumnsFileRefusalCase : public testing::TestWithParam<FileRow> {};

TEST_P(ColumnsFileRefusalCase, IsRefusedAtItsLine) {
    // The empty massa and the k of 0 are no fault here: both are to come from the file.
    const SystemEdit edit = ColumnsFromText(GetParam().text, Reduced({}, 0, 2, 2));
    EXPECT_EQ(edit.error, GetParam().error);
    EXPECT_TRUE(edit.columns.empty());
}

const FileRow kBadFileRows[] = {
    {"ShorterColumn", "1.2.3.\r\n4.5.\r\n", "Riga 2: la colonna ha 2 numeri, quelle prima 3."},
    {"NumberPastNinety", "1.2.3.\n\n1.2.91.\n", "Riga 3: Tralasciato: \"91\"."},
    {"LastNumberWithoutItsStop", "1.2.3\n", "Riga 1: Tralasciato: \"3\"."},
    {"NumberTwiceInAColumn", "1.2.3.\n1.1.4.\n", "Riga 2: Tralasciato: \"1\"."},
    {"ColumnTwiceInAnotherOrder", "1.2.3.\n4.5.6.\n3.2.1.\n",
     "Riga 3: la colonna \xC3\xA8 gi\xC3\xA0 alla riga 1."},
    {"ColumnOfOne", "7.\n", "Riga 1: una colonna ha da 2 a 10 numeri, questa 1 numero."},
    {"Words", "1.2.3.\ncolonne\n", "Riga 2: Tralasciato: \"colonne\"."},
    {"Empty", "\r\n\r\n", "Il file non ha colonne."},
};

INSTANTIATE_TEST_SUITE_P(SystemEdit, ColumnsFileRefusalCase, testing::ValuesIn(kBadFileRows), RowName());

TEST(ColumnsFromText, ReadsTheFileAsSavedWithTheMassaItsColumnsHold) {
    // The request brings a massa of 40 and 41 and a k of 5, which the file's own numbers replace:
    // 1 to 7 in threes.
    const SystemEdit edit = ColumnsFromText(
        "1.2.4.\r\n2.3.5.\r\n3.4.6.\r\n4.5.7.\r\n1.5.6.\r\n2.6.7.\r\n1.3.7.\r\n", Reduced({40, 41}, 5, 2, 2));
    ASSERT_EQ(edit.error, "");
    EXPECT_EQ(edit.columns, kFano);
    EXPECT_EQ(edit.request.massa, MassaOneTo(7));
    EXPECT_EQ(edit.request.k, 3);
    EXPECT_TRUE(ProveSystem(edit.request, edit.columns).verified);
}

TEST(ColumnsFromText, AsksTheIntegralOnlyOfTheWholeIntegral) {
    const SystemRequest asked = Integral({}, 0);
    // Three numbers have C(3, 2) = 3 ambi and the text holds them all, blank lines aside.
    const SystemEdit whole = ColumnsFromText("\n1.2.\n1.3.\n\n2.3.\n", asked);
    EXPECT_EQ(whole.request.kind, SystemKind::Integral);
    EXPECT_TRUE(ProveSystem(whole.request, whole.columns).verified);
    // Two of the three ambi: the request falls back to ambo se escono 2, which 2 3, met by no
    // column, breaks.
    const SystemEdit part = ColumnsFromText("1.2.\n1.3.\n", asked);
    EXPECT_EQ(part.request.kind, SystemKind::Reduced);
    EXPECT_EQ(part.request.guarantee, (Guarantee{2, 2}));
    EXPECT_FALSE(ProveSystem(part.request, part.columns).verified);
}

TEST(ColumnsFromText, RefusesWhatTheGuaranteeAskedCannotBeOf) {
    // Columns of two numbers can't hold a terno, so the text is refused though each line reads
    // well.
    EXPECT_EQ(ColumnsFromText("1.2.\n1.3.\n", Reduced({}, 0, 3, 3)).error,
              "Per garantire la sorte terno le colonne devono avere almeno 3 numeri.");
}

}  // namespace

namespace {

// "Annulla" while a file is read: no columns and no refusal, for the window to throw away.
TEST(ColumnsFromText, StopsWhenAsked) {
    std::string text;
    for (int line = 0; line < 5000; ++line) text += "1.2.3.\n";
    std::stop_source stop;
    // Asked before the call, so the outcome hangs on no timing between threads.
    stop.request_stop();
    const SystemEdit edit = ColumnsFromText(text, Reduced({}, 0, 2, 2), LongWork{stop.get_token(), {}});
    EXPECT_TRUE(edit.columns.empty());
    EXPECT_EQ(edit.error, "");
}

}  // namespace
