#include "ui/method_window.h"

#include "archive/wheel.h"
#include "dialogkit/controls.h"
#include "methods/method_table.h"
#include "ui/background_job.h"
#include "ui/close_button.h"
#include "ui/compact_table.h"
#include "ui/message_label.h"
#include "ui/quorvela_dlg.h"
#include "ui/recomputation.h"
#include "ui/reloaded_archive.h"
#include "ui/saldo_chart_view.h"
#include "ui/scrolling_column.h"
#include "ui/stake_form.h"
#include "ui/wheel_names.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 1260;
constexpr int kHeight = 680;
constexpr int kEditPadding = 12;
constexpr int kPerColpoWidth = 190;

const QString kBetNumbers = QStringLiteral("Numeri della giocata");
const QString kLastDraw = QStringLiteral("Fino al concorso");

const QString kNote = QStringLiteral(
    "Fermarsi alla prima vincita non cambia la resa attesa: ogni colpo, vinto o perso, rende in media "
    "la stessa quota della posta. Un metodo batte il puro caso solo se le sue cifre restano fuori da "
    "ci\u00f2 che il puro caso consente su molti cicli: una percentuale di positivi che rientra "
    "nell'intervallo al 95 % non dice nulla a suo favore, e il passato non garantisce il futuro.");

}  // namespace

