/*
 * Serves canned HTTP replies to a test from a thread with its own event loop. The constructor
 * starts that thread and blocks until run() has tried to bind a port, so port() and url() can be
 * used straight afterwards. The test fills two tables keyed by path and reads a request counter,
 * while the socket handlers in run() use the same three members; one mutex guards them. The
 * destructor ends the event loop and joins the thread.
 */
#pragma once

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <memory>

// A small web server on 127.0.0.1, started by a test, in a thread of its own: it answers while
// the test waits on a window or on a process alike. Each path gets the answer the test sets;
// nothing reaches beyond this machine. With a certificate and key it speaks TLS.
class Probeserver : public QThread {
public:
    struct Antwort {
        int status = 200;
        QByteArray koerper;
        QByteArray art = "application/json";
        // Takes the request and never answers: a source that keeps silent.
        bool schweigen = false;
    };

    // Certificate and key must be in their members before start(), because run() reads them
    // without a lock.
    explicit Probeserver(QByteArray zertifikat = {}, QByteArray schluessel = {})
        : m_zertifikat(std::move(zertifikat)), m_schluessel(std::move(schluessel)) {
        start();
        // Waits for the release in run(), which comes after m_port is written; this hand-over is
        // why port() needs no lock.
        m_bereit.acquire();
    }
    // run() uses the members until it returns, so the thread has to be joined before they are
    // destroyed.
    ~Probeserver() override {
        quit();
        wait();
    }

    // Replaces an earlier answer for the path and may be called while the server runs; the next
    // request sees it.
    void setzen(const QString& pfad, const Antwort& antwort) {
        QMutexLocker sperre(&m_sperre);
        m_antworten.insert(pfad, antwort);
    }
    // The path sends the fetch on to this address (302 Found).
    void umleiten(const QString& pfad, const QByteArray& ziel) {
        QMutexLocker sperre(&m_sperre);
        m_umleitungen.insert(pfad, ziel);
    }
    // Counts each request whose header arrived in full, including silent, redirected and unknown
    // paths.
    int anfragen() {
        QMutexLocker sperre(&m_sperre);
        return m_anfragen;
    }
    quint16 port() const { return m_port; }
    QUrl url(const QString& pfad) const {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(m_zertifikat.isEmpty() ? QStringLiteral("http") : QStringLiteral("https"))
                        .arg(m_port)
                        .arg(pfad));
    }

    // A certificate for 127.0.0.1 that no one signed, made with openssl; empty without it.
    static bool zertifikatmachen(const QString& ordner, QByteArray& zertifikat, QByteArray& schluessel) {
        // With -nodes the key is written without a passphrase, so run() can load it without asking
        // for one.
        QProcess p;
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                 QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                 QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                 QStringLiteral("-keyout"), ordner + QStringLiteral("/schluessel.pem"),
                 QStringLiteral("-out"), ordner + QStringLiteral("/zertifikat.pem")});
        // waitForFinished() also returns false when openssl cannot be started, so a machine
        // without it ends here.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return false;
        QFile z(ordner + QStringLiteral("/zertifikat.pem"));
        QFile s(ordner + QStringLiteral("/schluessel.pem"));
        if (!z.open(QIODevice::ReadOnly) || !s.open(QIODevice::ReadOnly))
            return false;
        zertifikat = z.readAll();
        schluessel = s.readAll();
        return !zertifikat.isEmpty() && !schluessel.isEmpty();
    }

protected:
    void run() override {
        std::unique_ptr<QTcpServer> server;
        if (m_zertifikat.isEmpty()) {
            server = std::make_unique<QTcpServer>();
        } else {
            auto tls = std::make_unique<QSslServer>();
            QSslConfiguration konfig = QSslConfiguration::defaultConfiguration();
            konfig.setLocalCertificate(QSslCertificate(m_zertifikat, QSsl::Pem));
            konfig.setPrivateKey(QSslKey(m_schluessel, QSsl::Rsa, QSsl::Pem));
            konfig.setPeerVerifyMode(QSslSocket::VerifyNone);
            tls->setSslConfiguration(konfig);
            server = std::move(tls);
        }
        // Port 0 lets the system pick a free port, so several servers can run side by side.
        server->listen(QHostAddress::LocalHost, 0);
        m_port = server->serverPort();
        QObject::connect(
            server.get(), &QTcpServer::pendingConnectionAvailable, server.get(), [this, &server] {
                // One signal may stand for several waiting connections, so the queue is drained
                // until it returns null.
                while (QTcpSocket* s = server->nextPendingConnection()) {
                    // A request may arrive in pieces. The handler's copy of the pointer keeps this
                    // buffer alive as long as the connection's handler.
                    auto puffer = std::make_shared<QByteArray>();
                    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, puffer] {
                        *puffer += s->readAll();
                        if (!puffer->contains("\r\n\r\n"))
                            return;
                        // "GET /a HTTP/1.1" splits into three parts, and part 1, "/a", is the key.
                        // A query string stays part of it.
                        const QList<QByteArray> kopf = puffer->left(puffer->indexOf("\r\n")).split(' ');
                        const QString pfad = kopf.size() > 1 ? QString::fromLatin1(kopf[1]) : QString();
                        puffer->clear();
                        Antwort a;
                        QByteArray umleitung;
                        {
                            // The lock covers only the count and the copies; the reply is written
                            // without it.
                            QMutexLocker sperre(&m_sperre);
                            ++m_anfragen;
                            a = m_antworten.value(pfad, Antwort{404, "nicht da", "text/plain", false});
                            umleitung = m_umleitungen.value(pfad);
                        }
                        if (a.schweigen)
                            return;
                        // A redirect wins over an answer set for the same path, unless that answer
                        // is a silent one.
                        if (!umleitung.isEmpty()) {
                            s->write("HTTP/1.1 302 Found\r\nLocation: " + umleitung +
                                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                            s->disconnectFromHost();
                            return;
                        }
                        s->write("HTTP/1.1 " + QByteArray::number(a.status) +
                                 (a.status == 200 ? " OK" : " Not Found") + "\r\nContent-Type: " + a.art +
                                 "\r\nContent-Length: " + QByteArray::number(a.koerper.size()) +
                                 "\r\nConnection: close\r\n\r\n" + a.koerper);
                        // Closes only after the queued reply has been written out.
                        s->disconnectFromHost();
                    });
                    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                }
            });
        m_bereit.release();
        exec();
        // The server and the sockets it owns belong to this thread, so they are destroyed here,
        // once the loop has ended.
        server.reset();
    }

private:
    QByteArray m_zertifikat;
    QByteArray m_schluessel;
    QMutex m_sperre;
    QHash<QString, Antwort> m_antworten;
    QHash<QString, QByteArray> m_umleitungen;
    int m_anfragen = 0;
    QSemaphore m_bereit;
    quint16 m_port = 0;
};
