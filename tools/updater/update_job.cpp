/*
 * Carries one update from Start to its Finished signal. Start takes the lock and begins the fetch;
 * a failed source leads to the next until one delivers, and OnFetched then unpacks, checks and
 * writes within a single call. Good and bad outcomes alike pass through Finish, which frees the
 * lock before it announces the result.
 */
#include "update_job.h"

#include "history_file.h"
#include "updater/core/update_plan.h"
#include "updater/core/update_texts.h"
#include "zip_text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// A second copy waits this long for the first before saying that an update is running.
constexpr int kLockWaitMs = 1000;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString Failure(const QString& reason) { return FromUtf8(update_texts::Failed(reason.toStdString())); }

}  // namespace

QString UpdateResult::Line() const {
    QStringList parts{text};
    if (!details.isEmpty()) parts << details;
    if (!hint.isEmpty()) parts << hint;
    return parts.join(QLatin1Char(' '));
}

// The fetcher takes its limits from m_options, not from the parameter, which has been moved from
// by then; this relies on m_options being declared before m_fetcher.
UpdateJob::UpdateJob(UpdateOptions options, QObject* parent)
    : QObject(parent),
      m_options(std::move(options)),
      m_fetcher(m_options.timeoutMs, m_options.maxDownloadBytes) {
    connect(&m_fetcher, &SourceFetcher::Received, this, [this](qint64 received, qint64 total) {
        // Maps the download to the first part of the bar: 3 MiB of 4 give 3 * 60 / 4 = 45. An
        // unknown or zero total keeps it at 0.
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
    // The lock file is named after the history, so runs on different histories do not block each
    // other.
    m_lock = std::make_unique<QLockFile>(m_options.historyPath + QStringLiteral(".lock"));
    // An update may take longer than any fixed age; only a lock whose process is gone is stale.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(kLockWaitMs)) {
        // LockFailedError means that another run holds the lock; other errors mean that the lock
        // file could not be made, which is reported as a folder that cannot be written.
        const bool held = m_lock->error() == QLockFile::LockFailedError;
        m_lock.reset();
        if (held) {
            UpdateResult running;
            running.text = FromUtf8(update_texts::AlreadyRunning());
            Finish(running);
        } else {
            Fail(Failure(QStringLiteral("impossibile scrivere nella cartella %1.")
                             .arg(QDir::toNativeSeparators(folder))));
        }
        return;
    }
    // TryNextSource takes the first entry without a check, so an empty list has to end here.
    if (m_options.sources.isEmpty()) {
        Fail(Failure(
            QStringLiteral("nessuna sorgente indicata in %1.").arg(QString::fromLatin1(kSettingsFileName))));
        return;
    }
    m_nextSource = 0;
    m_fetchErrors.clear();
    TryNextSource();
}

void UpdateJob::Cancel() {
    if (m_running) m_fetcher.Abort();
}

void UpdateJob::TryNextSource() {
    emit Progress(0, QStringLiteral("Scaricamento dell'archivio ufficiale…"));
    // The index moves on before Fetch starts, because a local source emits its signals inside this
    // call; the source in hand is therefore m_nextSource - 1.
    m_fetcher.Fetch(m_options.sources.at(m_nextSource++), m_options.sourceGiven);
}

void UpdateJob::OnFetchFailed(const QString& reason) {
    // The reason is used before TryNextSource runs, as Fetch clears the fetcher's string that it
    // may refer to.
    m_fetchErrors << QStringLiteral("%1: %2").arg(SourceName(m_options.sources.at(m_nextSource - 1)), reason);
    if (m_nextSource < m_options.sources.size()) {
        TryNextSource();
        return;
    }
    FinishUnreachable();
}

void UpdateJob::FinishUnreachable() {
    const bool network = !std::all_of(m_options.sources.cbegin(), m_options.sources.cend(), IsLocalSource);
    Finish(
        {.ok = false,
         .unreachable = network,
         .text = FromUtf8(update_texts::Unreachable(network)),
         .details = m_fetchErrors.join(QStringLiteral("; ")) + QLatin1Char('.'),
         .hint = FromUtf8(network ? update_texts::CheckConnectionHint() : update_texts::HistoryUnchanged())});
}

void UpdateJob::Fail(const QString& text) {
    UpdateResult failed;
    failed.text = text;
    failed.hint = FromUtf8(update_texts::HistoryUnchanged());
    Finish(failed);
}

void UpdateJob::OnFetched(const QByteArray& bytes) {
    const std::span<const char> data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Declared outside the branch because the view in text may point into it until the end of the
    // function.
    std::string unzipped;
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (LooksLikeZip(data)) {
        emit Progress(kUnzipAt, QStringLiteral("Apertura dello zip…"));
        ZipText zip = ExtractZipText(data, static_cast<std::uint64_t>(m_options.maxTextBytes));
        if (!zip.ok()) {
            Fail(Failure(FromUtf8(zip.error)));
            return;
        }
        unzipped = std::move(zip.text);
        text = unzipped;
    }

    emit Progress(kCheckAt, QStringLiteral("Controllo e conversione delle estrazioni…"));
    QString readError;
    const std::optional<QByteArray> existing =
        ReadHistoryFile(m_options.historyPath, m_options.maxTextBytes, readError);
    // The error text alone marks a failure: no content and no error means that there is no saved
    // history to compare, and the plan gets an empty optional.
    if (!readError.isEmpty()) {
        Fail(Failure(readError));
        return;
    }
    std::optional<std::string_view> existingText;
    if (existing)
        existingText = std::string_view(existing->constData(), static_cast<std::size_t>(existing->size()));
    const UpdatePlan plan = PlanUpdate(text, existingText);
    if (!plan.ok()) {
        Fail(FromUtf8(OutcomeText(plan)));
        return;
    }
    if (plan.NeedsWriting()) {
        emit Progress(kWriteAt, QStringLiteral("Scrittura di storico.txt…"));
        QString writeError;
        if (!ReplaceHistoryFile(m_options.historyPath, plan.history, writeError)) {
            Fail(Failure(writeError));
            return;
        }
    }
    UpdateResult done;
    done.ok = true;
    done.text = FromUtf8(OutcomeText(plan));
    done.details = FromUtf8(DetailsText(plan));
    Finish(done);
}

void UpdateJob::Finish(UpdateResult result) {
    // Cleared before the signals, so that a receiver of Finished that asks Running() can start
    // another run.
    m_running = false;
    m_lock.reset();  // unlocks before anyone hears of the end
    if (result.ok) emit Progress(kDoneAt, QStringLiteral("Fatto."));
    emit Finished(result);
}
