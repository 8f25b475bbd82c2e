#pragma once

#include "update_job.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The updater's window: the step and a progress bar while the job runs, then its outcome and
// "Chiudi". Closing while the job runs stops it; storico.txt then stays as it was.
class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    explicit UpdateWindow(UpdateOptions options, QWidget* parent = nullptr);

    // Starts the job once the event loop runs.
    void StartLater();
    const UpdateResult& Result() const { return m_result; }
    bool Done() const { return m_done; }

signals:
    void JobFinished();

protected:
    void reject() override;

private:
    void ShowOutcome(const UpdateResult& result);

    UpdateJob* m_job;
    QLabel* m_step;
    QProgressBar* m_progress;
    QLabel* m_outcome;
    QLabel* m_details;
    QPushButton* m_close;
    UpdateResult m_result;
    bool m_done = false;
};
