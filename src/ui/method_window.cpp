#include "ui/method_window.h"

#include "archive/wheel.h"
#include "methods/method_table.h"
#include "ui/close_button.h"
#include "ui/quorvela_dlg.h"
#include "ui/saldo_chart_view.h"
#include "ui/stake_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 900;
constexpr int kRowPadding = 6;
constexpr int kChartHeight = 220;
constexpr int kPerColpoWidth = 190;

// Captions are UTF-16 literals, so that every compiler keeps their accented letters whatever its
// narrow character set.

constexpr std::array<const char16_t*, MethodWindow::kRecordRows> kRecordCaptions = {
    u"Cicli",
    u"Positivi",
    u"Negativi",
    u"Serie negativa pi\u00f9 lunga",
    u"Serie negativa attuale",
    u"Spesa",
    u"Vincite lorde",
    u"Ritenuta",
    u"Vincite nette",
    u"Saldo",
    u"Resa",
    u"Colpi senza numeri sulla ruota"};

constexpr std::array<const char16_t*, MethodWindow::kChanceRows> kChanceCaptions = {
    u"Un colpo vince (p)", u"Un ciclo \u00e8 positivo", u"Resa attesa",
    u"Positivi che d\u00e0 il puro caso (95 %)"};

const QString kNote = QStringLiteral(
    "Fermarsi alla prima vincita non cambia la resa attesa: ogni colpo, vinto o perso, rende in media "
    "la stessa quota della posta. Un metodo batte il puro caso solo se le sue cifre restano fuori da "
    "ci\u00f2 che il puro caso consente su molti cicli: una percentuale di positivi che rientra "
    "nell'intervallo al 95 % non dice nulla a suo favore, e il passato non garantisce il futuro.");

QString WheelName(Wheel wheel) {
    const std::string_view caption = kWheelCaptions[static_cast<std::size_t>(wheel)];
    const QString upper = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    return upper.left(1) + upper.mid(1).toLower();
}

}  // namespace

