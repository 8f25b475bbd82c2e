#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class BackgroundJob;

// What a window shows, computed again through its BackgroundJob as its fields change: one job at a
// time, an edit made while one runs waiting for it, typing waiting until it pauses, and only the
// newest request run, since it reads the fields as they are when it starts. "Annulla" drops the
// request waiting with the job, and the window keeps what it showed.
class Recomputation : public QObject {
    Q_OBJECT
public:
    // `start` reads the window's fields and starts the job, on the interface thread.
    Recomputation(BackgroundJob& job, std::function<void()> start);

    // After a keystroke in a field that reprices: once typing has paused.
    void AfterTyping();
    // As soon as no job runs: the window opened, the main window moved, a choice was made.
    void Soon();
    // What runs is of an archive read again: it is stopped, and started anew.
    void Anew();

    // Runs what waits, at once, and lets the event loop run until nothing runs or waits, for tests
    // and the scenario runner; false when work is still running after `timeoutMs`.
    bool WaitUntilIdle(int timeoutMs = 600000);

    static constexpr int kTypingPauseMs = 300;

private:
    void StartIfFree();

    BackgroundJob& m_job;
    std::function<void()> m_start;
    QTimer m_pause;
    bool m_waiting = false;
};
