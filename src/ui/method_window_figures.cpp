// The half of MethodWindow that reads its fields and shows what RunMethod computed.
#include "ui/method_window.h"

#include "archive/draw_date.h"
#include "bets/bet_numbers.h"
#include "methods/method_table.h"
#include "reports/draw_name.h"
#include "text/italian_format.h"
#include "ui/quorvela_dlg.h"
#include "ui/saldo_chart_view.h"
#include "ui/stake_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <cmath>
#include <limits>

namespace {

constexpr int kPercentDecimals = 1;
constexpr int kChanceDecimals = 4;

const QString kNotANumber = QStringLiteral("Scrivere un numero intero.");
const QString kBadSeed = QStringLiteral("Il seme \u00e8 un numero intero da 0 a %1.")
                             .arg(std::numeric_limits<std::uint32_t>::max());

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Money(Cents cents) { return Text(ItalianMoney(cents)) + QStringLiteral(" \u20ac"); }
QString Count(std::int64_t value) { return Text(GroupedCount(value)); }
QString PercentOfPpm(std::int64_t ppm, int decimals) { return Text(ItalianPercent(ppm, decimals)); }
QString Percent(double fraction, int decimals) { return PercentOfPpm(PartsPerMillion(fraction), decimals); }

// A count field: its number, or 0 (which the checks refuse) with the message beside it.
int CountIn(const QLineEdit& edit, QLabel& message) {
    bool ok = false;
    const int value = edit.text().trimmed().toInt(&ok);
    if (!ok) message.setText(kNotANumber);
    return ok ? value : 0;
}

// Whether the method's positives fall within chance's interval, agreeing with their count.
QString InsideText(bool inside, std::int32_t positives) {
    if (inside)
        return positives == 1 ? QStringLiteral("che rientra nell'intervallo")
                              : QStringLiteral("che rientrano nell'intervallo");
    return positives == 1 ? QStringLiteral("che ne resta fuori") : QStringLiteral("che ne restano fuori");
}

}  // namespace

bool MethodWindow::ReadFields() {
    bool ok = true;
    m_settings.kind = static_cast<MethodKind>(m_method->currentData().toInt());
    m_settings.wheel = static_cast<Wheel>(m_wheel->currentIndex());
    m_settings.fixedNumbers.clear();
    for (const int n : ReadBetNumbers(m_owner.NumbersText().toStdString()).numbers) {
        m_settings.fixedNumbers.push_back(n);
    }
    // A field the method does not use is closed and not read: its leftover text counts for nothing.
    const MethodInfo& method = MethodOf(m_settings.kind);
    m_pickCount.edit->setEnabled(method.Uses(MethodInput::PickCount));
    m_window.edit->setEnabled(method.Uses(MethodInput::Window));
    m_seed.edit->setEnabled(method.Uses(MethodInput::Seed));

    if (m_pickCount.edit->isEnabled())
        m_settings.pickCount = CountIn(*m_pickCount.edit, *m_pickCount.message);
    m_settings.colpi = CountIn(*m_colpi.edit, *m_colpi.message);
    if (m_window.edit->isEnabled()) m_settings.window = CountIn(*m_window.edit, *m_window.message);
    if (m_seed.edit->isEnabled()) {
        bool seedOk = false;
        const qulonglong seed = m_seed.edit->text().trimmed().toULongLong(&seedOk);
        if (!seedOk || seed > std::numeric_limits<std::uint32_t>::max()) {
            m_seed.message->setText(kBadSeed);
            ok = false;
        } else {
            m_settings.seed = seed;
        }
    }
    // A sort that needs more numbers than a case plays has its field closed, and stakes nothing.
    m_stakesRead = ReadStakeFields(m_stakeForm->Texts(),
                                   static_cast<std::size_t>(std::max(m_settings.NumbersPlayed(), 0)));
    m_settings.stakes = m_stakesRead.stakes;
    ok = ok && m_stakesRead.read;
    for (const Field* field : {&m_pickCount, &m_colpi, &m_window, &m_seed}) {
        if (!field->message->text().isEmpty()) ok = false;
    }
    return ok;
}

void MethodWindow::ClearMessages() {
    for (Field* field : {&m_pickCount, &m_colpi, &m_window, &m_seed}) field->message->clear();
    m_general->clear();
}