MethodWindow::MethodWindow(CQuorvelaDlg& owner) : QWidget(&owner, Qt::Window), m_owner(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title());
    setAccessibleName(Title());
    resize(kWidth, kHeight);

    auto* settings = new QGroupBox(QStringLiteral("Metodo"), this);
    auto* settingsColumns = new QHBoxLayout(settings);
    auto* left = new QFormLayout;
    m_method = new QComboBox(this);
    m_method->setAccessibleName(QStringLiteral("Metodo"));
    for (const MethodInfo& method : kMethods) {
        m_method->addItem(
            QString::fromUtf8(method.caption.data(), static_cast<qsizetype>(method.caption.size())),
            static_cast<int>(method.kind));
    }
    AddChooser(*left, QStringLiteral("&Metodo"), m_method);
    m_wheel = new QComboBox(this);
    m_wheel->setAccessibleName(QStringLiteral("Ruota"));
    for (int wheel = 0; wheel < kWheelCount; ++wheel) m_wheel->addItem(WheelName(static_cast<Wheel>(wheel)));
    AddChooser(*left, QStringLiteral("&Ruota"), m_wheel);
    m_pickCount = AddField(*left, QStringLiteral("Numeri"), QStringLiteral("2"));
    m_colpi = AddField(*left, QStringLiteral("Colpi"), QStringLiteral("18"));
    m_window = AddField(*left, QStringLiteral("Finestra"), QString::number(MethodSettings{}.window));
    m_seed = AddField(*left, QStringLiteral("Seme"), QString::number(MethodSettings{}.seed));
    m_stakeForm = new StakeForm(this);
    m_stakeForm->Field(2)->setText(QStringLiteral("1"));
    settingsColumns->addLayout(left, 1);
    settingsColumns->addWidget(m_stakeForm, 1, Qt::AlignTop);

    m_general = new QLabel(this);
    m_general->setAccessibleName(QStringLiteral("Messaggio"));
    m_general->setStyleSheet(QStringLiteral("color: #b00000"));
    m_general->setWordWrap(true);
    m_title = new QLabel(this);
    m_title->setAccessibleName(QStringLiteral("Estrazioni"));
    m_title->setWordWrap(true);

    m_results = new QWidget(this);
    auto* columns = new QHBoxLayout(m_results);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* record = new QGroupBox(QStringLiteral("Il metodo"), m_results);
    auto* recordForm = new QFormLayout(record);
    for (std::size_t row = 0; row < m_record.size(); ++row) {
        m_record[row] = AddFigure(*recordForm, QString::fromUtf16(kRecordCaptions[row]));
    }
    m_perColpo = new QTableWidget(0, 2, m_results);
    m_perColpo->setAccessibleName(QStringLiteral("Vinti per colpo"));
    m_perColpo->setHorizontalHeaderLabels({QStringLiteral("Colpo"), QStringLiteral("Cicli vinti")});
    m_perColpo->verticalHeader()->hide();
    m_perColpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_perColpo->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_perColpo->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_perColpo->verticalHeader()->setDefaultSectionSize(m_perColpo->fontMetrics().height() + kRowPadding);
    m_perColpo->setMinimumWidth(kPerColpoWidth);
    auto* chance = new QGroupBox(QStringLiteral("Il puro caso, calcolato esattamente"), m_results);
    auto* chanceColumn = new QVBoxLayout(chance);
    auto* chanceForm = new QFormLayout;
    for (std::size_t row = 0; row < m_chance.size(); ++row) {
        m_chance[row] = AddFigure(*chanceForm, QString::fromUtf16(kChanceCaptions[row]));
    }
    m_note = new QLabel(kNote, chance);
    m_note->setAccessibleName(QStringLiteral("Nota"));
    m_note->setWordWrap(true);
    chanceColumn->addLayout(chanceForm);
    chanceColumn->addWidget(m_note);
    chanceColumn->addStretch();
    columns->addWidget(record, 3);
    columns->addWidget(m_perColpo, 2);
    columns->addWidget(chance, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(m_general);
    layout->addWidget(m_title);
    layout->addWidget(m_results);
    m_chart = new SaldoChartView(this);
    m_chart->setAccessibleName(QStringLiteral("Grafico"));
    m_chart->setMinimumHeight(kChartHeight);
    layout->addWidget(m_chart, 1);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(MakeCloseButton(*this));
    layout->addLayout(closeRow);

    connect(m_method, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
    connect(m_wheel, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
    for (Field* field : {&m_pickCount, &m_colpi, &m_window, &m_seed}) {
        connect(field->edit, &QLineEdit::textChanged, this, [this] { Recompute(); });
    }
    connect(m_stakeForm, &StakeForm::Changed, this, [this] { Recompute(); });
    connect(&m_owner, &CQuorvelaDlg::ShownDrawOrBetChanged, this, [this] { FollowMainWindow(); });
    Recompute();
}

MethodWindow::~MethodWindow() = default;

MethodWindow::Field MethodWindow::AddField(QFormLayout& form, const QString& caption, const QString& text) {
    Field field{new QLineEdit(text, this), new QLabel(this)};
    field.edit->setAccessibleName(caption);
    field.message->setAccessibleName(caption + QStringLiteral(": messaggio"));
    field.message->setStyleSheet(QStringLiteral("color: #b00000"));
    auto* row = new QHBoxLayout;
    row->addWidget(field.edit);
    row->addWidget(field.message, 1);
    auto* label = new QLabel(QLatin1Char('&') + caption, this);
    label->setBuddy(field.edit);
    form.addRow(label, row);
    return field;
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
    for (Field* field : {&m_pickCount, &m_colpi, &m_window, &m_seed}) {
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

void MethodWindow::FollowMainWindow() { Recompute(); }
