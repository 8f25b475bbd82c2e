#include "main_window_fixture.h"

#include "converted_archive.h"
#include "row_name.h"

#include "platform/text_line_end.h"
#include "text/italian_format.h"
#include "ui/background_job.h"
#include "ui/saldo_chart_view.h"
#include "ui/stake_form.h"
#include "ui/systems_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <fstream>

// "Sistemi..." over the real main window, offscreen, on 2019 as the updater writes it.
namespace {

using ids::kSystemsCommand;
using row_name::PrintTo;
constexpr int kBari = 0;
const QString kEuro = QStringLiteral(" \u20ac");
// Longer than the window waits for typing to pause before it prices.
constexpr int kPastTheTypingPauseMs = 500;

// What the player sets before "Sviluppa".
struct SystemFields {
    QString massa;
    int k = 2;
    bool reduced = false;
    int sortIndex = 0;  // ambo, terno, quaterna, cinquina
    int drawn = 3;
};

// "1.2.3...." up to n, as a numbers text.
QString Massa(int n) {
    QString text;
    for (int number = 1; number <= n; ++number) text += QString::number(number) + QLatin1Char('.');
    return text;
}

class Systems : public MainWindowTest {
protected:
    // 5, 65 and 86 on Bari from the draw of 18/04/2019, whose next seven draws the library's tests
    // work out by hand from the file.
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        StartOnTheEighteenthOfApril2019();
        if (HasFatalFailure()) return;
        for (const int id : {NumberToggle(5), NumberToggle(65), NumberToggle(86), WheelToggle(kBari)})
            Click(id);
    }

