// The half of MethodWindow that reads its fields and shows what RunMethod computed.
#include "ui/method_window.h"

#include "bets/bet_numbers.h"
#include "browse/draw_by_number.h"
#include "browse/draw_cursor.h"
#include "methods/method_table.h"
#include "reports/draw_name.h"
#include "text/italian_format.h"
#include "text/typed_count.h"
#include "ui/background_job.h"
#include "ui/quorvela_dlg.h"
#include "ui/saldo_chart_view.h"
#include "ui/stake_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>

#include <limits>

namespace {

// This is 4294967295. ReadFields passes it to ReadTypedCount and kBadSeed prints it, so the check
// and the message stay in step.
constexpr std::uint64_t kMostSeed = std::numeric_limits<std::uint32_t>::max();
const QString kBadSeed = QStringLiteral("Il seme \u00e8 un numero intero da 0 a %1.")
                             .arg(QString::fromStdString(GroupedCount(static_cast<std::int64_t>(kMostSeed))));

const QString kNoSuchDraw = QStringLiteral("Nell'archivio non c'\u00e8 il concorso %1 del %2.");
const QString kLastBeforeShown = QStringLiteral("L'ultimo concorso deve venire dopo quello mostrato.");

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Money(Cents cents) { return Text(ItalianMoney(cents)) + QStringLiteral(" \u20ac"); }
QString Count(std::int64_t value) { return Text(GroupedCount(value)); }

// A count field: its number, or 0 (which the checks refuse) with the message beside it.
int CountIn(const QLineEdit& edit, QLabel& message) {
    const TypedCount count = ReadTypedCount(edit.text().toStdString());
    // The label is written only on a fault and is not cleared here, so ClearMessages must have run
    // first: ReadFields takes text left beside a field as a failure.
    if (!count.ok()) message.setText(Text(count.message));
    return static_cast<int>(count.value);
}

// What Numeri fissi plays: the bet's numbers, or where to choose them.
QString BetNumbersText(const std::vector<std::int32_t>& numbers) {
    if (numbers.empty()) return QStringLiteral("nessuno: si scelgono nella finestra principale");
    QStringList texts;
    for (const std::int32_t n : numbers) texts << QString::number(n);
    return texts.join(QLatin1Char(' '));
}

}  // namespace

// Copies the widgets into m_settings, m_lastDraw and m_stakesRead, and returns false if something
// did not read. The kind comes first because it decides which fields are open; an optional field
// is then read only if it was left enabled.
bool MethodWindow::ReadFields() {
    bool ok = true;
    // The method comes from the item's data, so its list may be in any order. The wheel comes from
    // the row itself, so that list must follow the order of Wheel.
    m_settings.kind = static_cast<MethodKind>(m_method->currentData().toInt());
    m_settings.wheel = static_cast<Wheel>(m_wheel->currentIndex());
    m_settings.fixedNumbers.clear();
    for (const int n : ReadBetNumbers(m_owner.NumbersText().toStdString()).numbers) {
        m_settings.fixedNumbers.push_back(n);
    }
    // A field the method does not use is closed and not read: its leftover text counts for nothing.
    const MethodInfo& method = MethodOf(m_settings.kind);
    // Needs the kind and fixedNumbers already set, since a closed field shows NumbersPlayed(), and
    // must come before the isEnabled() test that decides whether pickCount is read.
    ShowPickCount(method);
    m_window.edit->setEnabled(method.Uses(MethodInput::Window));
    m_seed.edit->setEnabled(method.Uses(MethodInput::Seed));
    // The row stays when another method is chosen, greyed, so the fields below it never move.
    m_fixedNumbers->setEnabled(method.Uses(MethodInput::Bet));
    if (QWidget* caption = m_settingsForm->labelForField(m_fixedNumbers))
        caption->setEnabled(m_fixedNumbers->isEnabled());
    m_fixedNumbers->setText(BetNumbersText(m_settings.fixedNumbers));
    m_lastDraw = ReadLastDraw();

    if (m_pickCount.edit->isEnabled())
        m_settings.pickCount = CountIn(*m_pickCount.edit, *m_pickCount.message);
    m_settings.colpi = CountIn(*m_colpi.edit, *m_colpi.message);
    // A closed window or seed field leaves its setting at the last value read, which is why
    // ReportSettings asks Uses() before it writes one.
    if (m_window.edit->isEnabled()) m_settings.window = CountIn(*m_window.edit, *m_window.message);
    if (m_seed.edit->isEnabled()) {
        const TypedCount seed = ReadTypedCount(m_seed.edit->text().toStdString(), kMostSeed);
        if (!seed.ok()) {
            // NotACount gets the message with the range of seeds; another fault keeps the reader's
            // own. The seed read before stays in m_settings.
            m_seed.message->setText(seed.fault == CountFault::NotACount ? kBadSeed : Text(seed.message));
            ok = false;
        } else {
            m_settings.seed = seed.value;
        }
    }
    // A sort that needs more numbers than a case plays has its field closed, and stakes nothing.
    m_stakesRead = ReadStakeFields(m_stakeForm->Texts(),
                                   static_cast<std::size_t>(std::max(m_settings.NumbersPlayed(), 0)));
    // Copied even when a stake did not read: the false result keeps StartRecompute from running
    // with them.
    m_settings.stakes = m_stakesRead.stakes;
    ok = ok && m_stakesRead.read;
    // CountIn and ReadLastDraw do not return a verdict, only a text beside the field, so a message
    // that is not empty is the sign of failure.
    for (const Field* field : TypedFields()) {
        if (!field->message->text().isEmpty()) ok = false;
    }
    return ok;
}

