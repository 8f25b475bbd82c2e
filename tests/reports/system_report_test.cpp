#include "reports/system_report.h"

#include "converted_archive.h"
#include "row_name.h"

#include "systems/system_plays.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

constexpr WheelSet kBari = 1;
constexpr const char* kEuro = " \xE2\x82\xAC";

std::vector<int> OneTo(int n) {
    std::vector<int> massa(static_cast<std::size_t>(n));
    std::iota(massa.begin(), massa.end(), 1);
    return massa;
}

// The Fano plane: seven terzine on seven numbers hold every pair once.
const std::vector<std::vector<int>> kFano = {{1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {4, 5, 7},
                                             {1, 5, 6}, {2, 6, 7}, {1, 3, 7}};

struct SummaryRow {
    const char* name;
    DevelopedSystem system;
    std::vector<std::string> lines;
};

DevelopedSystem FanoWithout(std::size_t dropped) {
    std::vector<std::vector<int>> columns = kFano;
    columns.resize(columns.size() - dropped);
    return ProveSystem({OneTo(7), 3, SystemKind::Reduced, {2, 2}}, columns);
}

const SummaryRow kSummaryRows[] = {
    {"ProvenAtTheSchoenheimBound",
     FanoWithout(0),
     {"7 colonne di 3 numeri su 7 (Ridotto, ambo se escono 2)", "Sviluppo integrale: 35 colonne",
      "Limite inferiore: almeno 7 colonne (Sch\xC3\xB6nheim)",
      "Minimo: nessun sistema con questa garanzia ha meno di 7 colonne",
      "Garanzia verificata su 21 combinazioni"}},
    // 1 and 3 met only in the column taken away: the first pair in the check's order that fails.
    {"FailingNamesTheNumbers",
     FanoWithout(1),
     {"6 colonne di 3 numeri su 7 (Ridotto, ambo se escono 2)", "Sviluppo integrale: 35 colonne",
      "Limite inferiore: almeno 7 colonne (Sch\xC3\xB6nheim)",
      "Nessuna garanzia: se escono 1.3. nessuna colonna fa ambo"}},
    // Five sets of three in five numbers must lie in every four: three at least, in one quartina.
    {"CountedBoundForTernoOnFour",
     ProveSystem({OneTo(5), 4, SystemKind::Reduced, {3, 4}},
                 {{1, 2, 3, 4}, {1, 2, 3, 5}, {1, 2, 4, 5}, {1, 3, 4, 5}, {2, 3, 4, 5}}),
     {"5 colonne di 4 numeri su 5 (Ridotto, terno se escono 4)", "Sviluppo integrale: 5 colonne",
      "Limite inferiore: almeno 1 colonna (Katona\xE2\x80\x93Nemetz\xE2\x80\x93Simonovits)",
      "Garanzia verificata su 5 combinazioni"}},
    // A bound no system reaches is a floor, never a least: 15 sestine are the fewest, Schonheim says 14.
    {"BoundBelowTheLeast",
     DevelopSystem({OneTo(12), 6, SystemKind::Reduced, {3, 3}}),
     {"15 colonne di 6 numeri su 12 (Ridotto, terno se escono 3)", "Sviluppo integrale: 924 colonne",
      "Limite inferiore: almeno 14 colonne (Sch\xC3\xB6nheim)", "Garanzia verificata su 220 combinazioni"}},
    // Turan's 3 would need two cliques of six cut into cinquine: the bound is 4, which the system
    // reaches, so it is the least.
    {"LeastAtTheBound",
     DevelopSystem({OneTo(12), 5, SystemKind::Reduced, {2, 3}}),
     {"4 colonne di 5 numeri su 12 (Ridotto, ambo se escono 3)", "Sviluppo integrale: 792 colonne",
      "Limite inferiore: almeno 4 colonne (Tur\xC3\xA1n)",
      "Minimo: nessun sistema con questa garanzia ha meno di 4 colonne",
      "Garanzia verificata su 220 combinazioni"}},
    {"Integral",
     DevelopSystem({{5, 65, 86}, 2, SystemKind::Integral, {}}),
     {"3 colonne di 2 numeri su 3 (Integrale)", "Sviluppo integrale: 3 colonne",
      "Verificato: ogni colonna di 2 numeri della massa una volta"}},
    {"RefusedSaysNothing", DevelopSystem({{5, 65, 86}, 3, SystemKind::Integral, {}}), {}},
};

class SystemSummaryCase : public testing::TestWithParam<SummaryRow> {};

TEST_P(SystemSummaryCase, SaysSizeBoundAndProof) {
    EXPECT_EQ(SystemSummary(GetParam().system), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Reports, SystemSummaryCase, testing::ValuesIn(kSummaryRows), RowName());

// After an edit the window says what the proof found, and only that.
TEST(EditedSystemText, SaysTheGuaranteeProvenOrThatThereIsNone) {
    EXPECT_EQ(EditedSystemText(FanoWithout(0)),
              "Sistema modificato: ambo se escono 2 garantito, verificato su 21 combinazioni.");
    EXPECT_EQ(EditedSystemText(FanoWithout(1)),
              "Sistema modificato: nessuna garanzia, se escono 1.3. nessuna colonna fa ambo.");
    EXPECT_EQ(
        EditedSystemText(ProveSystem({OneTo(3), 2, SystemKind::Integral, {}}, {{1, 2}, {1, 3}, {2, 3}})),
        "Sistema modificato: \xC3\xA8 lo sviluppo integrale della massa, verificato.");
}

TEST(ColumnsText, NumbersTextsOneALine) {
    EXPECT_EQ(ColumnsText({{3, 17, 42}, {5, 90, 1}}, "\r\n"), "3.17.42.\r\n5.90.1.\r\n");
    EXPECT_EQ(ColumnsText({}, "\n"), "");
}

// 5, 65 and 86 in ambate on Bari, 0,50 on estratto and on ambo a column, seven colpi after the draw
// of 18/04/2019: the stretch the systems library's own test works out by hand from the file.
class SystemReportIn2019 : public testing::Test {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        archive = ConvertEdition(kEditionAugust21, "2019/", "2020/");
        system = DevelopSystem({{5, 65, 86}, 2, SystemKind::Integral, {}});
        plays = MakeSystemPlays(system.columns, kBari, {50, 50, 0, 0, 0});
        ASSERT_EQ(plays.error, "");
        history = EvaluateSystem(system, plays, archive.draws, archive.IndexOfDate("18/04/2019"),
                                 archive.drawCount, 7);
    }

    ConvertedArchive archive;
    DevelopedSystem system;
    SystemPlays plays;
    SystemHistory history;
};

TEST_F(SystemReportIn2019, SummaryInItalian) {
    EXPECT_EQ(
        SystemHistorySummary(system, history, 7, archive.draws, archive.drawCount),
        (std::vector<std::string>{
            std::string("Costo per colpo: 3,00") + kEuro + " (3 colonne)",
            "Colpi giocati: 7, dal concorso 48 del 2019 (20/04/2019) al concorso 54 del 2019 (04/05/2019)",
            std::string("Spesa: 21,00") + kEuro, std::string("Vincite lorde: 539,34") + kEuro,
            std::string("Ritenuta: 43,12") + kEuro, std::string("Vincite nette: 496,22") + kEuro,
            std::string("Saldo: 475,22") + kEuro, "Colpi vincenti: 4",
            "Uscite di 2 o pi\xC3\xB9 numeri della massa su una ruota giocata: 2",
            "Garanzia rispettata in 2 eventi su 2"}));
}

// A system that lacks 65-86 broke "ambo se escono 2" on 27/04/2019, when only 65 and 86 came out.
TEST_F(SystemReportIn2019, ABrokenGuaranteeIsADefectThatNamesItsDraw) {
    const DevelopedSystem broken =
        ProveSystem({{5, 65, 86}, 2, SystemKind::Reduced, {2, 2}}, {{5, 65}, {5, 86}});
    const SystemPlays brokenPlays = MakeSystemPlays(broken.columns, kBari, {0, 100, 0, 0, 0});
    const SystemHistory brokenHistory = EvaluateSystem(
        broken, brokenPlays, archive.draws, archive.IndexOfDate("18/04/2019"), archive.drawCount, 7);
    EXPECT_EQ(
        GuaranteeKeptText(broken, brokenHistory, archive.draws, archive.drawCount),
        "DIFETTO: garanzia rispettata solo in 1 evento su 2; la prima volta mancata nel concorso 51 del "
        "2019 (27/04/2019) su BA: nessuna colonna fa ambo");
    EXPECT_EQ(SystemHistorySummary(broken, brokenHistory, 7, archive.draws, archive.drawCount).back(),
              GuaranteeKeptText(broken, brokenHistory, archive.draws, archive.drawCount));
    // No draw with two of the massa on a played wheel: nothing to count either way.
    SystemHistory quiet = history;
    quiet.guaranteeEvents = 0;
    quiet.guaranteeKept = 0;
    EXPECT_EQ(GuaranteeKeptText(system, quiet, archive.draws, archive.drawCount),
              "Garanzia: nessuna uscita da verificare");
}

TEST_F(SystemReportIn2019, CsvTellsTheSystemTheStakesAndEveryWinningDraw) {
    EXPECT_EQ(SystemCsv(system, plays.play, history, 7, archive.draws, archive.drawCount),
              "\xEF\xBB\xBF"
              "Massa;5 65 86\r\n"
              "Colonne di;2\r\n"
              "Tipo;Integrale\r\n"
              "Colonne;3\r\n"
              "Ruote;BA\r\n"
              "Posta estratto per colonna;0,50\r\n"
              "Posta ambo per colonna;0,50\r\n"
              "Costo per colpo;3,00\r\n"
              "Colpi giocati;7\r\n"
              "Dal;concorso 48 del 2019 (20/04/2019)\r\n"
              "Al;concorso 54 del 2019 (04/05/2019)\r\n"
              "\r\n"
              "Colonna;Numeri\r\n"
              "1;5.65.\r\n"
              "2;5.86.\r\n"
              "3;65.86.\r\n"
              "\r\n"
              "Colpo;Concorso;Data;Colonne vincenti;Lordo;Ritenuta;Netto;Saldo\r\n"
              "1;48;20/04/2019;2;5,62;0,44;5,18;2,18\r\n"
              "2;49;23/04/2019;2;5,62;0,44;5,18;4,36\r\n"
              "3;50;26/04/2019;3;391,86;31,35;360,51;361,87\r\n"
              "4;51;27/04/2019;3;136,24;10,89;125,35;484,22\r\n"
              "\r\n"
              "Spesa;21,00\r\n"
              "Vincite lorde;539,34\r\n"
              "Ritenuta;43,12\r\n"
              "Vincite nette;496,22\r\n"
              "Saldo;475,22\r\n");
}

}  // namespace