    SystemsWindow& Open() {
        dialog->DispatchSysCommand(kSystemsCommand);
        Settle();
        SystemsWindow* window = dialog->Systems();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Presses the button and waits for what it started.
    void Press(SystemsWindow& window, const QString& name) {
        QTest::mouseClick(Named<QPushButton>(window, name), Qt::LeftButton);
        window.WaitUntilIdle();
        Settle();
    }

    void Develop(SystemsWindow& window, const SystemFields& fields) {
        Start(window, fields);
        window.WaitUntilIdle();
        Settle();
    }

    // Presses "Sviluppa" and lets the development run.
    void Start(SystemsWindow& window, const SystemFields& fields) {
        TypeInto(Named<QLineEdit>(window, QStringLiteral("Massa")), fields.massa);
        Named<QSpinBox>(window, QStringLiteral("Colonne di"))->setValue(fields.k);
        Named<QComboBox>(window, QStringLiteral("Tipo"))->setCurrentIndex(fields.reduced ? 1 : 0);
        Named<QComboBox>(window, QStringLiteral("Garanzia"))->setCurrentIndex(fields.sortIndex);
        Named<QSpinBox>(window, QStringLiteral("Se escono"))->setValue(fields.drawn);
        QTest::mouseClick(Named<QPushButton>(window, QStringLiteral("Sviluppa")), Qt::LeftButton);
    }
};

TEST_F(Systems, OpensFromTheWindowMenuOnceWithTheBetsNumbersAndWheels) {
    const auto& menu = dialog->windowMenuItems();
    EXPECT_NE(std::find(menu.begin(), menu.end(), std::pair{kSystemsCommand, QStringLiteral("&Sistemi...")}),
              menu.end());
    SystemsWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sistemi"));
    EXPECT_EQ(&Open(), &window);
    EXPECT_EQ(Named<QLineEdit>(window, QStringLiteral("Massa"))->text(), Text(ids::kNumbersText));
    EXPECT_EQ(Named<QLineEdit>(window, QStringLiteral("Ruote"))->text(), Text(ids::kWheelsText));
    EXPECT_EQ(window.MessageText(), QStringLiteral("Premere \"Sviluppa\" per costruire il sistema."));
    EXPECT_EQ(window.SummaryText(), QString());
    EXPECT_FALSE(Named<QPushButton>(window, QStringLiteral("Verifica storica"))->isEnabled());
}

// The massa and the wheels are read as every list a player types: any separators, wheels in either
// case, and whatever is not taken named beside its field.
struct TypedFieldsRow {
    const char* name;
    const char* massa;
    const char* wheels;
    std::vector<int> numbers;
    const char* massaMessage;
    const char* leastWin;  // of an ambo on a wheel played, which says how many wheels are played
    const char* wheelsMessage;
};

class SystemsTypedFields : public Systems, public testing::WithParamInterface<TypedFieldsRow> {};

TEST_P(SystemsTypedFields, ReadsWhatThePlayerTyped) {
    const TypedFieldsRow& row = GetParam();
    SystemsWindow& window = Open();
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Ruote")), QString::fromUtf8(row.wheels));
    Develop(window, {QString::fromUtf8(row.massa), 2});
    EXPECT_EQ(window.System().request.massa, row.numbers);
    EXPECT_EQ(Named<QLabel>(window, QStringLiteral("Messaggio della massa"))->text().toStdString(),
              row.massaMessage);
    EXPECT_EQ(Named<QLabel>(window, QStringLiteral("Messaggio delle ruote"))->text().toStdString(),
              row.wheelsMessage);
    // 1,00 on the ambo of a column is shared among the wheels played: 250,00 on one, 125,00 on two.
    EXPECT_EQ(
        window.GuaranteeText().section(QLatin1Char('\n'), 2, 2).toStdString(),
        std::string(
            "se escono 2 numeri: ambo in almeno 1 colonna (in media 1,0 colonne); vincita lorda minima ") +
            row.leastWin + " \xE2\x82\xAC");
    // The note follows the massa as it is typed.
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Massa")), QStringLiteral("1 2 3 95"));
    EXPECT_EQ(Named<QLabel>(window, QStringLiteral("Messaggio della massa"))->text().toStdString(),
              "Tralasciato: \"95\".");
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Massa")), QStringLiteral("1 2 3"));
    EXPECT_TRUE(Named<QLabel>(window, QStringLiteral("Messaggio della massa"))->text().isEmpty());
}

const TypedFieldsRow kTypedFieldsRows[] = {
    {"DotsAndABlank", "1.2.3 4.5.", "BA", {1, 2, 3, 4, 5}, "", "250,00", ""},
    {"CommasThenAFullStop", "1,2,3,4,5.", "BA", {1, 2, 3, 4, 5}, "", "250,00", ""},
    {"LeftOutNamed",
     "1 0 2 91 abc 3 2",
     "BA",
     {1, 2, 3},
     "Tralasciati: \"0\", \"91\", \"abc\", \"2\".",
     "250,00",
     ""},
    {"WheelsBlank", "1 2 3", "BA NA", {1, 2, 3}, "", "125,00", ""},
    {"WheelsComma", "1 2 3", "BA,NA", {1, 2, 3}, "", "125,00", ""},
    {"WheelsLowerCase", "1 2 3", "ba.na.", {1, 2, 3}, "", "125,00", ""},
    {"WheelLeftOut", "1 2 3", "BA XX", {1, 2, 3}, "", "250,00", "Tralasciato: \"XX\"."},
};
INSTANTIATE_TEST_SUITE_P(Systems, SystemsTypedFields, testing::ValuesIn(kTypedFieldsRows), RowName());

// Colpi are read as in "Giocata in euro": too many to mean anything are refused in the same words,
// and the history is not played.
TEST_F(Systems, ColpiTooLargeAreRefusedInTheWordsOfEveryWindow) {
    SystemsWindow& window = Open();
    Develop(window, {QStringLiteral("5 65 86"), 2});
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Colpi")), QStringLiteral("99999999999999999999"));
    Press(window, QStringLiteral("Verifica storica"));
    EXPECT_EQ(Named<QLabel>(window, QStringLiteral("Messaggio dei colpi"))->text().toStdString(),
              "Numero troppo grande: al massimo 2.147.483.647.");
    EXPECT_FALSE(window.HasHistory());
}

// Ten numbers in two cinquine give "ambo se escono 3": three numbers put two in one column, never
// in both. Of the 120 ways three can fall, 20 put all three in one column (a terno: 0,2 on
// average). 1,00 on the ambo of a cinquina on Bari alone pays 250,00 / 10 = 25,00 an ambo.
TEST_F(Systems, DevelopsProvesAndPricesAReducedSystem) {
    SystemsWindow& window = Open();
    Develop(window, {Massa(10), 5, true, 0, 3});
    EXPECT_EQ(window.MessageText(), QString());
    EXPECT_EQ(window.SummaryText(), QStringLiteral("2 colonne di 5 numeri su 10 (Ridotto, ambo se escono 3)\n"
                                                   "Sviluppo integrale: 252 colonne\n"
                                                   "Limite inferiore: almeno 2 colonne (Tur\u00e1n)\n"
                                                   "Minimo: nessun sistema con questa garanzia ha meno "
                                                   "di 2 colonne\n"
                                                   "Garanzia verificata su 120 combinazioni"));
    const QStringList columns = window.ColumnsText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns[0].count(QLatin1Char('.')), 5);
    const QStringList guarantee = window.GuaranteeText().split(QLatin1Char('\n'));
    ASSERT_GE(guarantee.size(), 4);
    EXPECT_EQ(guarantee.mid(0, 2),
              (QStringList{QStringLiteral("Costo per colpo: 2,00 \u20ac (2 colonne \u00d7 1,00 \u20ac)"),
                           QStringLiteral("Su una ruota giocata:")}));
    // Two numbers may fall one in each column; three never do.
    EXPECT_TRUE(guarantee[2].startsWith(QStringLiteral("se escono 2 numeri: ambo in almeno 0 colonne")));
    EXPECT_EQ(guarantee[3],
              QStringLiteral("se escono 3 numeri: ambo in almeno 1 colonna (in media 1,0 colonne); terno in "
                             "almeno 0 colonne (in media 0,2 colonne); vincita lorda minima 25,00") +
                  kEuro);

