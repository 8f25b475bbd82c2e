#pragma once

#include "source_fetcher.h"
#include "update_options.h"

#include <QLockFile>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

struct UpdateResult {
    bool ok = false;
    bool unreachable = false;  // no source could be read, and some were addresses on the Internet
    QString text;              // the outcome for the user, first what matters most
    QString details;           // each source tried and what went wrong, or a technical note; may be empty
    QString hint;              // after a failure, what the user may do; may be empty

    // Outcome, details and hint as one line.
    QString Line() const;
};
Q_DECLARE_METATYPE(UpdateResult)

// One run of the updater: lock → fetch (each source in turn) → unzip → check and convert →
// compare with the saved draws → replace storico.txt atomically. Any failure leaves storico.txt
// as it was. Runs on the event loop of the thread that owns it.
class UpdateJob : public QObject {
    Q_OBJECT
public:
    explicit UpdateJob(UpdateOptions options, QObject* parent = nullptr);
    ~UpdateJob() override;

    void Start();
    void Cancel();
    bool Running() const { return m_running; }

signals:
    void Progress(int percent, const QString& step);
    void Finished(const UpdateResult& result);

private:
    void TryNextSource();
    void OnFetched(const QByteArray& bytes);
    void OnFetchFailed(const QString& reason);
    void FinishUnreachable();
    void Fail(const QString& text);
    void Finish(UpdateResult result);

    UpdateOptions m_options;
    SourceFetcher m_fetcher;
    std::unique_ptr<QLockFile> m_lock;
    int m_nextSource = 0;
    QStringList m_fetchErrors;  // "source: what went wrong", in the order tried
    bool m_running = false;
};

// Percent of the progress bar at each step of the work.
inline constexpr int kDownloadEndsAt = 60;
inline constexpr int kUnzipAt = 65;
inline constexpr int kCheckAt = 75;
inline constexpr int kWriteAt = 90;
inline constexpr int kDoneAt = 100;
