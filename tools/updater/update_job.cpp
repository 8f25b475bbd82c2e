#include "update_job.h"

#include "history_file.h"
#include "updater/core/update_plan.h"
#include "updater/core/update_texts.h"
#include "zip_text.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <string_view>

namespace {

// A second copy waits this long for the first before saying that an update is running.
constexpr int kLockWaitMs = 1000;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString Failure(const QString& reason) { return FromUtf8(update_texts::Failed(reason.toStdString())); }

}  // namespace

UpdateJob::UpdateJob(UpdateOptions options, QObject* parent)
    : QObject(parent),
      m_options(std::move(options)),
      m_fetcher(m_options.timeoutMs, m_options.maxDownloadBytes) {
    connect(&m_fetcher, &SourceFetcher::Received, this, [this](qint64 received, qint64 total) {
        const int percent = total > 0 ? static_cast<int>(received * kDownloadEndsAt / total) : 0;
        emit Progress(percent, QStringLiteral("Scaricamento dell'archivio ufficiale…"));
    });
    connect(&m_fetcher, &SourceFetcher::Fetched, this, &UpdateJob::OnFetched);
    connect(&m_fetcher, &SourceFetcher::Failed, this, &UpdateJob::OnFetchFailed);
}

UpdateJob::~UpdateJob() = default;

void UpdateJob::Start() {
    m_running = true;
    const QString folder = QFileInfo(m_options.historyPath).absolutePath();
    m_lock = std::make_unique<QLockFile>(m_options.historyPath + QStringLiteral(".lock"));
    // An update may take longer than any fixed age; only a lock whose process is gone is stale.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(kLockWaitMs)) {
        const bool held = m_lock->error() == QLockFile::LockFailedError;
        m_lock.reset();
        if (held) {
            Finish(false, FromUtf8(update_texts::AlreadyRunning()));
        } else {
            Finish(false, Failure(QStringLiteral("impossibile scrivere nella cartella %1.")
                                      .arg(QDir::toNativeSeparators(folder))));
        }
        return;
    }
    if (m_options.sources.isEmpty()) {
        Finish(false, Failure(QStringLiteral("nessuna sorgente indicata in %1.")
                                  .arg(QString::fromLatin1(kSettingsFileName))));
        return;
    }
    m_nextSource = 0;
    TryNextSource();
}

void UpdateJob::Cancel() {
    if (m_running) m_fetcher.Abort();
}

void UpdateJob::TryNextSource() {
    emit Progress(0, QStringLiteral("Scaricamento dell'archivio ufficiale…"));
    m_fetcher.Fetch(m_options.sources.at(m_nextSource++), m_options.sourceGiven);
}

void UpdateJob::OnFetchFailed(const QString& reason) {
    m_lastFetchError = reason;
    if (m_nextSource < m_options.sources.size()) {
        TryNextSource();
        return;
    }
    Finish(false, Failure(QStringLiteral("archivio non raggiungibile: %1").arg(m_lastFetchError)));
}

void UpdateJob::OnFetched(const QByteArray& bytes) {
    const std::span<const char> data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::string unzipped;
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (LooksLikeZip(data)) {
        emit Progress(kUnzipAt, QStringLiteral("Apertura dello zip…"));
        ZipText zip = ExtractZipText(data, static_cast<std::uint64_t>(m_options.maxTextBytes));
        if (!zip.ok()) {
            Finish(false, Failure(FromUtf8(zip.error)));
            return;
        }
        unzipped = std::move(zip.text);
        text = unzipped;
    }

    emit Progress(kCheckAt, QStringLiteral("Controllo e conversione delle estrazioni…"));
    QString readError;
    const std::optional<QByteArray> existing =
        ReadHistoryFile(m_options.historyPath, m_options.maxTextBytes, readError);
    if (!readError.isEmpty()) {
        Finish(false, Failure(readError));
        return;
    }
    std::optional<std::string_view> existingText;
    if (existing)
        existingText = std::string_view(existing->constData(), static_cast<std::size_t>(existing->size()));
    const UpdatePlan plan = PlanUpdate(text, existingText);
    if (!plan.ok()) {
        Finish(false, FromUtf8(OutcomeText(plan)));
        return;
    }
    if (plan.NeedsWriting()) {
        emit Progress(kWriteAt, QStringLiteral("Scrittura di storico.txt…"));
        QString writeError;
        if (!ReplaceHistoryFile(m_options.historyPath, QByteArray::fromStdString(plan.history), writeError)) {
            Finish(false, Failure(writeError));
            return;
        }
    }
    Finish(true, FromUtf8(OutcomeText(plan)), FromUtf8(DetailsText(plan)));
}

void UpdateJob::Finish(bool ok, const QString& text, const QString& details) {
    m_running = false;
    m_lock.reset();  // unlocks before anyone hears of the end
    emit Progress(kDoneAt, ok ? QStringLiteral("Fatto.") : QStringLiteral("Non riuscito."));
    emit Finished(UpdateResult{ok, text, details});
}