    // Two columns are the least possible: there is nothing for a further search to try.
    auto* improve = Named<QPushButton>(window, QStringLiteral("Migliora"));
    EXPECT_FALSE(improve->isEnabled());
    EXPECT_EQ(improve->toolTip(), QStringLiteral("Il sistema ha gi\u00e0 il minimo di colonne: non c'\u00e8 "
                                                 "nulla di pi\u00f9 piccolo da cercare."));

    // A stake the columns' numbers cannot play is told beside its field, and nothing is priced.
    TypeInto(window.Stakes().Field(2), QStringLiteral("0,33"));
    window.WaitUntilIdle();
    EXPECT_FALSE(window.Stakes().Message(2)->text().isEmpty());
    EXPECT_EQ(window.GuaranteeText(), QString());
    EXPECT_FALSE(Named<QPushButton>(window, QStringLiteral("Verifica storica"))->isEnabled());

    // Changing what is asked puts the system away until "Sviluppa" again.
    Named<QSpinBox>(window, QStringLiteral("Colonne di"))->setValue(4);
    EXPECT_EQ(window.ColumnsText(), QString());
    EXPECT_EQ(window.MessageText(), QStringLiteral("Premere \"Sviluppa\" per costruire il sistema."));
}

// Nine numbers in terzine, "ambo se escono 3": seven columns against a bound of six. A search that
// finds nothing says how many have been tried, and the next press is another search, not the same.
TEST_F(Systems, MiglioraSearchesAnewEachTime) {
    SystemsWindow& window = Open();
    Develop(window, {Massa(9), 3, true, 0, 3});
    ASSERT_EQ(window.System().columns.size(), 7U);
    const QStringList summary = window.SummaryText().split(QLatin1Char('\n'));
    EXPECT_EQ(summary[2], QStringLiteral("Limite inferiore: almeno 6 colonne (Tur\u00e1n)"));
    EXPECT_TRUE(summary.filter(QStringLiteral("Minimo")).isEmpty());
    auto* improve = Named<QPushButton>(window, QStringLiteral("Migliora"));
    EXPECT_TRUE(improve->isEnabled());
    for (const QString& searches : {QStringLiteral("1 ricerca"), QStringLiteral("2 ricerche")}) {
        Press(window, QStringLiteral("Migliora"));
        EXPECT_EQ(window.System().columns.size(), 7U);
        EXPECT_EQ(window.MessageText(),
                  QStringLiteral("Nessun sistema pi\u00f9 piccolo trovato (") + searches +
                      QStringLiteral("): resta quello di 7 colonne. Un altro \"Migliora\" "
                                     "riprende la ricerca per un'altra via."));
        EXPECT_TRUE(improve->isEnabled());
    }
}

struct RefusalRow {
    const char* name;
    SystemFields fields;
    QString message;
};

class SystemRefusal : public Systems, public testing::WithParamInterface<RefusalRow> {};

TEST_P(SystemRefusal, SaysWhyAndShowsNoColumns) {
    SystemsWindow& window = Open();
    Develop(window, GetParam().fields);
    EXPECT_EQ(window.MessageText(), GetParam().message);
    EXPECT_EQ(window.ColumnsText(), QString());
    EXPECT_EQ(window.SummaryText(), QString());
    EXPECT_FALSE(Named<QPushButton>(window, QStringLiteral("Verifica storica"))->isEnabled());
    EXPECT_FALSE(Named<QPushButton>(window, QStringLiteral("Salva colonne"))->isEnabled());
}

