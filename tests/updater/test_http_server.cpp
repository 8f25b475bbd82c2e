/*
 * Serves canned HTTP replies on the loopback address. The constructor creates the QTcpServer
 * inside the worker thread, and its sockets are handled there as well. A connection gathers bytes
 * until the headers are complete, then the path is looked up and answered once. Tests change the
 * replies from their own thread, so the table is guarded by a mutex. The destructor deletes the
 * server in its thread before stopping that thread.
 */
#include "test_http_server.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// The length is passed in and not taken from a body, which lets a reply announce more bytes than
// it sends.
QByteArray Header(const char* status, qsizetype length) {
    return QByteArray("HTTP/1.1 ") + status +
           "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nConnection: close\r\n\r\n";
}

void Answer(QTcpSocket* socket, const HttpReply& reply) {
    switch (reply.kind) {
        case HttpReply::Kind::Serve:
            socket->write(Header("200 OK", reply.body.size()) + reply.body);
            // disconnectFromHost() sends what is still waiting to be written before it closes.
            socket->disconnectFromHost();
            break;
        case HttpReply::Kind::NotFound: {
            const QByteArray body = "not found";
            socket->write(Header("404 Not Found", body.size()) + body);
            socket->disconnectFromHost();
            break;
        }
        case HttpReply::Kind::DropHalfway:
            // Promises the whole body, sends half of it and closes.
            socket->write(Header("200 OK", reply.body.size()) + reply.body.left(reply.body.size() / 2));
            socket->disconnectFromHost();
            break;
        // The connection stays open without a byte sent, so the client has to end it by its own
        // timeout.
        case HttpReply::Kind::Silent:
            break;
    }
}

}  // namespace

TestHttpServer::TestHttpServer() {
    m_context.moveToThread(&m_thread);
    m_thread.start();
    // The call blocks until the lambda has run, so m_port is set when the constructor returns and
    // Url() can read it without the lock.
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            m_server = new QTcpServer;
            // Port 0 lets the system choose a free port.
            m_server->listen(QHostAddress::LocalHost, 0);
            m_port = m_server->serverPort();
            QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
                while (QTcpSocket* socket = m_server->nextPendingConnection()) {
                    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                        // A request may arrive in pieces, so what came so far is kept on the
                        // socket.
                        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
                        socket->setProperty("request", request);
                        if (!request.contains("\r\n\r\n") || socket->property("answered").toBool()) return;
                        socket->setProperty("answered", true);
                        // "GET /storico.zip HTTP/1.1" splits into three words, the second being
                        // the path.
                        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
                        Answer(socket,
                               ReplyFor(words.size() > 1 ? QString::fromLatin1(words[1]) : QString()));
                    });
                    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                }
            });
        },
        Qt::BlockingQueuedConnection);
}

TestHttpServer::~TestHttpServer() {
    // Must come before quit(), because the queued call needs the thread's event loop still
    // running.
    QMetaObject::invokeMethod(
        &m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void TestHttpServer::Set(const QString& path, HttpReply reply) {
    const QMutexLocker lock(&m_mutex);
    m_replies.insert(path, std::move(reply));
}

HttpReply TestHttpServer::ReplyFor(const QString& path) const {
    const QMutexLocker lock(&m_mutex);
    // A path that was not set gives a default HttpReply, whose kind is NotFound.
    return m_replies.value(path);
}

QString TestHttpServer::Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QString ClosedPortUrl(const QString& path) {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
}
