// The half of SystemsWindow that reads the conditions, counts what they leave as they are typed and
// shows what a conditioned system misses.
#include "ui/systems_window.h"

#include "dialogkit/controls.h"
#include "reports/conditioned_report.h"
#include "reports/system_report.h"
#include "text/italian_format.h"
#include "text/trimmed.h"
#include "ui/background_job.h"
#include "ui/message_label.h"
#include "ui/recomputation.h"

#include <QTimer>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Sets only the least height of the count label; a longer text still wraps and may grow past it.
constexpr int kCountLines = 2;

QString RulesTip() {
    QStringList lines{QStringLiteral("Condizioni separate da virgole (pari:1-3,somma:100-250,fissi:7.21):")};
    for (const std::string& line : ConditionRuleLines()) lines << dk::FromUtf8(line);
    return lines.join(u'\n');
}

}  // namespace

// `row` is both input and output: it comes in as the first free grid row and leaves as the next
// one. Entered at 5, the field takes row 5, its message 6, the use 7 and the count 8, and the
// caller goes on from 9.
void SystemsWindow::AddConditionFields(QGridLayout& fields, int& row) {
    m_conditions = new QLineEdit(this);
    m_conditions->setAccessibleName(QStringLiteral("Condizioni"));
    m_conditions->setPlaceholderText(QStringLiteral("pari:1-3,somma:100-250"));
    m_conditions->setToolTip(RulesTip());
    m_conditionsMessage = MakeMessageLabel(this, QStringLiteral("Messaggio delle condizioni"));
    auto* label = new QLabel(QStringLiteral("Condizioni"), this);
    label->setBuddy(m_conditions);
    fields.addWidget(label, row, 0);
    fields.addWidget(m_conditions, row++, 1);
    fields.addWidget(m_conditionsMessage, row++, 1);
    m_use = new QComboBox(this);
    m_use->setAccessibleName(QStringLiteral("Uso"));
    // Each item carries its enum value as data, which ChosenUse reads back, so the order of the
    // items is free. ConditionUse::None is not offered: it marks a system built without
    // conditions.
    for (const ConditionUse use : {ConditionUse::Filter, ConditionUse::Guarantee})
        m_use->addItem(dk::FromUtf8(ConditionUseName(use)), QVariant::fromValue(static_cast<int>(use)));
    auto* useLabel = new QLabel(QStringLiteral("Uso"), this);
    useLabel->setBuddy(m_use);
    fields.addWidget(useLabel, row, 0);
    fields.addWidget(m_use, row++, 1, Qt::AlignLeft);
    // The count keeps its lines whether it says something or not, as a message does.
    m_conditionsCount = new QLabel(this);
    m_conditionsCount->setAccessibleName(QStringLiteral("Conteggio delle condizioni"));
    m_conditionsCount->setWordWrap(true);
    m_conditionsCount->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_conditionsCount->setMinimumHeight(m_conditionsCount->fontMetrics().lineSpacing() * kCountLines);
    fields.addWidget(m_conditionsCount, row++, 1);
}

void SystemsWindow::AddMissedPage() {
    m_missedPage = new QWidget(this);
    m_missedSummary = new QLabel(m_missedPage);
    m_missedSummary->setAccessibleName(QStringLiteral("Riepilogo delle mancate"));
    m_missedSummary->setWordWrap(true);
    m_missed = new QPlainTextEdit(m_missedPage);
    m_missed->setAccessibleName(QStringLiteral("Combinazioni mancate"));
    m_missed->setReadOnly(true);
    auto* layout = new QVBoxLayout(m_missedPage);
    layout->addWidget(m_missedSummary);
    layout->addWidget(m_missed, 1);
    m_tabs->addTab(m_missedPage, QStringLiteral("Mancate"));
}

// Needs the widgets of AddConditionFields and the massa, k, sort and drawn fields to exist
// already, as it connects to them all.
void SystemsWindow::ConnectConditions() {
    m_countAfterTyping = new QTimer(this);
    m_countAfterTyping->setSingleShot(true);
    m_countAfterTyping->setInterval(Recomputation::kTypingPauseMs);
    connect(m_countAfterTyping, &QTimer::timeout, this, [this] { CountSoon(); });
    connect(m_conditions, &QLineEdit::textChanged, this, [this] {
        Show({});
        ConditionsChanged();
    });
    // A choice or a spin box counts at once, while typed text goes through the timer. Without
    // readable conditions there is nothing to count.
    const auto recount = [this] {
        if (m_conditioned) CountSoon();
    };
    connect(m_use, &QComboBox::currentIndexChanged, this, [this, recount] {
        Show({});
        recount();
    });
    connect(m_massa, &QLineEdit::textChanged, this, [this] {
        // Starting a running timer restarts it, so a count comes only after a full pause without a
        // key.
        if (m_conditioned) m_countAfterTyping->start();
    });
    connect(m_k, &QSpinBox::valueChanged, this, recount);
    connect(m_sort, &QComboBox::currentIndexChanged, this, recount);
    connect(m_drawn, &QSpinBox::valueChanged, this, recount);
}

ConditionsReading SystemsWindow::ReadConditionsField() {
    const std::string typed = m_conditions->text().toStdString();
    // `text` is a view into `typed`, which must therefore outlive the reading.
    const std::string_view text = Trimmed(typed);
    ConditionsReading reading = text.empty() ? ConditionsReading{} : ReadConditions(text);
    // Set on every call: a good or blank field has an empty error, which clears the old message.
    m_conditionsMessage->setText(dk::FromUtf8(reading.error));
    return reading;
}