const RefusalRow kRefusalRows[] = {
    {"ColumnsAsLargeAsTheMassa",
     {QStringLiteral("5.65.86."), 3},
     QStringLiteral("Le colonne devono avere meno numeri della massa: colonne di 3 su 3 numeri.")},
    {"SixDrawnOnAWheel",
     {Massa(10), 5, true, 0, 6},
     QStringLiteral("Su una ruota escono al massimo 5 numeri: la garanzia non pu\u00f2 chiederne 6.")},
    {"CinquinaInAmbate",
     {Massa(10), 2, true, 3, 5},
     QStringLiteral("Per garantire la sorte cinquina le colonne devono avere almeno 5 numeri.")},
    {"ReducedOverFortyNumbers",
     {Massa(41), 5, true, 0, 3},
     QStringLiteral("Un sistema ridotto prende al massimo 40 numeri: la massa ne ha 41.")},
    {"IntegralOverAHundredThousandColumns",
     {Massa(30), 5},
     QStringLiteral("Lo sviluppo integrale di 30 numeri in colonne di 5 ha 142.506 colonne: se ne sviluppano "
                    "al massimo 100.000.")},
};

INSTANTIATE_TEST_SUITE_P(Systems, SystemRefusal, testing::ValuesIn(kRefusalRows), RowName());

// 5, 65 and 86 in ambate, 0,50 on estratto and on ambo a column, seven colpi: the figures the
// library's test works out by hand from the file.
TEST_F(Systems, PlaysTheSystemOverTheHistoryAndSavesIt) {
    SystemsWindow& window = Open();
    Develop(window, {QStringLiteral("5.65.86."), 2});
    EXPECT_EQ(window.ColumnsText(), QStringLiteral("5.65.\n5.86.\n65.86.\n"));
    TypeInto(window.Stakes().Field(1), QStringLiteral("0,50"));
    TypeInto(window.Stakes().Field(2), QStringLiteral("0,50"));
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Colpi")), QStringLiteral("7"));
    Press(window, QStringLiteral("Verifica storica"));
    const QStringList summary = window.HistoryText().split(QLatin1Char('\n'));
    ASSERT_EQ(summary.size(), 10);
    EXPECT_EQ(summary[0], QStringLiteral("Costo per colpo: 3,00") + kEuro + QStringLiteral(" (3 colonne)"));
    EXPECT_EQ(summary[6], QStringLiteral("Saldo: 475,22") + kEuro);
    // Two numbers of the massa came out on Bari twice, and a column held them both times.
    EXPECT_EQ(summary[9], QStringLiteral("Garanzia rispettata in 2 eventi su 2"));
    auto* wins = Named<QTableWidget>(window, QStringLiteral("Colpi vincenti"));
    ASSERT_EQ(wins->rowCount(), 4);
    EXPECT_EQ(wins->item(2, 2)->text(), QStringLiteral("26/04/2019"));
    EXPECT_EQ(wins->item(2, 4)->text(), QStringLiteral("391,86"));
    EXPECT_EQ(Named<SaldoChartView>(window, QStringLiteral("Grafico"))->Points().size(), 7U);

    const QString columnsPath = ToQString(cwd.path() / "sistema.txt");
    ASSERT_TRUE(window.SaveColumns(columnsPath));
    QFile columns(columnsPath);
    ASSERT_TRUE(columns.open(QIODevice::ReadOnly));
    const QByteArray end(kTextLineEnd.data(), static_cast<qsizetype>(kTextLineEnd.size()));
    EXPECT_EQ(columns.readAll(), "5.65." + end + "5.86." + end + "65.86." + end);

    const QString reportPath = ToQString(cwd.path() / "sistema.csv");
    ASSERT_TRUE(window.SaveReport(reportPath));
    QFile report(reportPath);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        report.readAll().startsWith("\xEF\xBB\xBFMassa;5 65 86\r\nColonne di;2\r\nTipo;Integrale\r\n"));
    EXPECT_TRUE(messages.texts.isEmpty());

    // Another draw shown in the main window: the figures played from the old one go.
    Click(ids::kNextDraw);
    EXPECT_EQ(window.HistoryText(), QString());
    EXPECT_EQ(wins->rowCount(), 0);
    EXPECT_FALSE(Named<QPushButton>(window, QStringLiteral("Salva rapporto"))->isEnabled());
}

