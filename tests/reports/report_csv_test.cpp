/*
 * Checks the CSV written for a series of evaluated draws, literally where the rows are known and
 * against the plain-text report where they come from a longer history. EvaluateDraws turns an
 * archive, a shown draw and a bet into a series, and ReportCsv writes that series under one
 * header. The last test cuts both texts with Split and rebuilds each report line from its CSV row,
 * so a change to one format alone shows up.
 */
#include "reports/report_csv.h"

#include "dated_archive.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char kHead[] =
    "\xEF\xBB\xBF"
    "Concorso;Data;Dopo;Categoria;Ruote;Vincita (punti);Saldo (punti)\r\n";

// What follows the last separator is a piece too, even when empty: "a;b;" cut at ";" gives "a",
// "b" and "". The separator must not be empty, or the search would match at start for ever.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t stop = text.find(separator); stop != std::string::npos;
         stop = text.find(separator, start)) {
        pieces.push_back(text.substr(start, stop - start));
        start = stop + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

TEST(ReportCsv, WorkedExampleWithTwoNumbers) {
    const DrawArchive archive = WorkedExampleArchive();
    // The balances fit 2 points spent a draw: 46,00 less two draws is 42,00, and the third draw,
    // which wins 0,00, leaves 40,00.
    const BetEvaluation series = EvaluateDraws(archive, 100, 104, Bet("5.12."));
    EXPECT_EQ(ReportCsv(archive, 104, series), std::string(kHead) +
                                                   "50;25/10/2020;2;AMBO;BA NA;46,00;42,00\r\n"
                                                   "51;01/11/2020;3;ESTRATTO;RO;0,00;40,00\r\n");
}

TEST(ReportCsv, NothingButTheHeaderWithoutALine) {
    const DrawArchive archive = WorkedExampleArchive();
    EXPECT_EQ(ReportCsv(archive, 104, EvaluateDraws(archive, 104, 104, Bet("5.12."))), kHead);
    EXPECT_EQ(ReportCsv(archive, 104, EvaluateDraws(archive, 100, 104, Bet(""))), kHead);
}

TEST(ReportCsv, DateThatIsNotADateIsWrittenAsItStandsQuotedWhenItMustBe) {
    DrawArchive archive = WorkedExampleArchive();
    // Slot 102 is two draws after the shown 100, hence the row with 2 under "Dopo". The byte E0
    // must come out as UTF-8, and the quotes inside the field doubled.
    archive.SlotForWriting(102).SetDate("2 \"m\xE0;\"");
    const std::string csv = ReportCsv(archive, 104, EvaluateDraws(archive, 100, 104, Bet("5.12.")));
    EXPECT_NE(csv.find(";\"2 \"\"m\xC3\xA0;\"\"\";2;AMBO;"), std::string::npos) << csv;
}

// Every row is the report's line of the same draw: same order, distance, category, wheels, balance.
TEST(ReportCsv, RowsAgreeWithTheReportLines) {
    const SmallHistory history;
    for (const int current : {1, 16}) {
        for (const char* numbers : {"5.51.", "5.", "1.2.3.4.5.6.7.8.9.10."}) {
            const BetEvaluation series =
                EvaluateDraws(history.archive, current, history.drawCount, Bet(numbers));
            const std::string csv = ReportCsv(history.archive, history.drawCount, series);
            // sizeof counts the closing zero of the array, so the header's own length is one less.
            ASSERT_EQ(csv.substr(0, sizeof kHead - 1), kHead);
            std::vector<std::string> rows = Split(csv.substr(sizeof kHead - 1), "\r\n");
            std::vector<std::string> lines = Split(ReportOf(series), "\r\n");
            // Both texts end with a line break, so each list closes with an empty piece, which the
            // loop below leaves out.
            ASSERT_EQ(rows.back(), "");
            ASSERT_EQ(rows.size(), lines.size()) << numbers << " from " << current;
            for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
                const std::vector<std::string> field = Split(rows[k], ";");
                ASSERT_EQ(field.size(), 7U) << rows[k];
                std::string balance = field[6];
                balance[balance.find(',')] = '.';
                // A row with 2, AMBO, BA NA and 42,00 becomes "42.00 - AMBO dopo 2 estrazioni.. BA
                // NA ", with the report's trailing space.
                const std::string line =
                    balance + " - " + field[3] + " dopo " + field[2] + " estrazioni.. " + field[4] + ' ';
                EXPECT_EQ(line, lines[k]);
            }
        }
    }
}

}  // namespace
