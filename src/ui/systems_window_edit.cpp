// The edits of "Sistemi": a number of the massa replaced, a column taken out or typed in, the columns
// loaded from a file. Each is made and proven again in the window's one job, so "Annulla" keeps the
// system as it was before the edit.
#include "ui/systems_window.h"

#include "archive/wheel.h"
#include "bets/typed_list.h"
#include "dialogkit/controls.h"
#include "reports/system_report.h"
#include "systems/conditioned_development.h"
#include "systems/system_edit.h"
#include "ui/background_job.h"
#include "ui/save_file.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// A file of the most columns a system has, each of ten numbers, is well within this.
constexpr qint64 kMostColumnsFileBytes = 8 * 1024 * 1024;
constexpr int kAddedFieldChars = 16;

QPushButton* EditButton(QWidget* parent, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption);
    return button;
}

// Wide ranges, so that a number out of place gets the edit's own message rather than a silent clamp.
QSpinBox* NumberBox(QWidget* parent, const QString& name, int most) {
    auto* box = new QSpinBox(parent);
    box->setAccessibleName(name);
    box->setRange(0, most);
    box->setValue(1);
    return box;
}

// The file's bytes, or why there are none; read on the job's thread.
std::string ReadColumnsFile(const QString& path, std::string& error) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        error = "Il file " + name.toStdString() + " non si apre: le colonne non sono state caricate.";
        return {};
    }
    if (file.size() > kMostColumnsFileBytes) {
        error = "Il file " + name.toStdString() + " \xC3\xA8 troppo grande per le colonne di un sistema.";
        return {};
    }
    return file.readAll().toStdString();
}

}  // namespace

// Two compact lines under the system's figures and its columns.
QWidget* SystemsWindow::MakeEditRow() {
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    m_replace = EditButton(row, QStringLiteral("Sostituisci"));
    m_replaced = NumberBox(row, QStringLiteral("Numero da sostituire"), kHighestNumber + 1);
    m_replacement = NumberBox(row, QStringLiteral("Numero nuovo"), kHighestNumber + 1);
    m_remove = EditButton(row, QStringLiteral("Togli colonna"));
    m_removed = NumberBox(row, QStringLiteral("Colonna da togliere"), static_cast<int>(kMostIntegralColumns));
    m_add = EditButton(row, QStringLiteral("Aggiungi colonna"));
    m_added = new QLineEdit(row);
    m_added->setAccessibleName(QStringLiteral("Colonna da aggiungere"));
    m_added->setPlaceholderText(QStringLiteral("1.2.3.4.5."));
    m_added->setMinimumWidth(m_added->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kAddedFieldChars);
    m_load = EditButton(row, QStringLiteral("Carica colonne..."));
    m_load->setAccessibleName(QStringLiteral("Carica colonne"));

    auto* replace = new QHBoxLayout;
    replace->addWidget(m_replaced);
    replace->addWidget(new QLabel(QStringLiteral("con"), row));
    replace->addWidget(m_replacement);
    grid->addWidget(m_replace, 0, 0);
    grid->addLayout(replace, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_remove, 0, 2);
    grid->addWidget(m_removed, 0, 3, Qt::AlignLeft);
    grid->addWidget(m_add, 1, 0);
    grid->addWidget(m_added, 1, 1);
    grid->addWidget(m_load, 1, 2, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    return row;
}

void SystemsWindow::ConnectEdits() {
    connect(m_replace, &QPushButton::clicked, this, [this] {
        StartEdit(
            QStringLiteral("Sostituzione e verifica"),
            [from = m_replaced->value(), to = m_replacement->value()](
                const DevelopedSystem& system, const LongWork&) { return ReplaceNumber(system, from, to); });
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        StartEdit(QStringLiteral("Colonna tolta, verifica"),
                  [shown = m_removed->value()](const DevelopedSystem& system, const LongWork&) {
                      return RemoveColumn(system, shown);
                  });
    });
    const auto add = [this] {
        const BetNumbers typed = ReadTypedNumbers(m_added->text().toStdString());
        // A column is money at the counter: what was not read is told, and nothing is added.
        if (!typed.leftOut.empty()) {
            m_message->setText(dk::FromUtf8(LeftOutNote(typed.leftOut, " dalla colonna")));
            return;
        }
        StartEdit(QStringLiteral("Colonna aggiunta, verifica"),
                  [column = typed.numbers](const DevelopedSystem& system, const LongWork&) {
                      return AddColumn(system, column);
                  });
    };
    connect(m_add, &QPushButton::clicked, this, add);
    connect(m_added, &QLineEdit::returnPressed, this, add);
    connect(m_load, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Carica colonne"),
                                                          SaveFolder(), QStringLiteral("Testo (*.txt)"));
        if (!path.isEmpty()) LoadColumns(path);
    });
}