// A stake is priced once typing pauses, not at every key; whatever reads the prices before then
// (Verifica storica) takes the stakes as they are typed, never the ones shown before.
TEST_F(Systems, StakesArePricedWhenTypingPausesAndPlayedAsTyped) {
    SystemsWindow& window = Open();
    Develop(window, {QStringLiteral("5.65.86."), 2});
    const QString oneEuro = window.GuaranteeText();
    ASSERT_TRUE(oneEuro.startsWith(QStringLiteral("Costo per colpo: 3,00")));
    TypeInto(window.Stakes().Field(2), QStringLiteral("2,50"));
    EXPECT_EQ(window.GuaranteeText(), oneEuro);
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Colpi")), QStringLiteral("7"));
    Press(window, QStringLiteral("Verifica storica"));
    ASSERT_TRUE(window.HasHistory());
    EXPECT_EQ(window.History().cost, 750);
    EXPECT_TRUE(window.GuaranteeText().startsWith(QStringLiteral("Costo per colpo: 7,50")));

    // The pause alone prices, and what was played with the old stakes goes at the first key.
    TypeInto(window.Stakes().Field(2), QStringLiteral("0,33"));
    EXPECT_FALSE(window.HasHistory());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.GuaranteeText().isEmpty(); }));
    EXPECT_FALSE(window.Stakes().Message(2)->text().isEmpty());
}

// Enter in the massa does what "Sviluppa" does, from the massa typed and the fields as they stand.
TEST_F(Systems, EnterInTheMassaDevelopsTheSystem) {
    SystemsWindow& window = Open();
    Named<QSpinBox>(window, QStringLiteral("Colonne di"))->setValue(5);
    Named<QComboBox>(window, QStringLiteral("Tipo"))->setCurrentIndex(1);
    Named<QSpinBox>(window, QStringLiteral("Se escono"))->setValue(3);
    QLineEdit* massa = Named<QLineEdit>(window, QStringLiteral("Massa"));
    TypeInto(massa, Massa(10));
    ASSERT_TRUE(window.System().columns.empty());
    QTest::keyClick(massa, Qt::Key_Return);
    window.WaitUntilIdle();
    Settle();
    EXPECT_EQ(window.System().columns.size(), 2U);
    EXPECT_EQ(window.System().request.massa.size(), 10U);
    EXPECT_EQ(window.ColumnsText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);
    EXPECT_EQ(window.MessageText(), QString());
}

// Forty numbers in decine, "cinquina se escono 5": a development of minutes, which the player
// watches go and stops.
const SystemFields kLongDevelopment{Massa(40), 10, true, 3, 5};
// Thirty numbers in sestine, "terno se escono 4": a system of seconds, whose further search goes on
// finding smaller ones for many seconds more, on the fastest machine.
const SystemFields kLongSearch{Massa(30), 6, true, 1, 4};

// The row under the window says what the job does; the buttons that would start another wait, and
// so do the fields of the system being built. "Annulla" leaves the window as it was before.
TEST_F(Systems, ALongSviluppaShowsHowFarItIsAndAnnullaLeavesTheWindowAsItWas) {
    SystemsWindow& window = Open();
    Develop(window, {QStringLiteral("5.65.86."), 2});
    const QString columns = window.ColumnsText();
    const QString guarantee = window.GuaranteeText();
    Start(window, kLongDevelopment);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Job().isVisible(); }));
    EXPECT_FALSE(window.Job().ProgressText().isEmpty());
    for (const char* button : {"Sviluppa", "Migliora", "Verifica storica"})
        EXPECT_FALSE(Named<QPushButton>(window, QString::fromUtf8(button))->isEnabled()) << button;
    for (const char* field : {"Massa", "Colonne di", "Tipo", "Garanzia", "Se escono"})
        EXPECT_FALSE(Named<QWidget>(window, QString::fromUtf8(field))->isEnabled()) << field;
    EXPECT_TRUE(window.Stakes().Field(2)->isEnabled());

    Named<QPushButton>(window.Job(), QStringLiteral("Annulla"))->click();
    EXPECT_FALSE(window.Job().Running());
    EXPECT_FALSE(window.Job().isVisible());
    EXPECT_EQ(window.MessageText(), QStringLiteral("Premere \"Sviluppa\" per costruire il sistema."));
    EXPECT_TRUE(window.ColumnsText().isEmpty());
    EXPECT_TRUE(window.SummaryText().isEmpty());
    EXPECT_TRUE(Named<QLineEdit>(window, QStringLiteral("Massa"))->isEnabled());
    EXPECT_TRUE(Named<QPushButton>(window, QStringLiteral("Sviluppa"))->isEnabled());

    // Back to the small massa: the window works as before the long one.
    Develop(window, {QStringLiteral("5.65.86."), 2});
    EXPECT_EQ(window.ColumnsText(), columns);
    EXPECT_EQ(window.GuaranteeText(), guarantee);
}

