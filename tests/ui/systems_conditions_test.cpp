#include "systems_window_fixture.h"

#include "ui/background_job.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

// The conditions of "Sistemi...", over the real main window offscreen, on 2019 as the updater
// writes it.
namespace {

// What the player sets before "Sviluppa": a massa in columns of k, "ambo se escono p", conditions.
struct ConditionedFields {
    QString massa;
    int k = 3;
    int drawn = 3;
    QString conditions;
    int use = 0;  // "Sviluppo filtrato", "Garanzia condizionata"
};

// "1.2.3...." up to n, as a numbers text.
QString Massa(int n) {
    QString text;
    for (int number = 1; number <= n; ++number) text += QString::number(number) + QLatin1Char('.');
    return text;
}

const ConditionedFields kOddFilter{QStringLiteral("1.2.3.4.5.6."), 3, 3, QStringLiteral("pari:0-0"), 0};
const ConditionedFields kAtMostOneEven{QStringLiteral("1.2.3.4.5.6."), 3, 3, QStringLiteral("pari:0-1"), 1};

class SystemsConditions : public OpenSystemsWindow {
protected:
    void Fill(const ConditionedFields& fields) {
        TypeInto(Named<QLineEdit>(*window, QStringLiteral("Massa")), fields.massa);
        Named<QSpinBox>(*window, QStringLiteral("Colonne di"))->setValue(fields.k);
        TypeInto(Named<QLineEdit>(*window, QStringLiteral("Condizioni")), fields.conditions);
        Named<QComboBox>(*window, QStringLiteral("Uso"))->setCurrentIndex(fields.use);
        Named<QComboBox>(*window, QStringLiteral("Garanzia"))->setCurrentIndex(0);
        Named<QSpinBox>(*window, QStringLiteral("Se escono"))->setValue(fields.drawn);
    }

    // The count of what the conditions leave, once typing has paused.
    void Idle() {
        window->WaitUntilIdle();
        Settle();
    }

    void Press(const QString& name) {
        QTest::mouseClick(Named<QPushButton>(*window, name), Qt::LeftButton);
        window->WaitUntilIdle();
        Settle();
    }

