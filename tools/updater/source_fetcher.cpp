/*
 * Turns a source string into bytes in memory and reports the outcome as Fetched or Failed. A local
 * file is read on the spot, so its signals go out before Fetch returns; a network source runs on
 * the event loop, where OnReadyRead gathers data and OnFinished decides the outcome. The idle
 * timer, Abort and the size checks during a transfer go through Stop, which notes a reason for
 * OnFinished to report. Buffer, reply and reason belong to one transfer, so a new Fetch has to
 * wait for the end of the last.
 */
#include "source_fetcher.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

constexpr int kMaxRedirects = 5;
constexpr qint64 kMiB = 1024 * 1024;
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;
constexpr int kHttpGone = 410;
constexpr int kHttpServerErrors = 500;

QString TooLarge(qint64 maxBytes) {
    return QStringLiteral("il file supera il limite di %1 MiB").arg(maxBytes / kMiB);
}

QString TimedOut() { return QStringLiteral("tempo scaduto"); }

// Text without "://" is taken as a path, so a Windows path such as C:\a.zip is not parsed as a URL
// with the scheme "c".
QUrl SourceUrl(const QString& source) {
    return source.contains(QStringLiteral("://")) ? QUrl(source) : QUrl::fromLocalFile(source);
}

// Qt's own texts are English and technical; a player reads a few Italian words instead.
QString NetworkErrorText(const QNetworkReply& reply) {
    switch (reply.error()) {
        case QNetworkReply::HostNotFoundError:
            return QStringLiteral("host non trovato");
        case QNetworkReply::ConnectionRefusedError:
            return QStringLiteral("connessione rifiutata");
        case QNetworkReply::RemoteHostClosedError:
            return QStringLiteral("connessione chiusa dal server");
        case QNetworkReply::TimeoutError:
        // Cancellations made by Stop do not reach this case: OnFinished reports their reason
        // before it looks at the error.
        case QNetworkReply::OperationCanceledError:  // the transfer timeout ends a reply this way
            return TimedOut();
        case QNetworkReply::SslHandshakeFailedError:
            return QStringLiteral("connessione sicura non riuscita");
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            return QStringLiteral("rete non disponibile");
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
        case QNetworkReply::ProxyAuthenticationRequiredError:
        case QNetworkReply::UnknownProxyError:
            return QStringLiteral("proxy non raggiungibile");
        case QNetworkReply::TooManyRedirectsError:
            return QStringLiteral("troppi rinvii ad altri indirizzi");
        case QNetworkReply::InsecureRedirectError:
            return QStringLiteral("rinvio a un indirizzo non sicuro");
        default:
            return QStringLiteral("scaricamento non riuscito (%1)").arg(reply.errorString());
    }
}

QString HttpStatusText(int status) {
    if (status == kHttpNotFound || status == kHttpGone)
        return QStringLiteral("archivio non trovato sul server (%1)").arg(status);
    if (status >= kHttpServerErrors) return QStringLiteral("errore del server (%1)").arg(status);
    return QStringLiteral("il server ha rifiutato la richiesta (%1)").arg(status);
}

}  // namespace

bool IsLocalSource(const QString& source) { return SourceUrl(source).isLocalFile(); }

QString SourceName(const QString& source) {
    const QUrl url = SourceUrl(source);
    if (url.isLocalFile()) return QFileInfo(url.toLocalFile()).fileName();
    if (url.host().isEmpty()) return source;
    // port() is -1 when the URL spells out no port; with 8443 written in it the result is
    // host:8443.
    return url.port() == -1 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
}

SourceFetcher::SourceFetcher(int timeoutMs, qint64 maxBytes, QObject* parent)
    : QObject(parent), m_timeoutMs(timeoutMs), m_maxBytes(maxBytes) {
    m_idle.setSingleShot(true);
    m_idle.setInterval(timeoutMs);
    connect(&m_idle, &QTimer::timeout, this, [this] { Stop(TimedOut()); });
}

void SourceFetcher::Fetch(const QString& source, bool plainHttpAllowed) {
    m_bytes.clear();
    // A reason left from the previous source would make Stop ignore the new transfer's limits and
    // OnFinished report the old failure.
    m_stopReason.clear();
    const QUrl url = SourceUrl(source);
    if (url.isLocalFile()) {
        ReadLocal(url.toLocalFile());
        return;
    }
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QStringLiteral("https") && scheme != QStringLiteral("http"))) {
        emit Failed(QStringLiteral("indirizzo non valido"));
        return;
    }
    if (scheme == QStringLiteral("http") && !plainHttpAllowed) {
        emit Failed(QStringLiteral("indirizzo non sicuro (serve https)"));
        return;
    }

    QNetworkRequest request(url);
    // https stays https: a redirect may not lead to a less safe scheme.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // Qt's own timeout runs beside m_idle with the same length. Whichever fires first, the text is
    // the same: one sets the stop reason, the other ends in OperationCanceledError.
    request.setTransferTimeout(m_timeoutMs);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &SourceFetcher::OnReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_idle.start();
        // total is -1 when the server gives no length, so this test catches an announced size
        // early, while OnReadyRead counts what really arrives.
        if (total > m_maxBytes) {
            Stop(TooLarge(m_maxBytes));
            return;
        }
        emit Received(received, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &SourceFetcher::OnFinished);
    m_idle.start();
}

void SourceFetcher::Abort() { Stop(QStringLiteral("interrotto")); }

void SourceFetcher::ReadLocal(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit Failed(file.exists() ? QStringLiteral("il file non si può aprire")
                                  : QStringLiteral("file non trovato"));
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
    // Set before abort(), which can emit finished at once and so run OnFinished inside this call.
    m_stopReason = reason;
    m_reply->abort();  // finishes the reply, which reports the reason
}

void SourceFetcher::OnFinished() {
    m_idle.stop();
    QNetworkReply* reply = m_reply;
    if (reply == nullptr) return;
    // Deletion is deferred because this slot runs from the reply's own signal. The pointer is
    // cleared before Failed goes out, since UpdateJob answers that signal by fetching the next
    // source, and clearing it afterwards would drop the new reply.
    reply->deleteLater();
    m_reply = nullptr;
    if (!m_stopReason.isEmpty()) {
        emit Failed(m_stopReason);
        return;
    }
    m_bytes += reply->readAll();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status is tested before the network error, since Qt also reports a 404 as an error and
    // the code says more. With no HTTP answer, as for an unknown host, it is invalid and the error
    // decides.
    if (status.isValid() && status.toInt() != kHttpOk) {
        emit Failed(HttpStatusText(status.toInt()));
        return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // With 1000 bytes announced and 600 received this is true, and a closed connection then falls
    // through to the message that gives both counts.
    const bool cutShort = length.isValid() && length.toLongLong() != m_bytes.size();
    // A server that closes the connection after part of the file has cut the download short.
    if (reply->error() != QNetworkReply::NoError &&
        !(cutShort && reply->error() == QNetworkReply::RemoteHostClosedError)) {
        emit Failed(NetworkErrorText(*reply));
        return;
    }
    if (cutShort) {
        emit Failed(QStringLiteral("scaricamento interrotto a metà (ricevuti %1 byte su %2)")
                        .arg(m_bytes.size())
                        .arg(length.toLongLong()));
        return;
    }
    // Checked again because the readAll above may have added bytes that OnReadyRead had not
    // counted.
    if (m_bytes.size() > m_maxBytes) {
        emit Failed(TooLarge(m_maxBytes));
        return;
    }
    emit Fetched(m_bytes);
}