// "Numeri" is the count each case plays: the player's for a method that picks, the bet's for Numeri
// fissi, shown in the closed field; the player's count comes back when a picking method opens it.
void MethodWindow::ShowPickCount(const MethodInfo& method) {
    QLineEdit& edit = *m_pickCount.edit;
    const bool picks = method.Uses(MethodInput::PickCount);
    // Without the blocker setText would emit textChanged, as if the player had typed the number.
    const QSignalBlocker quiet(edit);
    // The enabled state still tells which sort of method was chosen before, so setEnabled must
    // stay last. With 5 typed, going to a bet of 3 numbers keeps "5" in m_typedPickCount and shows
    // 3; coming back puts 5 in the field again. While it stays closed, the typed text is not
    // overwritten and the number shown follows the bet.
    if (picks && !edit.isEnabled()) edit.setText(m_typedPickCount);
    if (!picks && edit.isEnabled()) m_typedPickCount = edit.text();
    if (!picks) edit.setText(QString::number(m_settings.NumbersPlayed()));
    edit.setEnabled(picks);
}

// Returns the position of the last draw to play, counted from 1, or 0 with a message when the
// fields name none. Only when both fields are blank does it take the newest draw.
int MethodWindow::ReadLastDraw() {
    const DrawArchive& draws = m_owner.Draws();
    const int drawCount = m_owner.DrawCount();
    std::int32_t cachedYear = 0;
    std::int32_t cachedFirst = 0;
    // The newest draw's number and year become the placeholders, so blank fields show what they
    // stand for. This also runs with a drawCount of 0, because StartRecompute looks for an empty
    // archive only after ReadFields.
    const ShownDraw last = DescribeDraw(draws, drawCount, drawCount, cachedYear, cachedFirst);
    m_lastDrawNumber.edit->setPlaceholderText(QString::number(last.drawOfYear));
    m_lastDrawYear.edit->setPlaceholderText(QString::number(last.year));
    const QString number = m_lastDrawNumber.edit->text().trimmed();
    const QString year = m_lastDrawYear.edit->text().trimmed();
    if (number.isEmpty() && year.isEmpty()) return drawCount;
    const TypedCount numberRead = ReadTypedCount(number.toStdString());
    const TypedCount yearRead = ReadTypedCount(year.toStdString());
    if (!numberRead.ok() || !yearRead.ok()) {
        // Number and year share one label, and the number's fault is told first.
        m_lastDrawNumber.message->setText(Text(!numberRead.ok() ? numberRead.message : yearRead.message));
        return 0;
    }
    const auto drawOfYear = static_cast<int>(numberRead.value);
    const auto yearOfDraw = static_cast<int>(yearRead.value);
    const int index = DrawByNumber(draws, drawCount, yearOfDraw, drawOfYear);
    // With 100 draws and draw 90 shown, 90 or earlier is refused and 91 to 100 pass. The newest
    // draw is exempt: with draw 100 shown, naming 100 gives the same result as blank fields and no
    // message here. A refused position is still returned, and its message is what stops the run.
    if (index == 0) {
        m_lastDrawNumber.message->setText(kNoSuchDraw.arg(drawOfYear).arg(yearOfDraw));
    } else if (index <= m_owner.CurrentDraw() && index < drawCount) {
        m_lastDrawNumber.message->setText(kLastBeforeShown);
    }
    return index;
}

