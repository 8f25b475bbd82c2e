#include "ui/recomputation.h"

#include "ui/background_job.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <utility>

Recomputation::Recomputation(BackgroundJob& job, std::function<void()> start)
    : QObject(&job), m_job(job), m_start(std::move(start)) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(kTypingPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &Recomputation::Soon);
    // Queued, so that the result of the job that ended is shown before the next one reads the fields.
    connect(
        &m_job, &BackgroundJob::RunningChanged, this,
        [this](bool running) {
            if (!running) StartIfFree();
        },
        Qt::QueuedConnection);
    connect(&m_job, &BackgroundJob::Cancelled, this, [this] {
        m_waiting = false;
        m_pause.stop();
    });
}

void Recomputation::AfterTyping() { m_pause.start(); }

void Recomputation::Soon() {
    m_pause.stop();
    m_waiting = true;
    StartIfFree();
}

void Recomputation::Anew() {
    m_job.Cancel();
    Soon();
}

void Recomputation::StartIfFree() {
    if (!m_waiting || m_job.Running()) return;
    m_waiting = false;
    m_start();
}

bool Recomputation::WaitUntilIdle(int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    if (m_pause.isActive()) Soon();
    for (;;) {
        StartIfFree();
        if (!m_job.Running() && !m_waiting) break;
        const auto left = static_cast<int>(timeoutMs - waited.elapsed());
        if (left <= 0 || !m_job.WaitUntilIdle(left)) return false;
        // The job's result, delivered as it ended.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // What the results changed is laid out before anyone reads the window: a wrapped label's new
    // height takes a pass of its own.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return true;
}