ConditionUse SystemsWindow::ChosenUse() const {
    return static_cast<ConditionUse>(m_use->currentData().toInt());
}

// The message comes at every key; the count once typing pauses.
void SystemsWindow::ConditionsChanged() {
    const ConditionsReading reading = ReadConditionsField();
    // True only when the field holds at least one condition and all of it was read. A blank field
    // gives no error but no conditions either, so it counts as unconditioned.
    m_conditioned = reading.error.empty() && !reading.conditions.empty();
    // A timer started by earlier typing may still fire after this; StartCount then returns at its
    // first check.
    if (!m_conditioned) m_conditionsCount->clear();
    EnableButtons();
    if (m_conditioned) m_countAfterTyping->start();
}

// A count asked while another job runs waits for it to end.
void SystemsWindow::CountSoon() {
    // A recount asked by another control takes the place of the one still pending, so the same
    // fields are not counted twice.
    m_countAfterTyping->stop();
    // One flag rather than a queue: however many counts are asked during a job, a single one is
    // left waiting.
    m_countWaits = m_job->Running();
    if (!m_countWaits) StartCount();
}

void SystemsWindow::StartCount() {
    if (!m_conditioned) return;
    const SystemRequest request = ReadRequest();
    // Read afresh, since the fields may have changed between the asking and the start.
    ConditionsReading reading = ReadConditionsField();
    if (!reading.error.empty() || reading.conditions.empty()) return;
    const ConditionUse use = ChosenUse();
    m_doing = Doing::Counting;
    // The work gets its own copies of the request, conditions and use, so it never touches the
    // widgets from the job's thread. The labels are written only in the second function.
    m_job->Start(
        QStringLiteral("Conteggio delle condizioni"),
        [request, conditions = std::move(reading.conditions), use](const LongWork& work) {
            return CountConditioned(request, conditions, use, work);
        },
        [this, use](const ConditionedCount& counted) {
            // Reset before AfterJob, so that what follows no longer sees a count under way.
            m_doing = Doing::Nothing;
            m_conditionsCount->setText(dk::FromUtf8(ConditionedCountText(use, counted)));
            AfterJob();
        });
    EnableButtons();
}

// A count gives way to whatever the player asks for: the result it would bring comes with that.
bool SystemsWindow::FreeJob() {
    // Only a count is stopped. A system being built keeps the job, and the caller gets false and
    // must give up its request.
    if (m_doing == Doing::Counting) StopJob();
    return !m_job->Running();
}

// Works from m_system alone, not from the fields. An unconditioned system empties the list and the
// summary and disables the tab, but leaves the count label as it was.
void SystemsWindow::ShowConditioned() {
    const bool conditioned = m_system.use != ConditionUse::None;
    const ConditionedCoverage& coverage = m_system.coverage;
    QStringList missed;
    for (const std::vector<int>& numbers : coverage.missed) missed << dk::FromUtf8(ColumnText(numbers));
    m_missed->setPlainText(missed.join(u'\n'));
    // The list may hold fewer combinations than are uncovered. With 1000 combinations and 940
    // covered, 60 are missed: if 50 are listed the summary says "Le prime 50 delle 60", if all
    // are, "Le 60 combinazioni".
    const std::int64_t uncovered = coverage.combinations - coverage.covered;
    QString summary;
    if (conditioned && uncovered == 0) {
        summary = QStringLiteral("Nessuna combinazione mancata: il sistema garantisce tutte quelle chieste.");
    } else if (conditioned) {
        const QString none = QStringLiteral(" che nessuna colonna garantisce:");
        summary =
            uncovered > missed.size()
                ? QStringLiteral("Le prime %1 delle %2 combinazioni")
                      .arg(dk::FromUtf8(GroupedCount(missed.size())), dk::FromUtf8(GroupedCount(uncovered)))
                : dk::FromUtf8(uncovered == 1 ? std::string("L'unica combinazione")
                                              : "Le " + GroupedCount(uncovered) + " combinazioni");
        summary += none;
    }
    m_missedSummary->setText(summary);
    m_tabs->setTabEnabled(m_tabs->indexOf(m_missedPage), !missed.isEmpty());
    if (!conditioned) return;
    const SystemRequest& request = m_system.request;
    const bool filter = m_system.use == ConditionUse::Filter;
    // Pairs what is kept with what it is taken from. A filter gives its columns out of
    // integralCount; a guarantee gives its combinations out of all those of the massa, so 10
    // numbers with 5 drawn make 252.
    const ConditionedCount counted{
        filter ? static_cast<std::int64_t>(m_system.columns.size()) : coverage.combinations,
        filter ? m_system.integralCount
               : Combinations(static_cast<int>(request.massa.size()), request.guarantee.drawn),
        {},
        false};
    m_conditionsCount->setText(dk::FromUtf8(ConditionedCountText(m_system.use, counted)));
}

void SystemsWindow::EnableConditions(bool building) {
    m_conditions->setEnabled(!building);
    // The use means nothing without readable conditions, so it also waits for m_conditioned.
    m_use->setEnabled(m_conditioned && !building);
}

QString SystemsWindow::ConditionsCountText() const { return m_conditionsCount->text(); }
QString SystemsWindow::MissedText() const { return m_missed->toPlainText(); }
