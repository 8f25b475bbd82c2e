/*
 * Runs one piece of work at a time on a std::jthread and shows how far it is in a row of the
 * window. The worker writes its reports into a slot guarded by a mutex, which a timer on the
 * interface thread polls, and posts its outcome as a queued call to Finish. The running flag and
 * the generation number are touched on the interface thread alone and decide whether that outcome
 * still counts. Finish and Cancel both join the thread before RunningChanged(false) goes out.
 */
#include "ui/background_job.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <mutex>
#include <new>

namespace {

// A job that ends sooner than this never shows its row, so quick work does not flicker.
constexpr int kShowAfterMs = 100;
constexpr int kPollMs = 50;
constexpr int kBarSteps = 1000;

}  // namespace

// What the worker thread reports, read by the interface thread's poll.
struct BackgroundJob::Shared {
    std::mutex mutex;
    WorkProgress latest;
    // Set with each report and cleared by the poll, so the row is redrawn only when something new
    // was said.
    bool fresh = false;
};

BackgroundJob::BackgroundJob(QWidget* window)
    : QWidget(window), m_elapsed(std::make_unique<QElapsedTimer>()), m_shared(std::make_shared<Shared>()) {
    setAccessibleName(QStringLiteral("Avanzamento"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_text = new QLabel(this);
    m_text->setAccessibleName(QStringLiteral("Lavoro in corso"));
    m_text->setTextFormat(Qt::PlainText);
    m_bar = new QProgressBar(this);
    m_bar->setAccessibleName(QStringLiteral("Avanzamento del lavoro"));
    m_bar->setTextVisible(false);
    m_bar->setRange(0, kBarSteps);
    m_cancel = new QPushButton(QStringLiteral("Annulla"), this);
    m_cancel->setAccessibleName(QStringLiteral("Annulla"));
    row->addWidget(m_text, 3);
    row->addWidget(m_bar, 2);
    row->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &BackgroundJob::Cancel);

    m_poll = new QTimer(this);
    m_poll->setInterval(kPollMs);
    connect(m_poll, &QTimer::timeout, this, &BackgroundJob::ShowProgress);

    QSizePolicy keepRoom = sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    setSizePolicy(keepRoom);
    hide();
}

// Joins while the object is still whole, since the worker posts its outcome through `this`.
BackgroundJob::~BackgroundJob() { StopWorker(); }

bool BackgroundJob::StartErased(const QString& what, ErasedWork work) {
    if (m_running) return false;
    StopWorker();  // a stopped or failed job's thread, already ended
    {
        // The job's name goes in as if it were a first report; its total of 0 makes the bar show
        // plain activity until a real total comes.
        const std::scoped_lock lock(m_shared->mutex);
        m_shared->latest = WorkProgress{0, 0, what.toStdString()};
        m_shared->fresh = true;
    }
    const unsigned generation = ++m_generation;
    // The worker gets its own share of the slot and its generation by value, so it reads no member
    // that the interface thread may change.
    m_worker =
        std::jthread([this, generation, shared = m_shared, work = std::move(work)](std::stop_token stop) {
            const LongWork job(stop, [shared](const WorkProgress& progress) {
                const std::scoped_lock lock(shared->mutex);
                shared->latest = progress;
                shared->fresh = true;
            });
            Delivery deliver;
            QString failure;
            try {
                deliver = work(job);
            } catch (const std::bad_alloc&) {
                failure = QStringLiteral("memoria insufficiente");
            } catch (const std::exception& error) {
                failure = QString::fromUtf8(error.what());
            }
            // Posted to the row: if the window closes first, the event goes with it.
            QMetaObject::invokeMethod(
                this, [this, generation, deliver, failure] { Finish(generation, deliver, failure); },
                Qt::QueuedConnection);
        });
    m_elapsed->start();
    // A failed job hid the button and the bar to leave only its message; the next job needs them
    // back.
    m_cancel->show();
    m_bar->show();
    m_poll->start();
    SetRunning(true);
    return true;
}

void BackgroundJob::Finish(unsigned generation, const Delivery& deliver, const QString& failure) {
    // Cancel can run while an outcome is already queued. If job 1 is cancelled, its late call
    // finds nothing running, or finds generation 2 once another job has started, and is dropped
    // either way.
    if (generation != m_generation || !m_running) return;  // a job already cancelled
    // Posting this call was the worker's last step, so the join waits only for the thread to wind
    // up.
    StopWorker();
    SetRunning(false);
    if (!failure.isEmpty()) {
        m_text->setText(QStringLiteral("Lavoro non riuscito: %1").arg(failure));
        m_bar->hide();
        m_cancel->hide();
        // A job that failed before the row was due has never shown it, and the message must be
        // seen.
        show();
        Q_EMIT Failed(failure);
        return;
    }
    hide();
    // Comes after SetRunning(false), so the receiver of the result can start the next job without
    // being refused.
    if (deliver) deliver();
}

void BackgroundJob::Cancel() {
    if (!m_running) return;
    StopWorker();
    SetRunning(false);
    hide();
    Q_EMIT Cancelled();
}

void BackgroundJob::StopWorker() {
    if (!m_worker.joinable()) return;
    m_worker.request_stop();
    m_worker.join();
}

void BackgroundJob::SetRunning(bool running) {
    if (!running) m_poll->stop();
    if (m_running == running) return;
    m_running = running;
    Q_EMIT RunningChanged(running);
}

void BackgroundJob::ShowProgress() {
    WorkProgress progress;
    bool fresh = false;
    {
        // Reading the report and clearing the flag under one lock keeps a report that arrives in
        // between from being lost.
        const std::scoped_lock lock(m_shared->mutex);
        fresh = m_shared->fresh;
        m_shared->fresh = false;
        if (fresh) progress = m_shared->latest;
    }
    if (fresh) {
        m_text->setText(QString::fromStdString(progress.text));
        if (progress.total > 0) {
            // Puts back the range that an unknown total set to 0..0; then 250 done of 2000 gives
            // step 125 of 1000.
            m_bar->setRange(0, kBarSteps);
            m_bar->setValue(static_cast<int>(progress.done * kBarSteps / progress.total));
        } else {
            m_bar->setRange(0, 0);  // a total not known: the bar only shows that work goes on
        }
    }
    if (isHidden() && m_elapsed->elapsed() >= kShowAfterMs) show();
}

bool BackgroundJob::WaitUntilIdle(int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    // A result may start the next job of a chain: wait for that one too.
    while (m_running && waited.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &BackgroundJob::RunningChanged, &loop, [&loop](bool running) {
            // Quitting takes effect only when the current handler returns, so Finish has delivered
            // its result, and perhaps started another job, before the outer loop tests m_running
            // again.
            if (!running) loop.quit();
        });
        timeout.start(static_cast<int>(timeoutMs - waited.elapsed()));
        loop.exec();
    }
    return !m_running;
}

QString BackgroundJob::ProgressText() const { return m_text->text(); }