MethodWindow::Field* MethodWindow::FieldOf(MethodField field) {
    switch (field) {
        case MethodField::PickCount:
            return &m_pickCount;
        case MethodField::Colpi:
            return &m_colpi;
        case MethodField::Window:
            return &m_window;
        case MethodField::Stake:
        case MethodField::Cost:
        case MethodField::FixedNumbers:
        case MethodField::Draws:
            return nullptr;
    }
    return nullptr;
}

void MethodWindow::Recompute() {
    ClearMessages();
    m_inputProblem.clear();
    const bool read = ReadFields();
    m_result = MethodResult{};
    if (!read) {
        for (const Field* field : {&m_pickCount, &m_colpi, &m_window, &m_seed}) {
            if (m_inputProblem.isEmpty()) m_inputProblem = field->message->text();
        }
        if (m_inputProblem.isEmpty()) m_inputProblem = Text(m_stakesRead.FirstMessage());
    } else if (m_owner.DrawCount() >= 1) {
        m_result = RunMethod(m_owner.Draws(), m_owner.CurrentDraw(), m_owner.DrawCount(), m_settings);
        ShowProblems();
    } else {
        m_inputProblem = QStringLiteral("Nessuna estrazione in archivio.");
    }
    m_stakeForm->Show(m_stakesRead);
    const bool shown = m_inputProblem.isEmpty() && m_result.ok();
    if (!m_inputProblem.isEmpty() && m_general->text().isEmpty()) m_general->setText(m_inputProblem);
    m_general->setVisible(!shown);
    m_results->setVisible(shown);
    m_title->setVisible(shown);
    m_chart->setVisible(shown);
    if (!shown) return;
    ShowRecord();
    ShowChance();
    ShowSaldo();
}

// Each problem beside its field, the cost's below the stakes; those of no field (the bet's numbers,
// no draws) above the results, where the figures would be.
void MethodWindow::ShowProblems() {
    for (const MethodProblem& problem : m_result.problems) {
        if (problem.field == MethodField::Stake) m_stakesRead.TellStake(problem.sort, problem.message);
        if (problem.field == MethodField::Cost) m_stakesRead.TellCost(problem.message);
        if (problem.field == MethodField::Stake || problem.field == MethodField::Cost) continue;
        Field* field = FieldOf(problem.field);
        QLabel* label = field != nullptr ? field->message : m_general;
        if (label->text().isEmpty()) label->setText(Text(problem.message));
    }
    if (!m_result.ok() && m_general->text().isEmpty() && m_stakesRead.FirstMessage().empty())
        m_general->setText(Text(m_result.FirstMessage()));
}

void MethodWindow::ShowRecord() {
    const CaseRecord& record = m_result.record;
    const MethodMoney& money = m_result.money;
    const CaseSequence& sequence = m_result.sequence;
    const std::int32_t lastPlayed = sequence.cases.back().LastDraw();
    const QString first = Text(DrawName(m_owner.Draws(), m_owner.DrawCount(), sequence.firstPlayed));
    QString title = QStringLiteral("%1 su %2, dal %3 al %4: %5.")
                        .arg(m_method->currentText(), m_wheel->currentText(), first,
                             Text(DrawName(m_owner.Draws(), m_owner.DrawCount(), lastPlayed)),
                             Text(CountOf(static_cast<std::int64_t>(sequence.draws.size()), "colpo giocato",
                                          "colpi giocati")));
    // The wheel had no numbers in the first draws after the shown one: say where the method started.
    if (sequence.firstPlayed > sequence.firstAsked) {
        title += QStringLiteral(" Prima del %1 non ci sono numeri su %2: il metodo parte da l\u00ec.")
                     .arg(first, m_wheel->currentText());
    }
    m_title->setText(title);
    const QString open = record.open > 0 ? QStringLiteral(", pi\u00f9 1 in corso") : QString();
    m_record[kCases]->setText(Count(record.cases) + open);
    const std::int64_t positivePpm = PartsPerMillionOf(record.positive, record.cases);
    m_record[kPositive]->setText(
        QStringLiteral("%1 (%2)").arg(Count(record.positive), PercentOfPpm(positivePpm, kPercentDecimals)));
    m_record[kNegative]->setText(Count(record.negative));
    m_record[kLongestRun]->setText(Count(record.longestNegativeRun));
    m_record[kCurrentRun]->setText(Count(record.currentNegativeRun));
    m_record[kSpent]->setText(Money(money.spent));
    m_record[kGross]->setText(Money(money.gross));
    m_record[kTax]->setText(Money(money.tax));
    m_record[kNet]->setText(Money(money.net));
    m_record[kBalance]->setText(Money(money.balance));
    m_record[kReturn]->setText(PercentOfPpm(money.ReturnPpm(), kPercentDecimals));
    m_record[kWithoutNumbers]->setText(Count(sequence.drawsWithoutNumbers));

    m_perColpo->setRowCount(static_cast<int>(record.perColpo.size()));
    for (int colpo = 0; colpo < m_perColpo->rowCount(); ++colpo) {
        m_perColpo->setItem(colpo, 0, new QTableWidgetItem(QString::number(colpo + 1)));
        m_perColpo->setItem(colpo, 1,
                            new QTableWidgetItem(Count(record.perColpo[static_cast<std::size_t>(colpo)])));
    }
}

