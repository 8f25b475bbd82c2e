#include "ui/history_watch.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The updater writes a part file, flushes it and renames it: a second is far more than that takes,
// and short enough that the notice comes while the player still looks at the updater's window.
constexpr int kSettleMs = 700;

}  // namespace

HistoryWatch::HistoryWatch(const std::filesystem::path& file, QObject* parent)
    : QObject(parent), m_file(QString::fromStdU16String(file.u16string())) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] { Settled(); });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { m_settle.start(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        Rewatch();
        m_settle.start();
    });
    const QString folder = QFileInfo(m_file).absolutePath();
    if (QFileInfo(folder).isDir()) m_watcher.addPath(folder);
    Rewatch();
    MarkLoaded();
}

void HistoryWatch::MarkLoaded() {
    m_loaded = StampNow();
    m_told = m_loaded;
}

HistoryWatch::Stamp HistoryWatch::StampNow() const {
    const QFileInfo info(m_file);
    if (!info.isFile()) return {};
    return {true, info.size(), info.lastModified(), info.metadataChangeTime()};
}

// A file that was replaced, or made for the first time, is watched under its name again.
void HistoryWatch::Rewatch() {
    if (QFileInfo(m_file).isFile() && !m_watcher.files().contains(m_file)) m_watcher.addPath(m_file);
}

void HistoryWatch::Settled() {
    Rewatch();
    const Stamp now = StampNow();
    if (!now.exists || now == m_loaded || now == m_told) return;
    m_told = now;
    Q_EMIT Changed();
}
