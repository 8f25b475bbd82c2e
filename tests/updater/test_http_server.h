#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

class QTcpServer;

// What the server does for one path.
struct HttpReply {
    enum class Kind { Serve, NotFound, DropHalfway, Silent };
    Kind kind = Kind::NotFound;
    QByteArray body;
};

// An address on 127.0.0.1 where nothing listens: a port that was free a moment ago.
QString ClosedPortUrl(const QString& path);

// A plain HTTP server on 127.0.0.1 in a thread of its own, so it answers while a test blocks on a
// child process. Unknown paths get 404.
class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void Set(const QString& path, HttpReply reply);
    QString Url(const QString& path) const;
    HttpReply ReplyFor(const QString& path) const;

private:
    QThread m_thread;
    QObject m_context;               // runs the server's work in m_thread
    QTcpServer* m_server = nullptr;  // lives in m_thread
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QHash<QString, HttpReply> m_replies;
};
