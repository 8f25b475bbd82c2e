#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <filesystem>

// Watches storico.txt while the program runs and tells of each new state of it once. The updater
// gives the file its new content by putting a whole new file in its place, so the folder is
// watched as well and the file taken up again under its name; a burst of changes is told once,
// when it has settled.
class HistoryWatch : public QObject {
    Q_OBJECT
public:
    explicit HistoryWatch(const std::filesystem::path& file, QObject* parent = nullptr);

    // The file as it is now is the one the window has read: that state is not told of.
    void MarkLoaded();

Q_SIGNALS:
    void Changed();

private:
    // What tells one state of the file from another without reading it.
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        QDateTime changed;
        bool operator==(const Stamp&) const = default;
    };

    Stamp StampNow() const;
    void Rewatch();
    void Settled();

    QString m_file;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    Stamp m_loaded;
    Stamp m_told;
};
