/*
 * Exercises a widget that runs one job at a time away from the interface thread, shows its
 * progress with a cancel button, and hands the result back on the interface thread. HeldWork keeps
 * a job running until a test releases or stops it, so the state in between can be checked without
 * a race. Window gives the job a shown parent. The tests cover the ways a job can end: delivered,
 * cancelled, cut off with its window, or failed.
 */
#include "ui/background_job.h"

#include "named_control.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// Work that reports once, then waits until the test lets it go or the job is stopped, saying which.
struct HeldWork {
    // The flags are shared and atomic because the worker thread and the test both use them, and
    // they must still be readable once the window and its job are gone.
    std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> sawStop = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);

    auto Work() const {
        // Copies the pointers and not the HeldWork, so the work does not depend on that object's
        // lifetime.
        return [release = release, sawStop = sawStop, ended = ended](const LongWork& job) {
            job.Report(312000, 658008, "Verifica: 312.000 combinazioni su 658.008");
            while (!release->load() && !job.StopRequested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Stored before ended, so a test that sees ended set also sees the final sawStop.
            sawStop->store(job.StopRequested());
            ended->store(true);
            // Returned after a stop too, so dropping the result of a cancelled job is up to
            // BackgroundJob.
            return 42;
        };
    }
};

struct Window {
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    // Owned by the widget, which is declared first because it has to exist before its child.
    // Resetting the widget deletes the job and leaves this pointer dangling.
    BackgroundJob* job = new BackgroundJob(widget.get());
    Window() {
        auto* layout = new QVBoxLayout(widget.get());
        layout->addWidget(new QLabel(QStringLiteral("Risultato precedente"), widget.get()));
        layout->addWidget(job);
        // A child counts as visible only when its window is shown, so the isVisible checks depend
        // on this.
        widget->show();
    }
};

}  // namespace

TEST(BackgroundJob, DeliversTheResultOnTheInterfaceThreadAndShowsHowFarItIs) {
    Window window;
    HeldWork held;
    int delivered = 0;
    QThread* deliveredOn = nullptr;
    // Made before Start, so that it catches the first RunningChanged.
    QSignalSpy running(window.job, &BackgroundJob::RunningChanged);
    ASSERT_TRUE(window.job->Start(QStringLiteral("Verifica storica"), held.Work(), [&](int result) {
        delivered = result;
        deliveredOn = QThread::currentThread();
    }));
    EXPECT_TRUE(window.job->Running());
    // Refused while the first job runs; the later count of two signals shows that the refusal
    // sends none.
    EXPECT_FALSE(window.job->Start(
        QStringLiteral("Un'altra"), [](const LongWork&) { return 0; }, [](int) {}))
        << "a second job waits for the first";

    // Past the moment a quick job would have ended, the row shows and says what the work reported.
    QTest::qWait(250);
    EXPECT_TRUE(window.job->isVisible());
    EXPECT_EQ(window.job->ProgressText(), QStringLiteral("Verifica: 312.000 combinazioni su 658.008"));
    EXPECT_TRUE(Named<QPushButton>(*window.widget, "Annulla")->isVisible());
    // The work is still held, so nothing can have been delivered yet.
    EXPECT_EQ(delivered, 0);

    held.release->store(true);
    // Waits for delivery as well as for the end of the work: the result is checked right after it.
    ASSERT_TRUE(window.job->WaitUntilIdle(10000));
    EXPECT_EQ(delivered, 42);
    EXPECT_EQ(deliveredOn, qApp->thread());
    EXPECT_FALSE(*held.sawStop);
    EXPECT_FALSE(window.job->isVisible());
    // One signal with true at the start and one with false at the end.
    ASSERT_EQ(running.count(), 2);
    EXPECT_TRUE(running.at(0).at(0).toBool());
    EXPECT_FALSE(running.at(1).at(0).toBool());
}

TEST(BackgroundJob, AnnullaStopsTheWorkAtOnceAndThrowsItsResultAway) {
    Window window;
    HeldWork held;
    bool delivered = false;
    QSignalSpy cancelled(window.job, &BackgroundJob::Cancelled);
    ASSERT_TRUE(window.job->Start(QStringLiteral("Sviluppo"), held.Work(), [&](int) { delivered = true; }));
    QTest::qWait(150);
    QTest::mouseClick(Named<QPushButton>(*window.widget, "Annulla"), Qt::LeftButton);

    // The click returns only once the work has seen the stop and ended: nothing is left running.
    EXPECT_TRUE(*held.ended);
    EXPECT_TRUE(*held.sawStop);
    EXPECT_FALSE(window.job->Running());
    EXPECT_EQ(cancelled.count(), 1);
    QTest::qWait(100);  // the worker's posted ending arrives, and is ignored
    EXPECT_FALSE(delivered);

    // The next job starts as usual.
    int next = 0;
    ASSERT_TRUE(window.job->Start(
        QStringLiteral("Di nuovo"), [](const LongWork&) { return 7; }, [&](int result) { next = result; }));
    ASSERT_TRUE(window.job->WaitUntilIdle(10000));
    EXPECT_EQ(next, 7);
}

TEST(BackgroundJob, AClosedWindowStopsItsWorkAndIsToldNothing) {
    Window window;
    HeldWork held;
    bool delivered = false;
    ASSERT_TRUE(
        window.job->Start(QStringLiteral("Verifica storica"), held.Work(), [&](int) { delivered = true; }));
    QTest::qWait(50);
    // Destroys the job with its parent, so from here on only the shared flags and the local
    // variable may be read.
    window.widget.reset();
    EXPECT_TRUE(*held.ended) << "the window's end waited for its work";
    EXPECT_TRUE(*held.sawStop);
    QTest::qWait(100);
    EXPECT_FALSE(delivered);
}

TEST(BackgroundJob, AFailedJobSaysWhyAndDeliversNothing) {
    Window window;
    bool delivered = false;
    QSignalSpy failed(window.job, &BackgroundJob::Failed);
    // The text of the exception becomes the end of the message in the row.
    ASSERT_TRUE(window.job->Start(
        QStringLiteral("Sviluppo"), [](const LongWork&) -> int { throw std::length_error("troppe colonne"); },
        [&](int) { delivered = true; }));
    ASSERT_TRUE(window.job->WaitUntilIdle(10000));
    EXPECT_FALSE(delivered);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(window.job->ProgressText(), QStringLiteral("Lavoro non riuscito: troppe colonne"));
    // After a failure the row stays up to show the reason, whereas after a delivered result it
    // hides.
    EXPECT_TRUE(window.job->isVisible());
}

// A result may start the next step (the system, then its table): the wait covers the whole chain.
TEST(BackgroundJob, WaitingCoversAJobThatAResultStarts) {
    Window window;
    int second = 0;
    ASSERT_TRUE(window.job->Start(
        QStringLiteral("Primo"), [](const LongWork&) { return 1; },
        [&](int first) {
            // Started from inside the first job's result callback, so the first must already count
            // as finished there, or this Start would be refused.
            window.job->Start(
                QStringLiteral("Secondo"),
                [first](const LongWork&) {
                    // Keeps the second job busy for a while: a wait that ended with the first job
                    // would find second still 0 and not 1 + 1 = 2.
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    return first + 1;
                },
                [&](int result) { second = result; });
        }));
    ASSERT_TRUE(window.job->WaitUntilIdle(10000));
    EXPECT_EQ(second, 2);
}
