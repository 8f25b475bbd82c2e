#pragma once

#include "update_job.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The updater's window: the step and a progress bar while a job runs, then its outcome. After a
// failure the bar gives way to what went wrong with each source and what the user may do, with
// "Riprova"; "Da file..." reads an archive the user downloaded. Closing while a job runs stops it;
// storico.txt then stays as it was.
class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    explicit UpdateWindow(UpdateOptions options, QWidget* parent = nullptr);

    // Starts the job once the event loop runs.
    void StartLater();
    // What "Da file..." does once a file is chosen: the same work, from that file.
    void ImportFile(const QString& path);
    const UpdateResult& Result() const { return m_result; }
    bool Done() const { return m_done; }

signals:
    void JobFinished();

protected:
    void reject() override;

private:
    void Run(const QStringList& sources);
    void ChooseFile();
    void ShowOutcome(const UpdateResult& result);
    void FitHeight();

    UpdateOptions m_options;
    QStringList m_lastSources;  // what "Riprova" tries again
    UpdateJob* m_job = nullptr;
    QLabel* m_step;
    QProgressBar* m_progress;
    QLabel* m_icon;
    QLabel* m_outcome;
    QLabel* m_details;
    QLabel* m_hint;
    QPushButton* m_fromFile;
    QPushButton* m_retry;
    QPushButton* m_close;
    UpdateResult m_result;
    bool m_done = false;
};
