#include "main_window_fixture.h"

#include "ui/method_window.h"
#include "ui/saldo_chart_view.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

// The "Metodi..." window over the real main window, offscreen.
namespace {

constexpr int kBari = 0;
constexpr int kNazionale = 10;

class Methods : public MainWindowTest {
protected:
    // Ten draws of 2020. Every wheel holds numbers from 60 up, except Bari's 1 and 2 in draw 7; the
    // Nazionale has no numbers in draws 5 and 6.
    void SetUp() override {
        HistoryBuilder history;
        history.AddYear(2020, 10);
        history.Set(7, kBari, 0, 1);
        history.Set(7, kBari, 1, 2);
        history.Omit(5, kNazionale);
        history.Omit(6, kNazionale);
        history.WriteTo(home.path());
        Start();
    }

    MethodWindow& Open() {
        dialog->DispatchSysCommand(ids::kMethodsCommand);
        Settle();
        MethodWindow* window = dialog->Methods();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Shows draw 4: the cases start at draw 5.
    void ShowDrawFour() {
        for (int step = 0; step < 6; ++step) Click(ids::kPrevDraw);
        ASSERT_EQ(dialog->CurrentDraw(), 4);
    }

    static QString Shown(const MethodWindow& window, const QString& name) {
        const QLabel* label = Named<QLabel>(window, name);
        return label != nullptr ? label->text() : QString();
    }

    static QLineEdit* Edit(const MethodWindow& window, const QString& name) {
        return Named<QLineEdit>(window, name);
    }

    void TypeInto(MethodWindow& window, const QString& name, const QString& text) {
        QLineEdit* edit = Edit(window, name);
        window.activateWindow();
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        Settle();
    }
};

// Worked by hand: from draw 5, Ritardatari picks 1 and 2 (never out, the lowest); they come
// together on Bari in draw 7, the third colpo: 250,00 gross, 20,00 withheld. The next case, from
// draw 8, plays 3 and 4 to the end: in corso after 3 colpi. Six colpi at 1 euro on ambo.
TEST_F(Methods, ShowsTheCasesOfTheShownDrawInEuros) {
    ShowDrawFour();
    MethodWindow& window = Open();
    EXPECT_TRUE(window.ErrorText().isEmpty()) << window.ErrorText().toStdString();
    EXPECT_EQ(Shown(window, QStringLiteral("Cicli")), QStringLiteral("1, pi\u00f9 1 in corso"));
    EXPECT_EQ(Shown(window, QStringLiteral("Positivi")), QStringLiteral("1 (100,0 %)"));
    EXPECT_EQ(Shown(window, QStringLiteral("Spesa")), QStringLiteral("6,00 \u20ac"));
    EXPECT_EQ(Shown(window, QStringLiteral("Vincite lorde")), QStringLiteral("250,00 \u20ac"));
    EXPECT_EQ(Shown(window, QStringLiteral("Ritenuta")), QStringLiteral("20,00 \u20ac"));
    EXPECT_EQ(Shown(window, QStringLiteral("Saldo")), QStringLiteral("224,00 \u20ac"));
    // Chance, worked apart: an ambo on two numbers pays in 10 draws of 4,005 (1 in 400.5); a ciclo
    // of 18 colpi is positive with 1 - (799/801)^18 = 4.40 %; the resa 460/801 = 57.4 %; over one
    // ciclo, 0 positives come with 95.6 %, 1 with 4.4 %: both stay inside.
    EXPECT_EQ(Shown(window, QStringLiteral("Un colpo vince (p)")), QStringLiteral("0,2497 % (1 su 401)"));
    EXPECT_EQ(Shown(window, QStringLiteral("Un ciclo \u00e8 positivo")), QStringLiteral("4,40 %"));
    EXPECT_EQ(Shown(window, QStringLiteral("Resa attesa")), QStringLiteral("57,4 %"));
    EXPECT_EQ(Shown(window, QStringLiteral("Positivi che d\u00e0 il puro caso (95 %)")),
              QStringLiteral("da 0 a 1 su 1 ciclo (da 0,0 % a 100,0 %): il metodo ha 1 positivo, che rientra "
                             "nell'intervallo."));
    const auto* perColpo = window.findChild<QTableWidget*>();
    ASSERT_NE(perColpo, nullptr);
    ASSERT_EQ(perColpo->rowCount(), 18);
    EXPECT_EQ(perColpo->item(2, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(perColpo->item(0, 1)->text(), QStringLiteral("0"));

    // The saldo after each case: 227,00 after the first (3 colpi, 230,00 net), 224,00 after the
    // second, still open at draw 10.
    const std::vector<SaldoPoint>& points = window.SaldoChart().Points();
    ASSERT_EQ(points.size(), 2U);
    EXPECT_DOUBLE_EQ(points[0].saldo, 227.0);
    EXPECT_TRUE(points[0].wins);
    EXPECT_DOUBLE_EQ(points[1].saldo, 224.0);
    EXPECT_FALSE(points[1].wins);
    EXPECT_EQ(window.SaldoChart().HoverText(0),
              QStringLiteral("Ciclo 1, 15/02/2020: positivo al colpo 3 \u00b7 saldo 227,00 \u20ac"));
    EXPECT_EQ(window.SaldoChart().HoverText(1),
              QStringLiteral("Ciclo 2, 08/03/2020: in corso \u00b7 saldo 224,00 \u20ac"));

    // One at a time: asking again brings back the same window.
    dialog->DispatchSysCommand(ids::kMethodsCommand);
    Settle();
    EXPECT_EQ(dialog->Methods(), &window);
}

TEST_F(Methods, FollowsTheShownDraw) {
    MethodWindow& window = Open();
    // The last draw is shown: nothing comes after it.
    EXPECT_FALSE(window.ErrorText().isEmpty());
    EXPECT_TRUE(window.Result().sequence.cases.empty());
    ShowDrawFour();
    EXPECT_TRUE(window.ErrorText().isEmpty());
    EXPECT_EQ(window.Result().sequence.firstPlayed, 5);
}

// Shown draw 4, the Nazionale's numbers come back only in draw 7: the method starts there and says so.
TEST_F(Methods, SaysWhereTheWheelsNumbersLetItStart) {
    ShowDrawFour();
    MethodWindow& window = Open();
    window.ChooseWheel(Wheel::NAZIONALE);
    Settle();
    EXPECT_EQ(window.Result().sequence.firstPlayed, 7);
    EXPECT_TRUE(
        Shown(window, QStringLiteral("Estrazioni"))
            .endsWith(QStringLiteral(" Prima del concorso 7 del 2020 (15/02/2020) non ci sono numeri su "
                                     "Nazionale: il metodo parte da l\u00ec.")))
        << Shown(window, QStringLiteral("Estrazioni")).toStdString();
    window.ChooseWheel(Wheel::BARI);
    Settle();
    EXPECT_FALSE(Shown(window, QStringLiteral("Estrazioni")).contains(QStringLiteral("Prima del")));
}

struct BadField {
    const char* name;
    const char* field;
    const char* text;
    const char* message;  // what stands beside the field
};

// Every message the window shows, by the name of its label, so a test sees one fault told once.
QStringList MessagesShown(const MethodWindow& window) {
    QStringList shown;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->accessibleName().contains(QStringLiteral("essaggio")) && !label->text().isEmpty() &&
            label->isVisibleTo(&window))
            shown << label->accessibleName() + QStringLiteral(": ") + label->text();
    }
    return shown;
}

TEST_F(Methods, ABadFieldShowsItsMessageBesideItAndNoResult) {
    ShowDrawFour();
    MethodWindow& window = Open();
    for (const BadField& bad : {BadField{"StakeOfThreeCents", "Ambo", "0,03",
                                         "La posta deve essere un multiplo di 0,05 \xE2\x82\xAC."},
                                BadField{"NoColpi", "Colpi", "0", "I colpi vanno da 1 a 100."},
                                BadField{"ColpiNotANumber", "Colpi", "tanti", "Scrivere un numero intero."},
                                BadField{"SixNumbers", "Numeri", "6", "Il metodo sceglie da 1 a 5 numeri."},
                                // No numbers close the stake fields: a cost of nothing is no second fault.
                                BadField{"ZeroNumbers", "Numeri", "0", "Il metodo sceglie da 1 a 5 numeri."},
                                BadField{"NumbersNotANumber", "Numeri", "due", "Scrivere un numero intero."},
                                // The same words as every window's count too large to mean anything.
                                BadField{"ColpiPastAnInt", "Colpi", "99999999999",
                                         "Numero troppo grande: al massimo 2.147.483.647."},
                                BadField{"NumeriPastAnInt", "Numeri", "99999999999999999999",
                                         "Numero troppo grande: al massimo 2.147.483.647."}}) {
        SCOPED_TRACE(bad.name);
        const QString field = QString::fromUtf8(bad.field);
        const QString previous = Edit(window, field)->text();
        TypeInto(window, field, QString::fromUtf8(bad.text));
        EXPECT_EQ(Shown(window, field + QStringLiteral(": messaggio")), QString::fromUtf8(bad.message));
        EXPECT_EQ(window.ErrorText(), QString::fromUtf8(bad.message));
        // Told once: nothing above the results repeats it.
        EXPECT_EQ(MessagesShown(window).join(QLatin1Char('\n')).toStdString(),
                  bad.field + std::string(": messaggio: ") + bad.message);
        EXPECT_FALSE(window.findChild<QTableWidget*>()->isVisible());
        TypeInto(window, field, previous);
        EXPECT_TRUE(MessagesShown(window).isEmpty());
        EXPECT_TRUE(Shown(window, field + QStringLiteral(": messaggio")).isEmpty());
        EXPECT_TRUE(window.ErrorText().isEmpty());
    }
}

// Caso's seed is any count a 32-bit word holds, and its messages write the largest the Italian way.
TEST_F(Methods, TheSeedNamesTheLargestItTakes) {
    ShowDrawFour();
    MethodWindow& window = Open();
    window.ChooseMethod(MethodKind::Caso);
    for (const BadField& row :
         {BadField{"LargestSeed", "Seme", "4294967295", ""},
          BadField{"PastTheLargest", "Seme", "4294967296", "Numero troppo grande: al massimo 4.294.967.295."},
          BadField{"Word", "Seme", "sette", "Il seme \xC3\xA8 un numero intero da 0 a 4.294.967.295."}}) {
        SCOPED_TRACE(row.name);
        TypeInto(window, QStringLiteral("Seme"), QString::fromUtf8(row.text));
        EXPECT_EQ(Shown(window, QStringLiteral("Seme: messaggio")).toStdString(), row.message);
        EXPECT_EQ(window.ErrorText().toStdString(), row.message);
        if (std::string(row.message).empty()) {
            EXPECT_EQ(window.Settings().seed, 4'294'967'295U);
        }
    }
}

// A cost out of range is the stakes' fault: its message stands below them, not above the figures.
TEST_F(Methods, TheCostMessageStandsBelowTheStakes) {
    ShowDrawFour();
    MethodWindow& window = Open();
    TypeInto(window, QStringLiteral("Ambo"), QStringLiteral("300"));
    EXPECT_EQ(
        Shown(window, QStringLiteral("Messaggio del costo")),
        QString::fromUtf8("Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 "
                          "300,00 \xE2\x82\xAC."));
    EXPECT_TRUE(Shown(window, QStringLiteral("Ambo: messaggio")).isEmpty());
    EXPECT_TRUE(Shown(window, QStringLiteral("Messaggio")).isEmpty());
    EXPECT_FALSE(window.ErrorText().isEmpty());
}

// A window typed for Frequenti stays in its field when another method closes it: refused while
// Frequenti reads it, and read by no other method.
TEST_F(Methods, AClosedFieldsLeftoverValueCountsForNothing) {
    ShowDrawFour();
    MethodWindow& window = Open();
    window.ChooseMethod(MethodKind::Frequenti);
    TypeInto(window, QStringLiteral("Finestra"), QStringLiteral("2000000000"));
    EXPECT_EQ(window.ErrorText(), QStringLiteral("La finestra va da 10 a 500 estrazioni della ruota."));
    window.ChooseMethod(MethodKind::Ritardatari);
    Settle();
    EXPECT_FALSE(Edit(window, QStringLiteral("Finestra"))->isEnabled());
    EXPECT_EQ(Edit(window, QStringLiteral("Finestra"))->text(), QStringLiteral("2000000000"));
    EXPECT_TRUE(window.ErrorText().isEmpty()) << window.ErrorText().toStdString();
    EXPECT_EQ(window.Result().record.positive, 1);
}

// Numeri fissi plays the bet on the main window: its numbers, whatever "Numeri" says, with the sorts
// that need more numbers disabled.
TEST_F(Methods, NumeriFissiPlaysTheBet) {
    ShowDrawFour();
    Click(NumberToggle(2));
    Click(NumberToggle(1));
    MethodWindow& window = Open();
    window.ChooseMethod(MethodKind::NumeriFissi);
    Settle();
    EXPECT_FALSE(Edit(window, QStringLiteral("Numeri"))->isEnabled());
    EXPECT_FALSE(Edit(window, QStringLiteral("Terno"))->isEnabled());
    EXPECT_EQ(window.Settings().fixedNumbers, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Shown(window, QStringLiteral("Numeri della giocata")), QStringLiteral("1 2"));
    ASSERT_FALSE(window.Result().sequence.cases.empty());
    EXPECT_EQ(window.Result().record.positive, 1);

    // A third number changes what every case plays.
    Click(NumberToggle(3));
    EXPECT_EQ(window.Settings().fixedNumbers, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Shown(window, QStringLiteral("Numeri della giocata")), QStringLiteral("1 2 3"));
    EXPECT_TRUE(Edit(window, QStringLiteral("Terno"))->isEnabled());

    // The other methods pick their own numbers: the bet's row is greyed in its place, so the fields
    // below it stay where they were.
    const auto* betNumbers = Named<QLabel>(window, QStringLiteral("Numeri della giocata"));
    ASSERT_NE(betNumbers, nullptr);
    EXPECT_TRUE(betNumbers->isEnabled());
    const QPoint colpiAt = Edit(window, QStringLiteral("Colpi"))->mapTo(&window, QPoint());
    window.ChooseMethod(MethodKind::Ritardatari);
    Settle();
    EXPECT_TRUE(betNumbers->isVisibleTo(&window));
    EXPECT_FALSE(betNumbers->isEnabled());
    EXPECT_EQ(Edit(window, QStringLiteral("Colpi"))->mapTo(&window, QPoint()), colpiAt);
}

// The closed "Numeri" of Numeri fissi shows how many numbers each case plays, the bet's, and gives
// the player's own count back to the methods that pick.
TEST_F(Methods, NumeriFissiShowsTheCountPlayed) {
    ShowDrawFour();
    MethodWindow& window = Open();
    TypeInto(window, QStringLiteral("Numeri"), QStringLiteral("1"));
    for (const int n : {1, 2, 3}) Click(NumberToggle(n));
    window.ChooseMethod(MethodKind::NumeriFissi);
    Settle();
    QLineEdit* numbers = Edit(window, QStringLiteral("Numeri"));
    EXPECT_FALSE(numbers->isEnabled());
    EXPECT_EQ(numbers->text().toStdString(), "3");
    EXPECT_EQ(window.Settings().NumbersPlayed(), 3);
    Click(NumberToggle(4));
    EXPECT_EQ(numbers->text().toStdString(), "4");
    EXPECT_TRUE(window.ErrorText().isEmpty()) << window.ErrorText().toStdString();

    window.ChooseMethod(MethodKind::Ritardatari);
    Settle();
    EXPECT_TRUE(numbers->isEnabled());
    EXPECT_EQ(numbers->text().toStdString(), "1");
    EXPECT_EQ(window.Settings().NumbersPlayed(), 1);
}

// "Fino al concorso N del YYYY" ends the test at that draw; both fields empty, at the last draw,
// which they show greyed.
TEST_F(Methods, EndsAtTheChosenLastDraw) {
    ShowDrawFour();
    MethodWindow& window = Open();
    EXPECT_EQ(Edit(window, QStringLiteral("Fino al concorso"))->placeholderText(), QStringLiteral("10"));
    EXPECT_EQ(Edit(window, QStringLiteral("Fino al concorso: anno"))->placeholderText(),
              QStringLiteral("2020"));
    EXPECT_EQ(window.Result().sequence.cases.size(), 2U);

    // Up to draw 7, the first ciclo's win: one ciclo of three colpi, none in corso.
    TypeInto(window, QStringLiteral("Fino al concorso"), QStringLiteral("7"));
    TypeInto(window, QStringLiteral("Fino al concorso: anno"), QStringLiteral("2020"));
    ASSERT_TRUE(window.ErrorText().isEmpty()) << window.ErrorText().toStdString();
    EXPECT_EQ(window.Result().sequence.cases.size(), 1U);
    EXPECT_EQ(Shown(window, QStringLiteral("Cicli")), QStringLiteral("1"));
    EXPECT_EQ(Shown(window, QStringLiteral("Spesa")), QStringLiteral("3,00 \u20ac"));
    EXPECT_TRUE(Shown(window, QStringLiteral("Estrazioni"))
                    .contains(QStringLiteral(" al concorso 7 del 2020 (15/02/2020): 3 colpi giocati.")));
}

struct LastDrawRow {
    const char* name;
    const char* number;
    const char* year;
    const char* message;
};

TEST_F(Methods, ALastDrawThatCannotBePlayedToSaysWhy) {
    ShowDrawFour();
    MethodWindow& window = Open();
    for (const LastDrawRow& row :
         {LastDrawRow{"PastTheYear", "11", "2020", "Nell'archivio non c'\xC3\xA8 il concorso 11 del 2020."},
          LastDrawRow{"YearNotInTheArchive", "1", "2019",
                      "Nell'archivio non c'\xC3\xA8 il concorso 1 del 2019."},
          LastDrawRow{"YearMissing", "7", "", "Scrivere un numero intero."},
          LastDrawRow{"BeforeTheShownDraw", "3", "2020",
                      "L'ultimo concorso deve venire dopo quello mostrato."}}) {
        SCOPED_TRACE(row.name);
        TypeInto(window, QStringLiteral("Fino al concorso"), QString::fromUtf8(row.number));
        TypeInto(window, QStringLiteral("Fino al concorso: anno"), QString::fromUtf8(row.year));
        EXPECT_EQ(Shown(window, QStringLiteral("Fino al concorso: messaggio")),
                  QString::fromUtf8(row.message));
        EXPECT_EQ(window.ErrorText(), QString::fromUtf8(row.message));
    }
}

// The report holds the settings, the figures shown and one row per ciclo; a file that cannot be
// written is named in the message.
TEST_F(Methods, SavesTheReportAsCsv) {
    ShowDrawFour();
    MethodWindow& window = Open();
    const QString path = ToQString(cwd.path() / "metodo.csv");
    ASSERT_TRUE(window.SaveReport(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString csv = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(
        csv.startsWith(QStringLiteral("Metodo;Ritardatari\r\nRuota;Bari\r\nNumeri;2\r\nColpi;18\r\n"
                                      "Ambo;1,00\r\nDal;concorso 5 del 2020 (01/02/2020)\r\n"
                                      "Al;concorso 10 del 2020 (08/03/2020)\r\n\r\n"
                                      "Cicli;1, pi\u00f9 1 in corso\r\n")))
        << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("\r\nSaldo;224,00\r\n")));
    EXPECT_TRUE(csv.endsWith(
        QStringLiteral("Ciclo;Dal;Al;Colpi;Numeri;Esito;Lordo;Ritenuta;Saldo\r\n"
                       "1;01/02/2020;15/02/2020;3;1 2;positivo al colpo 3;250,00;20,00;227,00\r\n"
                       "2;22/02/2020;08/03/2020;3;3 4;in corso;0,00;0,00;224,00\r\n")))
        << csv.toStdString();

    const QString unwritable = ToQString(cwd.path() / "nessuna-cartella" / "metodo.csv");
    EXPECT_FALSE(window.SaveReport(unwritable));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts.front().startsWith(QStringLiteral("Il rapporto non \u00e8 stato salvato in ") +
                                                  unwritable))
        << messages.texts.front().toStdString();
}

// "Chiudi" and Esc both close the window, Esc from a field too.
TEST_F(Methods, ChiudiAndEscapeClose) {
    QPointer<MethodWindow> window = &Open();
    QPushButton* close = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Chiudi")) close = button;
    }
    ASSERT_NE(close, nullptr);
    close->click();
    Settle();
    EXPECT_TRUE(window.isNull());
    window = &Open();
    QLineEdit* colpi = Edit(*window, QStringLiteral("Colpi"));
    colpi->setFocus();
    QTest::keyClick(colpi, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(window.isNull());
}

}  // namespace