// Must run before ReadFields, which counts leftover text as a fault, and before ShowProblems,
// which writes only in empty labels.
void MethodWindow::ClearMessages() {
    for (Field* field : TypedFields()) field->message->clear();
    m_general->clear();
}

// Null means that the problem has no typed field of its own; ShowProblems then uses m_general,
// having already dealt with Stake and Cost.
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

// Ends in one of three ways: a job is started, a field did not read, or the archive is empty. The
// last two drop the old result at once; a started job leaves it in place until the new one
// arrives.
void MethodWindow::StartRecompute() {
    ClearMessages();
    m_inputProblem.clear();
    const bool read = ReadFields();
    if (read && m_owner.DrawCount() >= 1) {
        // The job reads its own copy: the main window may read storico.txt again while it runs.
        auto draws = std::make_shared<const DrawArchive>(m_owner.Draws());
        // The shown draw, the last draw and the settings are captured by value, so edits made
        // during the run do not reach it.
        m_job->Start(
            QStringLiteral("Metodo"),
            [draws, shown = m_owner.CurrentDraw(), last = m_lastDraw, settings = m_settings](
                const LongWork& work) { return RunMethod(*draws, shown, last, settings, work); },
            [this, draws](MethodResult result) {
                m_resultDraws = draws;
                m_inputProblem.clear();
                m_result = std::move(result);
                // Must precede ShowOutcome: it adds the stake and cost problems to m_stakesRead,
                // which ShowOutcome then hands to the stake form.
                ShowProblems();
                ShowOutcome();
            });
        return;
    }
    m_result = MethodResult{};
    m_resultDraws.reset();
    if (!read) {
        for (const Field* field : TypedFields()) {
            // Keeps the first message in the order of TypedFields(); the stakes are asked only if
            // those fields are all silent.
            if (m_inputProblem.isEmpty()) m_inputProblem = field->message->text();
        }
        if (m_inputProblem.isEmpty()) m_inputProblem = Text(m_stakesRead.FirstMessage());
    } else {
        m_inputProblem = QStringLiteral("Nessuna estrazione in archivio.");
        m_general->setText(m_inputProblem);
    }
    ShowOutcome();
}

// Shows either the figures or m_general, never both. The stake form is refreshed before the early
// return, so its messages appear in both cases.
void MethodWindow::ShowOutcome() {
    m_stakeForm->Show(m_stakesRead);
    const bool shown = m_inputProblem.isEmpty() && m_result.ok();
    m_general->setVisible(!shown);
    m_title->setVisible(shown);
    m_tabs->setVisible(shown);
    m_saveReport->setEnabled(shown);
    // ShowRecord calls cases.back(), which is undefined on an empty vector, so a result that is
    // ok() must hold at least one case.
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
        // The first problem keeps the label; later ones for the same field are dropped.
        if (label->text().isEmpty()) label->setText(Text(problem.message));
    }
}