// "Migliora" stopped keeps the system shown, proven; a stake typed while it searched is priced
// once it stops, on that system.
TEST_F(Systems, AnnullaKeepsTheSystemShownAndAStakeTypedMeanwhileWaitsForIt) {
    SystemsWindow& window = Open();
    Develop(window, kLongSearch);
    ASSERT_TRUE(window.System().verified);
    const QString guarantee = window.GuaranteeText();
    const std::size_t developed = window.System().columns.size();
    QTest::mouseClick(Named<QPushButton>(window, QStringLiteral("Migliora")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Job().isVisible(); }));
    EXPECT_TRUE(window.Job().ProgressText().contains(QStringLiteral("colonne")))
        << window.Job().ProgressText().toStdString();
    TypeInto(window.Stakes().Field(2), QStringLiteral("2,00"));
    // Past the pause in typing, the search goes on and the prices wait for it.
    QTest::qWait(kPastTheTypingPauseMs);
    ASSERT_TRUE(window.Job().Running()) << "the search ended before the test could stop it";
    // The old price stays, unless the search has already shown a smaller proven system.
    if (window.System().columns.size() == developed) {
        EXPECT_EQ(window.GuaranteeText(), guarantee);
    }

    const QString columns = window.ColumnsText();
    const std::size_t shown = window.System().columns.size();
    Named<QPushButton>(window.Job(), QStringLiteral("Annulla"))->click();
    EXPECT_FALSE(window.Job().Running());
    EXPECT_EQ(window.ColumnsText(), columns);
    EXPECT_TRUE(window.System().verified);
    window.WaitUntilIdle();
    EXPECT_TRUE(window.GuaranteeText().startsWith(
        QStringLiteral("Costo per colpo: ") +
        QString::fromStdString(ItalianMoney(200 * static_cast<Cents>(shown))) + kEuro))
        << window.GuaranteeText().toStdString();
}

// The Fano plane's seven terzine, "ambo se escono 2".
const SystemFields kFano{Massa(7), 3, true, 0, 2};

void SetBox(SystemsWindow& window, const QString& name, int value) {
    Named<QSpinBox>(window, name)->setValue(value);
}

// Each edit is proven again, and the window says what the system now guarantees beside its cost; a
// refused edit says why and leaves the system as it was.
TEST_F(Systems, EditsAreProvenAgainAndSayWhatTheSystemNowGuarantees) {
    SystemsWindow& window = Open();
    Develop(window, kFano);
    ASSERT_EQ(window.System().columns.size(), 7U);
    for (const char* control : {"Sostituisci", "Togli colonna", "Aggiungi colonna", "Carica colonne"})
        EXPECT_TRUE(Named<QPushButton>(window, QString::fromUtf8(control))->isEnabled()) << control;

    // A number renamed keeps every pair met once; the fields show the new massa.
    SetBox(window, QStringLiteral("Numero da sostituire"), 7);
    SetBox(window, QStringLiteral("Numero nuovo"), 20);
    Press(window, QStringLiteral("Sostituisci"));
    EXPECT_EQ(
        window.MessageText(),
        QStringLiteral("Sistema modificato: ambo se escono 2 garantito, verificato su 21 combinazioni."));
    EXPECT_EQ(Named<QLineEdit>(window, QStringLiteral("Massa"))->text(), QStringLiteral("1.2.3.4.5.6.20."));
    EXPECT_EQ(window.System().request.massa, (std::vector<int>{1, 2, 3, 4, 5, 6, 20}));
    EXPECT_TRUE(window.SummaryText().endsWith(QStringLiteral("Garanzia verificata su 21 combinazioni")));
    EXPECT_FALSE(window.ColumnsText().contains(QStringLiteral("7.")));
    EXPECT_TRUE(window.GuaranteeText().startsWith(QStringLiteral("Costo per colpo: 7,00") + kEuro));

    const QString columns = window.ColumnsText();
    SetBox(window, QStringLiteral("Numero da sostituire"), 3);
    SetBox(window, QStringLiteral("Numero nuovo"), 5);
    Press(window, QStringLiteral("Sostituisci"));
    EXPECT_EQ(window.MessageText(),
              QStringLiteral("Il 5 \u00e8 gi\u00e0 nella massa: sarebbe due volte in una colonna."));
    EXPECT_EQ(window.ColumnsText(), columns);

    // The first column held the only pair of its first two numbers: the proof names them.
    const std::vector<int> first = window.System().columns.front();
    SetBox(window, QStringLiteral("Colonna da togliere"), 1);
    Press(window, QStringLiteral("Togli colonna"));
    const QString pair =
        QString::number(first[0]) + QLatin1Char('.') + QString::number(first[1]) + QLatin1Char('.');
    EXPECT_EQ(window.MessageText(), QStringLiteral("Sistema modificato: nessuna garanzia, se escono ") +
                                        pair + QStringLiteral(" nessuna colonna fa ambo."));
    EXPECT_TRUE(window.SummaryText().endsWith(QStringLiteral("Nessuna garanzia: se escono ") + pair +
                                              QStringLiteral(" nessuna colonna fa ambo")))
        << window.SummaryText().toStdString();
    EXPECT_EQ(window.System().columns.size(), 6U);
    EXPECT_FALSE(window.System().verified);
    const QStringList guarantee = window.GuaranteeText().split(QLatin1Char('\n'));
    ASSERT_GE(guarantee.size(), 3);
    EXPECT_TRUE(guarantee[0].startsWith(QStringLiteral("Costo per colpo: 6,00") + kEuro));
    EXPECT_TRUE(guarantee[2].startsWith(QStringLiteral("se escono 2 numeri: ambo in almeno 0 colonne")));
    // A search keeps the guarantee it starts from, and this system has none.
    EXPECT_FALSE(Named<QPushButton>(window, QStringLiteral("Migliora"))->isEnabled());

    // What the column's text leaves out adds nothing; a number outside the massa joins it.
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Colonna da aggiungere")), QStringLiteral("1 2 x"));
    Press(window, QStringLiteral("Aggiungi colonna"));
    EXPECT_EQ(window.MessageText(), QStringLiteral("Tralasciato dalla colonna: \"x\"."));
    EXPECT_EQ(window.System().columns.size(), 6U);
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Colonna da aggiungere")), QStringLiteral("8 1 2"));
    Press(window, QStringLiteral("Aggiungi colonna"));
    EXPECT_EQ(window.System().columns.back(), (std::vector<int>{1, 2, 8}));
    EXPECT_EQ(Named<QLineEdit>(window, QStringLiteral("Massa"))->text(), QStringLiteral("1.2.3.4.5.6.8.20."));
    EXPECT_TRUE(window.SummaryText().startsWith(
        QStringLiteral("7 colonne di 3 numeri su 8 (Ridotto, ambo se escono 2)")));
}