void MethodWindow::ShowChance() {
    const MethodChance& chance = m_result.chance;
    const CaseRecord& record = m_result.record;
    QString drawPays = Percent(chance.drawPays, kChanceDecimals);
    if (chance.drawPays > 0.0) {
        drawPays += QStringLiteral(" (1 su %1)").arg(Count(std::llround(1.0 / chance.drawPays)));
    }
    m_chance[kDrawPays]->setText(drawPays);
    m_chance[kCasePositive]->setText(Percent(chance.casePositive, kPercentDecimals + 1));
    m_chance[kExpectedReturn]->setText(Percent(chance.expectedReturn, kPercentDecimals));
    if (record.cases == 0) {
        m_chance[kInterval]->setText(QStringLiteral("nessun ciclo chiuso"));
        return;
    }
    const auto share = [&](std::int32_t count) {
        return Percent(static_cast<double>(count) / record.cases, kPercentDecimals);
    };
    const bool inside =
        record.positive >= chance.positiveCases.low && record.positive <= chance.positiveCases.high;
    m_chance[kInterval]->setText(QStringLiteral("da %1 a %2 su %3 (da %4 a %5): il metodo ha %6, %7.")
                                     .arg(Count(chance.positiveCases.low), Count(chance.positiveCases.high),
                                          Text(CountOf(record.cases, "ciclo", "cicli")),
                                          share(chance.positiveCases.low), share(chance.positiveCases.high),
                                          Text(CountOf(record.positive, "positivo", "positivi")),
                                          InsideText(inside, record.positive)));
}

// One point a case, at its last draw; a draw whose date does not read stays out of the chart.
void MethodWindow::ShowSaldo() {
    const std::vector<CaseSaldo>& saldo = m_result.money.saldo;
    const std::vector<MethodCase>& cases = m_result.sequence.cases;
    std::vector<SaldoPoint> points;
    std::vector<std::size_t> caseOfPoint;
    points.reserve(saldo.size());
    for (std::size_t i = 0; i < saldo.size() && i < cases.size(); ++i) {
        const auto date = ReadDrawDate(m_owner.Draws()[saldo[i].draw].Date());
        if (!date) continue;
        points.push_back(
            {*date, static_cast<double>(saldo[i].balance) / kCentsPerEuro, cases[i].winningColpo > 0});
        caseOfPoint.push_back(i);
    }
    const auto hoverText = [this, caseOfPoint](std::size_t point) {
        const std::size_t index = caseOfPoint[point];
        const MethodCase& played = m_result.sequence.cases[index];
        QString outcome = QStringLiteral("negativo");
        if (played.open) outcome = QStringLiteral("in corso");
        if (played.winningColpo > 0)
            outcome = QStringLiteral("positivo al colpo %1").arg(played.winningColpo);
        return QStringLiteral("Ciclo %1, %2: %3 \u00b7 saldo %4")
            .arg(Count(static_cast<std::int64_t>(index) + 1),
                 Text(DrawDateText(m_owner.Draws()[played.LastDraw()].Date())), outcome,
                 Money(m_result.money.saldo[index].balance));
    };
    m_chart->Show(QStringLiteral("Saldo dopo ogni ciclo (\u20ac)"), std::move(points), hoverText);
}