MethodWindow::MethodWindow(CQuorvelaDlg& owner) : QWidget(&owner, Qt::Window), m_owner(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title());
    setAccessibleName(Title());
    resize(kWidth, kHeight);

    auto* settings = new QGroupBox(QStringLiteral("Metodo"), this);
    auto* settingsColumns = new QHBoxLayout(settings);
    m_settingsForm = new QFormLayout;
    // A row is as tall as its message's lines: its caption stands level with its field.
    m_settingsForm->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_method = new QComboBox(this);
    m_method->setAccessibleName(QStringLiteral("Metodo"));
    for (const MethodInfo& method : kMethods) {
        m_method->addItem(dk::FromUtf8(method.caption), static_cast<int>(method.kind));
    }
    AddChooser(*m_settingsForm, QStringLiteral("&Metodo"), m_method);
    m_wheel = new QComboBox(this);
    m_wheel->setAccessibleName(QStringLiteral("Ruota"));
    for (int wheel = 0; wheel < kWheelCount; ++wheel) m_wheel->addItem(WheelName(wheel));
    AddChooser(*m_settingsForm, QStringLiteral("&Ruota"), m_wheel);
    m_pickCount = AddField(*m_settingsForm, QStringLiteral("&Numeri"), QStringLiteral("2"));
    m_fixedNumbers = new QLabel(this);
    m_fixedNumbers->setAccessibleName(kBetNumbers);
    m_fixedNumbers->setWordWrap(true);
    // A caption as short as the others', so the row neither widens the window nor wraps; its full
    // name is the one a screen reader says and the report writes.
    m_settingsForm->addRow(QStringLiteral("Giocata"), m_fixedNumbers);
    m_colpi = AddField(*m_settingsForm, QStringLiteral("C&olpi"), QStringLiteral("18"));
    m_window =
        AddField(*m_settingsForm, QStringLiteral("&Finestra"), QString::number(MethodSettings{}.window));
    m_seed = AddField(*m_settingsForm, QStringLiteral("&Seme"), QString::number(MethodSettings{}.seed));
    AddLastDrawRow(*m_settingsForm);
    m_stakeForm = new StakeForm(this);
    m_stakeForm->Field(2)->setText(QStringLiteral("1"));
    // Two columns of about as many rows: the settings, and the stakes with their messages.
    settingsColumns->addLayout(m_settingsForm, 1);
    settingsColumns->addWidget(m_stakeForm, 1, Qt::AlignTop);
    // The settings keep their height whatever the results below them show.
    settings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_general = MakeMessageLabel(this, QStringLiteral("Messaggio"));
    m_title = new QLabel(this);
    m_title->setAccessibleName(QStringLiteral("Estrazioni"));
    m_title->setWordWrap(true);

    // The figures and the chart take turns in one place, so the window fits a laptop's screen.
    m_tabs = new QTabWidget(this);
    m_tabs->setAccessibleName(QStringLiteral("Risultati"));
    m_results = new QWidget(m_tabs);
    auto* columns = new QHBoxLayout(m_results);
    auto* cycles = new QGroupBox(QStringLiteral("I cicli"), m_results);
    auto* cyclesForm = new QFormLayout(cycles);
    auto* money = new QGroupBox(QStringLiteral("Il denaro"), m_results);
    auto* moneyForm = new QFormLayout(money);
    for (std::size_t row = 0; row < m_record.size(); ++row) {
        const bool isMoney = row >= kRecordSpent && row <= kRecordReturn;
        m_record[row] = AddFigure(isMoney ? *moneyForm : *cyclesForm, dk::FromUtf8(kRecordCaptions[row]));
    }
    m_perColpo = new QTableWidget(0, 2, m_results);
    m_perColpo->setAccessibleName(QStringLiteral("Vinti per colpo"));
    m_perColpo->setHorizontalHeaderLabels({QStringLiteral("Colpo"), QStringLiteral("Cicli vinti")});
    ShowCompactRows(*m_perColpo);
    m_perColpo->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_perColpo->setMinimumWidth(kPerColpoWidth);
    auto* chance = new QGroupBox(QStringLiteral("Il puro caso, calcolato esattamente"), m_results);
    auto* chanceColumn = new QVBoxLayout(chance);
    auto* chanceForm = new QFormLayout;
    for (std::size_t row = 0; row < m_chance.size(); ++row) {
        m_chance[row] = AddFigure(*chanceForm, dk::FromUtf8(kChanceCaptions[row]));
    }
    m_note = new QLabel(kNote, chance);
    m_note->setAccessibleName(QStringLiteral("Nota"));
    m_note->setWordWrap(true);
    chanceColumn->addLayout(chanceForm);
    chanceColumn->addWidget(m_note);
    chanceColumn->addStretch();
    // The cycles and the money side by side: stacked, they alone would make the window taller than
    // a laptop's screen once every sort of the slip has its stake row.
    columns->addWidget(cycles, 3, Qt::AlignTop);
    columns->addWidget(money, 3, Qt::AlignTop);
    columns->addWidget(m_perColpo, 1);
    columns->addWidget(chance, 5);
    m_tabs->addTab(m_results, QStringLiteral("&Cifre"));
    m_chart = new SaldoChartView(m_tabs);
    m_chart->setAccessibleName(QStringLiteral("Grafico"));
    m_tabs->addTab(m_chart, QStringLiteral("&Grafico del saldo"));

    auto* layout = new QVBoxLayout(this);
    // Where the screen is short, the settings scroll rather than push the results off it.
    layout->addWidget(new ScrollingColumn(this, settings));
    layout->addWidget(m_general);
    layout->addWidget(m_title);
    layout->addWidget(m_tabs, 1);
    // Without results, what is left stands at the top as it did beside them.
    layout->addStretch();
    auto* closeRow = new QHBoxLayout;
    m_saveReport = new QPushButton(QStringLiteral("Salva ra&pporto..."), this);
    m_saveReport->setAccessibleName(QStringLiteral("Salva rapporto"));
    closeRow->addWidget(m_saveReport);
    m_job = new BackgroundJob(this);
    m_recompute = new Recomputation(*m_job, [this] { StartRecompute(); });
    closeRow->addWidget(m_job, 1);
    closeRow->addWidget(MakeCloseButton(*this));
    layout->addLayout(closeRow);

    connect(m_method, &QComboBox::currentIndexChanged, m_recompute, &Recomputation::Soon);
    connect(m_wheel, &QComboBox::currentIndexChanged, m_recompute, &Recomputation::Soon);
    for (Field* field : TypedFields())
        connect(field->edit, &QLineEdit::textChanged, m_recompute, &Recomputation::AfterTyping);
    connect(m_stakeForm, &StakeForm::Changed, m_recompute, &Recomputation::AfterTyping);
    connect(m_saveReport, &QPushButton::clicked, this, [this] { OnSaveReport(); });
    // The report is of the figures shown and of the settings read for them: while a job runs, and
    // after one stopped, the fields may say otherwise.
    connect(m_job, &BackgroundJob::RunningChanged, this, [this](bool running) {
        if (running) m_saveReport->setEnabled(false);
    });
    connect(m_job, &BackgroundJob::Cancelled, this, [this] {
        m_saveReport->setEnabled(false);
        if (m_inputProblem != CountingText()) return;
        m_inputProblem = NotCountedText();
        m_general->setText(m_inputProblem);
    });
    connect(&m_owner, &CQuorvelaDlg::ShownDrawOrBetChanged, this, [this] { FollowMainWindow(); });
    // The cycles shown end at draws of the archive read before: unless it still holds them as they
    // were, neither the figures nor the chart's hover outlive it.
    connect(&m_owner, &CQuorvelaDlg::ArchiveReloaded, this, [this] {
        m_recompute->Anew();
        if (m_resultDraws != nullptr && ExtendsArchive(m_owner.Draws(), *m_resultDraws)) return;
        m_resultDraws.reset();
        m_result = MethodResult{};
        m_chart->Show(QString(), {}, {});
        if (m_job->Running()) {
            m_inputProblem = CountingText();
            m_general->setText(m_inputProblem);
        }
        ShowOutcome();
    });
    m_recompute->Soon();
}