void MethodWindow::ShowRecord() {
    const CaseRecord& record = m_result.record;
    const CaseSequence& sequence = m_result.sequence;
    const std::int32_t lastPlayed = sequence.cases.back().LastDraw();
    const QString first = DrawText(sequence.firstPlayed);
    QString title = QStringLiteral("%1 su %2, dal %3 al %4: %5.")
                        .arg(m_method->currentText(), m_wheel->currentText(), first, DrawText(lastPlayed),
                             Text(CountOf(static_cast<std::int64_t>(sequence.draws.size()), "colpo giocato",
                                          "colpi giocati")));
    // The wheel had no numbers in the first draws after the shown one: say where the method started.
    if (sequence.firstPlayed > sequence.firstAsked) {
        // If draw 101 was asked for and the first one played is 121, the title gains this
        // sentence; when the two are equal it does not.
        title += QStringLiteral(" Prima del %1 non ci sono numeri su %2: il metodo parte da l\u00ec.")
                     .arg(first, m_wheel->currentText());
    }
    m_title->setText(title);
    const MethodRecordTexts texts = RecordTexts(m_result, Grouping::Thousands);
    // Texts and labels are paired by position, so m_record needs a label for each text, in the
    // order of RecordTexts.
    for (std::size_t row = 0; row < texts.size(); ++row) m_record[row]->setText(Text(texts[row]));

    m_perColpo->setRowCount(static_cast<int>(record.perColpo.size()));
    for (int colpo = 0; colpo < m_perColpo->rowCount(); ++colpo) {
        // Entry 0 is colpo 1. The table owns its items and deletes the one it replaces.
        m_perColpo->setItem(colpo, 0, new QTableWidgetItem(QString::number(colpo + 1)));
        m_perColpo->setItem(colpo, 1,
                            new QTableWidgetItem(Count(record.perColpo[static_cast<std::size_t>(colpo)])));
    }
}

void MethodWindow::ShowChance() {
    const MethodChanceTexts texts = ChanceTexts(m_result, Grouping::Thousands);
    for (std::size_t row = 0; row < texts.size(); ++row) m_chance[row]->setText(Text(texts[row]));
}

// One point a ciclo, at its last draw; a draw whose date does not read stays out of the chart.
void MethodWindow::ShowSaldo() {
    const std::vector<CaseSaldo>& saldo = m_result.money.saldo;
    const std::vector<MethodCase>& cases = m_result.sequence.cases;
    std::vector<SaldoStep> steps;
    steps.reserve(saldo.size());
    // Balance i belongs to case i; the shorter list sets the end.
    for (std::size_t i = 0; i < saldo.size() && i < cases.size(); ++i)
        steps.push_back({saldo[i].draw, saldo[i].balance, cases[i].winningColpo > 0});
    // Points and cicli can differ in number. If the third of five steps has no readable date, the
    // points 0 to 3 map to the steps 0, 1, 3 and 4, so hovering over point 2 must say "Ciclo 4".
    SaldoPoints chart = SaldoPointsOf(m_owner.Draws(), steps);
    // Reads m_result when called, so its indices hold only for the result that the chart was built
    // from.
    const auto hoverText = [this, caseOfPoint = std::move(chart.steps)](std::size_t point) {
        const std::size_t index = caseOfPoint[point];
        const MethodCase& played = m_result.sequence.cases[index];
        return QStringLiteral("Ciclo %1, %2: %3 \u00b7 saldo %4")
            .arg(Count(static_cast<std::int64_t>(index) + 1),
                 Text(DrawDateText(m_owner.Draws()[played.LastDraw()].Date())), Text(CycleOutcome(played)),
                 Money(m_result.money.saldo[index].balance));
    };
    m_chart->Show(QStringLiteral("Saldo dopo ogni ciclo (\u20ac)"), std::move(chart.points), hoverText);
}

QString MethodWindow::DrawText(int index) const {
    return Text(DrawName(m_owner.Draws(), m_owner.DrawCount(), index));
}
