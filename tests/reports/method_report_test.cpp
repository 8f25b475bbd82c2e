#include "reports/method_report.h"

#include "dated_archive.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ritardatari, 1 and 2 on ambo at 1 euro, at most 3 colpi on Bari, from draw 2 of six draws of 2019
// (01/01, 07/01, 13/01, 19/01, 25/01, 01/02), every wheel 86 to 90 but Bari's 1 2 60 61 62 in draw 3.
// Worked by hand: 1 and 2 (ritardo 1, the lowest) come together in draw 3, the second colpo: 250,00
// gross, 20,00 withheld. Then 3 and 4, never out, miss draws 4 to 6: negative after 3 colpi. Five
// colpi cost 5,00: saldo 228,00 after the first ciclo, 225,00 after the second. Chance: an ambo of
// two numbers pays 1 draw in 400.5; a ciclo of three colpi is positive with 1 - (799/801)^3 =
// 0.75 %, so over two cicli 0 positives come with 98.5 % and the method's one lies outside.
MethodResult WorkedResult(const DrawArchive& archive) {
    MethodSettings settings;
    settings.colpi = 3;
    return RunMethod(archive, 1, 6, settings);
}

TEST(MethodReport, FiguresAsTheWindowShowsThem) {
    const DrawArchive archive = DatedArchive(6, {{3, Wheel::BARI, {1, 2, 60, 61, 62}}});
    const MethodResult result = WorkedResult(archive);
    ASSERT_TRUE(result.ok()) << result.FirstMessage();
    const MethodRecordTexts record = RecordTexts(result, Grouping::Thousands);
    EXPECT_EQ(record[kRecordCycles], "2");
    EXPECT_EQ(record[kRecordPositive], "1 (50,0 %)");
    EXPECT_EQ(record[kRecordSpent], "5,00 \xE2\x82\xAC");
    EXPECT_EQ(record[kRecordBalance], "225,00 \xE2\x82\xAC");
    EXPECT_EQ(record[kRecordReturn], "4.600,0 %");
    const MethodChanceTexts chance = ChanceTexts(result, Grouping::Thousands);
    EXPECT_EQ(chance[kChanceCyclePositive], "0,75 %");
    EXPECT_EQ(chance[kChanceInterval],
              "da 0 a 0 su 2 cicli (da 0,0 % a 0,0 %): il metodo ha 1 positivo, che ne resta fuori.");
}

TEST(MethodReport, CsvHoldsTheSettingsTheFiguresAndEveryCiclo) {
    const DrawArchive archive = DatedArchive(6, {{3, Wheel::BARI, {1, 2, 60, 61, 62}}});
    const std::string csv =
        MethodCsv({{"Metodo", "Ritardatari"}, {"Ruota", "Bari"}}, WorkedResult(archive), archive);
    EXPECT_EQ(
        csv,
        "\xEF\xBB\xBF"
        "Metodo;Ritardatari\r\nRuota;Bari\r\n\r\n"
        "Cicli;2\r\nPositivi;1 (50,0 %)\r\nNegativi;1\r\nSerie negativa pi\xC3\xB9 lunga;1\r\n"
        "Serie negativa attuale;1\r\nSpesa;5,00\r\nVincite lorde;250,00\r\nRitenuta;20,00\r\n"
        "Vincite nette;230,00\r\nSaldo;225,00\r\nResa;4.600,0 %\r\nColpi senza numeri sulla ruota;0\r\n\r\n"
        "Un colpo vince (p);0,2497 % (1 su 401)\r\nUn ciclo \xC3\xA8 positivo;0,75 %\r\n"
        "Resa attesa;57,4 %\r\n"
        "Positivi che d\xC3\xA0 il puro caso (95 %);da 0 a 0 su 2 cicli (da 0,0 % a 0,0 %): il metodo ha 1 "
        "positivo, che ne resta fuori.\r\n\r\n"
        "Ciclo;Dal;Al;Colpi;Numeri;Esito;Lordo;Ritenuta;Saldo\r\n"
        "1;07/01/2019;13/01/2019;2;1 2;positivo al colpo 2;250,00;20,00;228,00\r\n"
        "2;19/01/2019;01/02/2019;3;3 4;negativo;0,00;0,00;225,00\r\n");
}

}  // namespace