    bool MissedTabEnabled() const {
        auto* tabs = window->findChild<QTabWidget*>();
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (tabs->tabText(tab) == QStringLiteral("Mancate")) return tabs->isTabEnabled(tab);
        ADD_FAILURE() << "no page \"Mancate\"";
        return false;
    }
};

// 1 to 6 in terzine with no even number: the count says what the filter leaves as the conditions are
// typed, "Sviluppa" gives 1.3.5. and proves what it covers, and the ten threes it misses are listed.
TEST_F(SystemsConditions, FilteredDevelopmentCountsProvesAndListsWhatItMisses) {
    Fill(kOddFilter);
    Idle();
    EXPECT_EQ(window->ConditionsCountText(),
              QStringLiteral("Sviluppo filtrato: 1 colonna delle 20 dell'integrale"));
    EXPECT_FALSE(Named<QComboBox>(*window, QStringLiteral("Tipo"))->isEnabled());
    EXPECT_TRUE(Named<QComboBox>(*window, QStringLiteral("Garanzia"))->isEnabled());
    EXPECT_TRUE(Named<QComboBox>(*window, QStringLiteral("Uso"))->isEnabled());

    Press(QStringLiteral("Sviluppa"));
    EXPECT_EQ(window->ColumnsText(), QStringLiteral("1.3.5.\n"));
    const QStringList summary = window->SummaryText().split(QLatin1Char('\n'));
    ASSERT_EQ(summary.size(), 4);
    EXPECT_EQ(summary[0], QStringLiteral("1 colonna di 3 numeri su 6 (Sviluppo filtrato, ambo se escono 3)"));
    EXPECT_EQ(summary[2], QStringLiteral("Condizioni: pari da 0 a 0"));
    EXPECT_EQ(summary[3],
              QStringLiteral("Verificato: ambo se escono 3 garantito per 10 delle 20 combinazioni (50,0 %)"));
    EXPECT_TRUE(MissedTabEnabled());
    const QStringList missed = window->MissedText().split(QLatin1Char('\n'));
    ASSERT_EQ(missed.size(), 10);
    EXPECT_EQ(missed.front(), QStringLiteral("1.2.4."));
    EXPECT_EQ(missed.back(), QStringLiteral("4.5.6."));
    EXPECT_EQ(Named<QLabel>(*window, QStringLiteral("Riepilogo delle mancate"))->text(),
              QStringLiteral("Le 10 combinazioni che nessuna colonna garantisce:"));
    // "Migliora" stays off: nothing under the conditions is searched for.
    EXPECT_FALSE(Named<QPushButton>(*window, QStringLiteral("Migliora"))->isEnabled());
    EXPECT_TRUE(Named<QPushButton>(*window, QStringLiteral("Verifica storica"))->isEnabled());
}

// At most one even number drawn: ten threes asked, all met by 1.3.5.; nothing missed.
TEST_F(SystemsConditions, ConditionalGuaranteeIsProvenOnTheCombinationsAsked) {
    Fill(kAtMostOneEven);
    Idle();
    EXPECT_EQ(window->ConditionsCountText(), QStringLiteral("Garanzia chiesta su 10 delle 20 combinazioni"));
    Press(QStringLiteral("Sviluppa"));
    EXPECT_EQ(window->ColumnsText(), QStringLiteral("1.3.5.\n"));
    EXPECT_TRUE(window->SummaryText().endsWith(QStringLiteral(
        "Verificato: ambo se escono 3 garantito per tutte le 10 combinazioni che rispettano le "
        "condizioni")))
        << window->SummaryText().toStdString();
    EXPECT_FALSE(MissedTabEnabled());
    EXPECT_TRUE(window->MissedText().isEmpty());
    EXPECT_TRUE(window->System().verified);
}

// A condition that does not read says why under its field; "Sviluppa" starts nothing.
TEST_F(SystemsConditions, ABadConditionGetsItsMessageAndNoJob) {
    Fill(kOddFilter);
    Press(QStringLiteral("Sviluppa"));
    ASSERT_FALSE(window->ColumnsText().isEmpty());
    TypeInto(Named<QLineEdit>(*window, QStringLiteral("Condizioni")), QStringLiteral("colore:2"));
    Idle();
    auto* message = Named<QLabel>(*window, QStringLiteral("Messaggio delle condizioni"));
    EXPECT_FALSE(message->text().isEmpty());
    EXPECT_TRUE(window->ConditionsCountText().isEmpty());
    QTest::mouseClick(Named<QPushButton>(*window, QStringLiteral("Sviluppa")), Qt::LeftButton);
    EXPECT_FALSE(window->Job().Running());
    window->WaitUntilIdle();
    EXPECT_TRUE(window->ColumnsText().isEmpty());
    EXPECT_EQ(window->MessageText(), QStringLiteral("Premere \"Sviluppa\" per costruire il sistema."));
    // Emptied, the field asks for a plain system again.
    TypeInto(Named<QLineEdit>(*window, QStringLiteral("Condizioni")), QString());
    Settle();
    EXPECT_TRUE(message->text().isEmpty());
    EXPECT_TRUE(Named<QComboBox>(*window, QStringLiteral("Tipo"))->isEnabled());
    EXPECT_FALSE(Named<QComboBox>(*window, QStringLiteral("Uso"))->isEnabled());
}

// "Annulla" on a conditioned "Sviluppa" keeps what the window showed: the system built before it
// from the same fields, or, after the fields changed, none, with the count of the conditions.
TEST_F(SystemsConditions, AnnullaKeepsWhatTheWindowShowed) {
    Fill(kAtMostOneEven);
    Press(QStringLiteral("Sviluppa"));
    const QString columns = window->ColumnsText();
    const QString summary = window->SummaryText();
    ASSERT_FALSE(columns.isEmpty());
    QTest::mouseClick(Named<QPushButton>(*window, QStringLiteral("Sviluppa")), Qt::LeftButton);
    ASSERT_TRUE(window->Job().Running());
    Named<QPushButton>(window->Job(), QStringLiteral("Annulla"))->click();
    window->WaitUntilIdle();
    Settle();
    EXPECT_EQ(window->ColumnsText(), columns);
    EXPECT_EQ(window->SummaryText(), summary);
    EXPECT_EQ(window->System().use, ConditionUse::Guarantee);
    EXPECT_TRUE(Named<QPushButton>(*window, QStringLiteral("Sviluppa"))->isEnabled());

    // Thirty numbers in sestine, "terno se escono 4" asked of the fours with one to three even
    // numbers: a search of many seconds, stopped at once; the count typed before it stays.
    Fill({Massa(30), 6, 4, QStringLiteral("pari:1-3"), 1});
    Named<QComboBox>(*window, QStringLiteral("Garanzia"))->setCurrentIndex(1);
    Idle();
    const QString count = window->ConditionsCountText();
    ASSERT_TRUE(count.startsWith(QStringLiteral("Garanzia chiesta su "))) << count.toStdString();
    QTest::mouseClick(Named<QPushButton>(*window, QStringLiteral("Sviluppa")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Job().isVisible(); }));
    EXPECT_FALSE(Named<QLineEdit>(*window, QStringLiteral("Condizioni"))->isEnabled());
    EXPECT_FALSE(Named<QComboBox>(*window, QStringLiteral("Uso"))->isEnabled());
    Named<QPushButton>(window->Job(), QStringLiteral("Annulla"))->click();
    EXPECT_FALSE(window->Job().Running());
    window->WaitUntilIdle();
    Settle();
    EXPECT_TRUE(window->ColumnsText().isEmpty());
    EXPECT_EQ(window->ConditionsCountText(), count);
    EXPECT_TRUE(Named<QLineEdit>(*window, QStringLiteral("Condizioni"))->isEnabled());
}