// A conditioned system edited keeps its conditions and says what it still covers of what its use
// asks; what the conditions leave is counted again on the edited massa, which the fields now show.
TEST_F(Systems, AnEditedConditionedSystemKeepsItsConditionsAndItsCountFollowsTheMassa) {
    SystemsWindow& window = Open();
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Condizioni")), QStringLiteral("pari:0-2"));
    Develop(window, kFano);
    ASSERT_FALSE(window.System().columns.empty());
    EXPECT_TRUE(window.ConditionsCountText().endsWith(QStringLiteral(" delle 35 dell'integrale")))
        << window.ConditionsCountText().toStdString();
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Colonna da aggiungere")), QStringLiteral("1.2.8."));
    Press(window, QStringLiteral("Aggiungi colonna"));
    EXPECT_EQ(window.System().use, ConditionUse::Filter);
    // The 34 terzine of 1 to 7 with at most two even numbers meet every pair of them; of the seven
    // pairs with 8, the added 1.2.8. meets two.
    EXPECT_EQ(window.MessageText(),
              QStringLiteral("Sistema modificato: ambo se escono 2 garantito per 23 delle "
                             "28 combinazioni (82,1 %)."));
    EXPECT_EQ(window.System().request.massa, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(window.ConditionsCountText().endsWith(QStringLiteral(" delle 56 dell'integrale")))
        << window.ConditionsCountText().toStdString();
}

// Columns saved and loaded back are the same system, proven as the fields ask; a file that is not
// columns is refused at its first bad line, and the system shown stays.
TEST_F(Systems, SavedColumnsLoadBackAsTheSameSystem) {
    SystemsWindow& window = Open();
    Develop(window, {Massa(10), 5, true, 0, 3});
    const DevelopedSystem saved = window.System();
    const QString summary = window.SummaryText();
    const QString path = ToQString(cwd.path() / "sistema.txt");
    ASSERT_TRUE(window.SaveColumns(path));

    Develop(window, kFano);
    Named<QSpinBox>(window, QStringLiteral("Se escono"))->setValue(3);
    ASSERT_TRUE(window.LoadColumns(path));
    window.WaitUntilIdle();
    EXPECT_EQ(window.System().columns, saved.columns);
    EXPECT_EQ(window.System().request.massa, saved.request.massa);
    EXPECT_EQ(window.System().request.k, 5);
    EXPECT_TRUE(window.System().verified);
    EXPECT_EQ(window.SummaryText(), summary);
    EXPECT_EQ(Named<QSpinBox>(window, QStringLiteral("Colonne di"))->value(), 5);

    const QString bad = ToQString(cwd.path() / "rotto.txt");
    std::ofstream(cwd.path() / "rotto.txt", std::ios::binary) << "1.2.3.4.5.\r\n\r\n6.7.8.\r\n";
    ASSERT_TRUE(window.LoadColumns(bad));
    window.WaitUntilIdle();
    EXPECT_EQ(window.MessageText(), QStringLiteral("Riga 3: la colonna ha 3 numeri, quelle prima 5."));
    EXPECT_EQ(window.System().columns, saved.columns);
    ASSERT_TRUE(window.LoadColumns(ToQString(cwd.path() / "nessuno.txt")));
    window.WaitUntilIdle();
    EXPECT_EQ(window.MessageText(),
              QStringLiteral("Il file nessuno.txt non si apre: le colonne non sono state caricate."));
    EXPECT_EQ(window.SummaryText(), summary);
}

// An edit of a large system takes its guarantee table anew in the background; "Annulla" keeps the
// system as it was before the edit.
TEST_F(Systems, AnnullaDuringAnEditKeepsTheSystemBeforeIt) {
    SystemsWindow& window = Open();
    Develop(window, {Massa(40), 3});
    ASSERT_EQ(window.System().columns.size(), 9880U);
    const QString summary = window.SummaryText();
    const QString guarantee = window.GuaranteeText();
    SetBox(window, QStringLiteral("Colonna da togliere"), 1);
    QTest::mouseClick(Named<QPushButton>(window, QStringLiteral("Togli colonna")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Job().isVisible(); }));
    for (const char* control :
         {"Sviluppa", "Sostituisci", "Togli colonna", "Aggiungi colonna", "Carica colonne"})
        EXPECT_FALSE(Named<QPushButton>(window, QString::fromUtf8(control))->isEnabled()) << control;
    ASSERT_TRUE(window.Job().Running()) << "the edit ended before the test could stop it";
    Named<QPushButton>(window.Job(), QStringLiteral("Annulla"))->click();
    EXPECT_FALSE(window.Job().Running());
    EXPECT_EQ(window.System().columns.size(), 9880U);
    EXPECT_EQ(window.System().request.kind, SystemKind::Integral);
    EXPECT_EQ(window.SummaryText(), summary);
    EXPECT_EQ(window.GuaranteeText(), guarantee);
    EXPECT_TRUE(Named<QPushButton>(window, QStringLiteral("Togli colonna"))->isEnabled());
}