MethodWindow::~MethodWindow() = default;

// The caption with & before its key; the field and its message are named without it.
MethodWindow::Field MethodWindow::AddField(QFormLayout& form, const QString& label, const QString& text) {
    const QString caption = QString(label).remove(QLatin1Char('&'));
    Field field{NumberEdit(text), MakeMessageLabel(this, caption + QStringLiteral(": messaggio"))};
    field.edit->setAccessibleName(caption);
    auto* row = new QHBoxLayout;
    row->addWidget(field.edit);
    row->addWidget(field.message, 1);
    auto* buddy = new QLabel(label, this);
    buddy->setBuddy(field.edit);
    form.addRow(buddy, row);
    return field;
}

// "Fino al concorso N del YYYY": two fields and one message; both empty, the last draw.
void MethodWindow::AddLastDrawRow(QFormLayout& form) {
    QLabel* message = MakeMessageLabel(this, kLastDraw + QStringLiteral(": messaggio"));
    m_lastDrawNumber = {NumberEdit(QString()), message};
    m_lastDrawNumber.edit->setAccessibleName(kLastDraw);
    m_lastDrawYear = {NumberEdit(QString()), message};
    m_lastDrawYear.edit->setAccessibleName(kLastDraw + QStringLiteral(": anno"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_lastDrawNumber.edit);
    row->addWidget(new QLabel(QStringLiteral("del"), this));
    row->addWidget(m_lastDrawYear.edit);
    row->addWidget(message, 1);
    auto* label = new QLabel(QStringLiteral("Fino a&l concorso"), this);
    label->setBuddy(m_lastDrawNumber.edit);
    form.addRow(label, row);
}

// A field for a short whole number, as wide as ten digits.
QLineEdit* MethodWindow::NumberEdit(const QString& text) {
    auto* edit = new QLineEdit(text, this);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + kEditPadding);
    return edit;
}

std::array<MethodWindow::Field*, 6> MethodWindow::TypedFields() {
    return {&m_pickCount, &m_colpi, &m_window, &m_seed, &m_lastDrawNumber, &m_lastDrawYear};
}

void MethodWindow::AddChooser(QFormLayout& form, const QString& caption, QWidget* chooser) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(chooser);
    form.addRow(label, chooser);
}

QLabel* MethodWindow::AddFigure(QFormLayout& form, const QString& caption) {
    auto* value = new QLabel(this);
    value->setAccessibleName(caption);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setWordWrap(true);
    form.addRow(caption, value);
    return value;
}

void MethodWindow::ChooseMethod(MethodKind kind) {
    m_method->setCurrentIndex(m_method->findData(static_cast<int>(kind)));
}

void MethodWindow::ChooseWheel(Wheel wheel) { m_wheel->setCurrentIndex(WheelPosition(wheel)); }

bool MethodWindow::SetField(const QString& name, const QString& text) {
    for (Field* field : TypedFields()) {
        if (field->edit->accessibleName().compare(name, Qt::CaseInsensitive) == 0) {
            field->edit->setText(text);
            return true;
        }
    }
    QLineEdit* stake = m_stakeForm->FieldNamed(name);
    if (stake != nullptr) stake->setText(text);
    return stake != nullptr;
}

QString MethodWindow::ErrorText() const {
    if (!m_inputProblem.isEmpty()) return m_inputProblem;
    return m_result.ok() ? QString() : QString::fromStdString(m_result.FirstMessage());
}

void MethodWindow::FollowMainWindow() { m_recompute->Soon(); }

bool MethodWindow::WaitUntilIdle() { return m_recompute->WaitUntilIdle(); }
