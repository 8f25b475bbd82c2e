#include "update_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kMinimumWidth = 460;
}

UpdateWindow::UpdateWindow(UpdateOptions options, QWidget* parent)
    : QDialog(parent),
      m_job(new UpdateJob(std::move(options), this)),
      m_step(new QLabel(QStringLiteral("Preparazione…"), this)),
      m_progress(new QProgressBar(this)),
      m_outcome(new QLabel(this)),
      m_details(new QLabel(this)),
      m_close(new QPushButton(QStringLiteral("Chiudi"), this)) {
    setWindowTitle(QStringLiteral("Aggiorna Estrazioni"));
    setMinimumWidth(kMinimumWidth);

    m_step->setAccessibleName(QStringLiteral("Fase"));
    m_progress->setAccessibleName(QStringLiteral("Avanzamento"));
    m_progress->setRange(0, kDoneAt);
    m_progress->setValue(0);
    m_outcome->setAccessibleName(QStringLiteral("Esito"));
    m_outcome->setWordWrap(true);
    m_outcome->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_details->setAccessibleName(QStringLiteral("Dettagli"));
    m_details->setWordWrap(true);
    m_details->hide();
    m_close->setAccessibleName(QStringLiteral("Chiudi"));
    m_close->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_step);
    layout->addWidget(m_progress);
    layout->addWidget(m_outcome);
    layout->addWidget(m_details);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    connect(m_close, &QPushButton::clicked, this, &UpdateWindow::reject);
    connect(m_job, &UpdateJob::Progress, this, [this](int percent, const QString& step) {
        m_progress->setValue(percent);
        m_step->setText(step);
    });
    connect(m_job, &UpdateJob::Finished, this, &UpdateWindow::ShowOutcome);
}

void UpdateWindow::StartLater() { QTimer::singleShot(0, m_job, &UpdateJob::Start); }

void UpdateWindow::ShowOutcome(const UpdateResult& result) {
    m_result = result;
    m_done = true;
    m_progress->setValue(kDoneAt);
    m_outcome->setText(result.text);
    m_details->setText(result.details);
    m_details->setVisible(!result.details.isEmpty());
    // A wrapped outcome needs more height than the window had while working.
    layout()->activate();
    resize(width(), qMax(height(), heightForWidth(width())));
    m_close->setFocus();
    emit JobFinished();
}

void UpdateWindow::reject() {
    m_job->Cancel();
    QDialog::reject();
}