// 5, 65 and 86 in ambate, the ambo asked only of two odd numbers: the column 5.65. Seven colpi on
// Bari: three of the massa on 26/04 (5 and 65 odd, the ambo made), 65 and 86 on 27/04 (neither).
TEST_F(SystemsConditions, VerificaStoricaCountsHowOftenTheConditionHeld) {
    Fill({QStringLiteral("5.65.86."), 2, 2, QStringLiteral("pari:0-0"), 1});
    Press(QStringLiteral("Sviluppa"));
    EXPECT_EQ(window->ColumnsText(), QStringLiteral("5.65.\n"));
    TypeInto(Named<QLineEdit>(*window, QStringLiteral("Colpi")), QStringLiteral("7"));
    Press(QStringLiteral("Verifica storica"));
    const QStringList history = window->HistoryText().split(QLatin1Char('\n'));
    ASSERT_GE(history.size(), 3);
    EXPECT_EQ(history[history.size() - 2], QStringLiteral("La condizione si \u00e8 verificata 1 volta su 2"));
    EXPECT_EQ(history.back(), QStringLiteral("Ambo fatto in 1 evento su 2"));
    EXPECT_EQ(window->History().conditionEvents.events, 2);
    EXPECT_EQ(window->History().conditionEvents.met, 1);
    // Short of a plain guarantee is no defect of a conditional one: the window says nothing of it.
    EXPECT_TRUE(window->MessageText().isEmpty()) << window->MessageText().toStdString();
}

// The rules shown beside the field are the table's, one line each.
TEST_F(SystemsConditions, TheFieldShowsTheRules) {
    const QString tip = Named<QLineEdit>(*window, QStringLiteral("Condizioni"))->toolTip();
    for (const ConditionRule& rule : kConditionRules)
        EXPECT_TRUE(
            tip.contains(QString::fromUtf8(rule.name.data(), static_cast<qsizetype>(rule.name.size()))))
            << rule.key;
}

}  // namespace