bool SystemsWindow::LoadColumns(const QString& path) {
    if (!FreeJob()) return false;
    // The file makes the whole system; the fields say what it is to be proven for.
    const SystemRequest asked = ReadRequest();
    StartEdit(
        QStringLiteral("Lettura e verifica delle colonne"),
        [path, asked](const DevelopedSystem&, const LongWork& work) {
            std::string error;
            const std::string text = ReadColumnsFile(path, error);
            if (!error.empty()) {
                SystemEdit refused;
                refused.error = std::move(error);
                return refused;
            }
            return ColumnsFromText(text, asked, work);
        },
        EditOf::File);
    return true;
}

void SystemsWindow::StartEdit(const QString& what, MakeEdit make, EditOf of) {
    if (!FreeJob()) return;
    m_doing = Doing::Building;
    const bool conditioned = of == EditOf::SystemShown && m_system.use != ConditionUse::None;
    m_job->Start(
        what,
        [current = m_system, make = std::move(make), conditioned](const LongWork& work) {
            SystemEdit edit = make(current, work);
            Edited edited{{}, std::move(edit.error)};
            if (!edited.error.empty() || work.StopRequested()) return edited;
            DevelopedSystem proven = conditioned
                                         ? ProveConditioned(edit.request, current.conditions, current.use,
                                                            std::move(edit.columns), work)
                                         : ProveSystem(edit.request, std::move(edit.columns), work);
            edited.counted = WithCounts(std::move(proven), work);
            return edited;
        },
        [this](Edited edited) { Edit(std::move(edited)); });
    EnableButtons();
}

// A refused edit leaves the system as it was; a proven one is shown with what it now guarantees.
void SystemsWindow::Edit(Edited edited) {
    m_doing = Doing::Nothing;
    if (!edited.error.empty()) {
        m_message->setText(dk::FromUtf8(edited.error));
    } else {
        Show(std::move(edited.counted));
        ShowRequestInFields();
        m_message->setText(dk::FromUtf8(EditedSystemText(m_system)));
        m_tabs->setCurrentIndex(0);
        // The fields were set quietly: what the conditions leave is counted on the new massa.
        if (m_conditioned) CountSoon();
    }
    AfterJob();
}

// The fields say what the edited system is, so that "Sviluppa" starts from its massa; they are set
// quietly, as a field the player changes puts the system away.
void SystemsWindow::ShowRequestInFields() {
    const SystemRequest& request = m_system.request;
    const QSignalBlocker massa(m_massa);
    const QSignalBlocker k(m_k);
    const QSignalBlocker kind(m_kind);
    const QSignalBlocker sort(m_sort);
    const QSignalBlocker drawn(m_drawn);
    m_massa->setText(dk::FromUtf8(ColumnText(request.massa)));
    m_massaMessage->clear();
    m_k->setValue(request.k);
    m_kind->setCurrentIndex(request.kind == SystemKind::Integral ? 0 : 1);
    if (request.kind == SystemKind::Reduced) {
        m_sort->setCurrentIndex(request.guarantee.sort - kLeastGuaranteedSort);
        m_drawn->setValue(request.guarantee.drawn);
    }
}

void SystemsWindow::EnableEdits(bool idle) {
    const bool editable = idle && !m_system.columns.empty();
    for (QWidget* control : std::initializer_list<QWidget*>{m_replace, m_replaced, m_replacement, m_remove,
                                                            m_removed, m_add, m_added})
        control->setEnabled(editable);
    m_load->setEnabled(idle);
    // The search keeps a guarantee it starts from; an edit may have left none.
    if (!m_system.columns.empty() && !m_system.verified)
        m_improve->setToolTip(
            QStringLiteral("Il sistema non ha una garanzia verificata: \"Migliora\" cerca "
                           "sistemi pi\u00f9 piccoli con la stessa garanzia."));
}
