#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

// A web server on the loopback for tests: each path answers with its status and body, or, when
// told so, never answers at all.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Page {
        int status = 200;
        QByteArray body;
        bool silent = false; // accepts the request and never answers
    };

    LocalHttpServer();

    // http://127.0.0.1:<port>
    QUrl base() const;
    void serve(const QString& path, const Page& page) { m_pages.insert(path, page); }
    // Paths asked for, in order.
    QStringList requests;

private:
    void answer(QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, Page> m_pages;
};
