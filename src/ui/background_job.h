#pragma once

#include "work/long_work.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

class QElapsedTimer;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The one way a window runs long work: the call goes to a thread of its own, this row says what it
// is doing and how far it is, "Annulla" stops it at once and the window keeps what it showed, and the
// result comes back on the interface thread only while the window lives. The row is a child of the
// window, so closing the window stops the work and waits for it: no thread outlives a window, and a
// closed window is told nothing. The row keeps its room while idle, so a job never moves a field.
class BackgroundJob : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundJob(QWidget* window);
    ~BackgroundJob() override;

    // Runs `work(const LongWork&)` off the interface thread and hands what it returns to
    // `done(Result)` on the interface thread, unless the job was stopped or failed. `what` names the
    // job until its first report ("Verifica storica"). Refused (false) while a job runs: the buttons
    // that start one wait, through RunningChanged.
    template <class Work, class Done>
    bool Start(const QString& what, Work work, Done done);

    bool Running() const { return m_running; }

    // As "Annulla": the work is told to stop and waited for; its result is thrown away.
    void Cancel();

    // Lets the event loop run until the job has ended, for tests and the scenario runner; false when
    // it is still running after `timeoutMs`.
    bool WaitUntilIdle(int timeoutMs = 600000);

    // What the row says, for the tests and the scenario dumps.
    QString ProgressText() const;

Q_SIGNALS:
    void RunningChanged(bool running);
    // The work was stopped by "Annulla" (or Cancel) before it ended.
    void Cancelled();
    // The work ended with an error instead of a result; the row says it until the next job.
    void Failed(const QString& reason);

private:
    using Delivery = std::function<void()>;
    // Runs on the worker thread; returns the call that hands its result over.
    using ErasedWork = std::function<Delivery(const LongWork&)>;

    struct Shared;

    bool StartErased(const QString& what, ErasedWork work);
    void Finish(unsigned generation, const Delivery& deliver, const QString& failure);
    void StopWorker();
    void ShowProgress();
    void SetRunning(bool running);

    QLabel* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    QTimer* m_poll = nullptr;
    std::unique_ptr<QElapsedTimer> m_elapsed;
    std::shared_ptr<Shared> m_shared;
    std::jthread m_worker;
    unsigned m_generation = 0;
    bool m_running = false;
};

template <class Work, class Done>
bool BackgroundJob::Start(const QString& what, Work work, Done done) {
    using Result = std::decay_t<std::invoke_result_t<Work&, const LongWork&>>;
    return StartErased(
        what, [work = std::move(work), done = std::move(done)](const LongWork& job) mutable -> Delivery {
            auto result = std::make_shared<Result>(work(job));
            return [done, result] { done(std::move(*result)); };
        });
}
