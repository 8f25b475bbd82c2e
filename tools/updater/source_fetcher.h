#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

// A source as the player knows it: the server's name (with the port when not the usual one), or
// the file's name.
QString SourceName(const QString& source);
bool IsLocalSource(const QString& source);

// Brings the bytes of one source: a local file, or a URL over HTTPS with the certificate checked.
// Plain http is taken only when allowed (a source given on the command line); redirects are
// bounded and never lead from https to http; no data for `timeoutMs` or more than `maxBytes`
// abort the transfer. A failure is told in a few Italian words, such as "host non trovato".
class SourceFetcher : public QObject {
    Q_OBJECT
public:
    SourceFetcher(int timeoutMs, qint64 maxBytes, QObject* parent = nullptr);

    void Fetch(const QString& source, bool plainHttpAllowed);
    void Abort();

signals:
    void Received(qint64 bytes, qint64 total);
    void Fetched(const QByteArray& bytes);
    void Failed(const QString& reason);

private:
    void ReadLocal(const QString& path);
    void OnReadyRead();
    void OnFinished();
    void Stop(const QString& reason);

    int m_timeoutMs;
    qint64 m_maxBytes;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_idle;
    QByteArray m_bytes;
    QString m_stopReason;
};
