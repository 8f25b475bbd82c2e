#include "source_fetcher.h"

#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

constexpr int kMaxRedirects = 5;
constexpr qint64 kMiB = 1024 * 1024;

QString TooLarge(qint64 maxBytes) {
    return QStringLiteral("il file supera il limite di %1 MiB.").arg(maxBytes / kMiB);
}

}  // namespace

SourceFetcher::SourceFetcher(int timeoutMs, qint64 maxBytes, QObject* parent)
    : QObject(parent), m_timeoutMs(timeoutMs), m_maxBytes(maxBytes) {
    m_idle.setSingleShot(true);
    m_idle.setInterval(timeoutMs);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        Stop(QStringLiteral("nessuna risposta dal server entro %1 secondi.")
                 .arg(m_timeoutMs / 1000.0, 0, 'g', 3));
    });
}

void SourceFetcher::Fetch(const QString& source, bool plainHttpAllowed) {
    m_bytes.clear();
    m_stopReason.clear();
    const QUrl url = source.contains(QStringLiteral("://")) ? QUrl(source) : QUrl::fromLocalFile(source);
    if (url.isLocalFile()) {
        ReadLocal(url.toLocalFile());
        return;
    }
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QStringLiteral("https") && scheme != QStringLiteral("http"))) {
        emit Failed(QStringLiteral("indirizzo non valido: %1").arg(source));
        return;
    }
    if (scheme == QStringLiteral("http") && !plainHttpAllowed) {
        emit Failed(QStringLiteral("indirizzo non sicuro (serve https): %1").arg(source));
        return;
    }

    QNetworkRequest request(url);
    // https stays https: a redirect may not lead to a less safe scheme.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(m_timeoutMs);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &SourceFetcher::OnReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_idle.start();
        if (total > m_maxBytes) {
            Stop(TooLarge(m_maxBytes));
            return;
        }
        emit Received(received, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &SourceFetcher::OnFinished);
    m_idle.start();
}

void SourceFetcher::Abort() { Stop(QStringLiteral("interrotto.")); }

void SourceFetcher::ReadLocal(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit Failed(QStringLiteral("il file %1 non si può aprire (%2).").arg(path, file.errorString()));
        return;
    }
    if (file.size() > m_maxBytes) {
        emit Failed(TooLarge(m_maxBytes));
        return;
    }
    m_bytes = file.readAll();
    emit Received(m_bytes.size(), m_bytes.size());
    emit Fetched(m_bytes);
}

void SourceFetcher::OnReadyRead() {
    if (!m_reply) return;
    m_idle.start();
    m_bytes += m_reply->readAll();
    if (m_bytes.size() > m_maxBytes) Stop(TooLarge(m_maxBytes));
}

void SourceFetcher::Stop(const QString& reason) {
    if (!m_reply || !m_stopReason.isEmpty()) return;
    m_stopReason = reason;
    m_reply->abort();  // finishes the reply, which reports the reason
}

void SourceFetcher::OnFinished() {
    m_idle.stop();
    QNetworkReply* reply = m_reply;
    if (reply == nullptr) return;
    reply->deleteLater();
    m_reply = nullptr;
    if (!m_stopReason.isEmpty()) {
        emit Failed(m_stopReason);
        return;
    }
    m_bytes += reply->readAll();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200) {
        emit Failed(QStringLiteral("il server ha risposto %1 %2.")
                        .arg(status.toInt())
                        .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit Failed(reply->error() == QNetworkReply::OperationCanceledError
                        ? QStringLiteral("nessuna risposta dal server in tempo utile.")
                        : QStringLiteral("scaricamento non riuscito (%1).").arg(reply->errorString()));
        return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != m_bytes.size()) {
        emit Failed(QStringLiteral("scaricamento interrotto: ricevuti %1 byte su %2.")
                        .arg(m_bytes.size())
                        .arg(length.toLongLong()));
        return;
    }
    if (m_bytes.size() > m_maxBytes) {
        emit Failed(TooLarge(m_maxBytes));
        return;
    }
    emit Fetched(m_bytes);
}