// Closing the window while a job runs stops the work and waits for it: no thread is left, and
// nothing reaches the closed window or the player.
struct ClosingRow {
    const char* name;
    SystemFields fields;
    const char* button;
};

class SystemsClosing : public Systems, public testing::WithParamInterface<ClosingRow> {};

TEST_P(SystemsClosing, LeavesNoThreadAndNothingReported) {
    const ClosingRow& row = GetParam();
    QPointer<SystemsWindow> window = &Open();
    const bool develops = std::string_view(row.button) == "Sviluppa";
    if (develops) {
        Start(*window, row.fields);
    } else {
        Develop(*window, row.fields);
        QTest::mouseClick(Named<QPushButton>(*window, QString::fromUtf8(row.button)), Qt::LeftButton);
    }
    // Closed before the event loop runs again, the window cannot have been handed the job's result,
    // however soon the work ends. The job's row goes with the window, and its end waits for the
    // work's thread.
    ASSERT_TRUE(window->Job().Running());
    QPointer<BackgroundJob> job = &window->Job();
    ChiudiButton(*window)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(job.isNull());
    QTest::qWait(kPastTheTypingPauseMs);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(dialog->Systems(), nullptr);
    // Opened again, the window starts afresh and nothing of the stopped job reaches it.
    SystemsWindow& again = Open();
    EXPECT_EQ(again.MessageText(), QStringLiteral("Premere \"Sviluppa\" per costruire il sistema."));
    Develop(again, {QStringLiteral("5.65.86."), 2});
    EXPECT_EQ(again.ColumnsText(), QStringLiteral("5.65.\n5.86.\n65.86.\n"));
}

const ClosingRow kClosingRows[] = {
    {"DuringSviluppa", kLongDevelopment, "Sviluppa"},
    {"DuringMigliora", kLongSearch, "Migliora"},
    {"DuringVerificaStorica", kLongSearch, "Verifica storica"},
};
INSTANTIATE_TEST_SUITE_P(Systems, SystemsClosing, testing::ValuesIn(kClosingRows), RowName());

TEST_F(Systems, ClosesWithChiudi) {
    QPointer<SystemsWindow> window = &Open();
    ASSERT_NE(ChiudiButton(*window), nullptr);
    ChiudiButton(*window)->click();
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(dialog->IsOpen());
}

}  // namespace
