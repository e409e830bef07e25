/*
 * Carries a one-line request and a one-line answer over a local socket. Both ends get the same
 * address when they derive it with socketpfad() from the same lock path. The listening end runs on
 * Qt's signals, so it needs an event loop; the asking end blocks in wecken(). A request is
 * "wecken", a space and a token; the answer is the four numbers of the rectangle last given to
 * setzeort().
 */
#include "weckruf.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

using namespace Qt::StringLiterals;

namespace weckruf {

namespace {

// One request line and one answer line; anything longer is no request of ours.
constexpr qint64 hoechstlaenge = 4096;

} // namespace

QString socketpfad(const QString& sperrpfad) {
    if (sperrpfad.isEmpty())
        return {};
    // Only the lock's folder counts: /tmp/a/x.lock gives /tmp/a/Fortolan.wecken.
    return QFileInfo(sperrpfad).absolutePath() + u"/Fortolan.wecken"_s;
}

Empfaenger::Empfaenger(QObject* eltern) : QObject(eltern) {}

bool Empfaenger::lauschen(const QString& pfad) {
    if (pfad.isEmpty())
        return false;
    // Accepted sockets are children of the server, so listening again also ends their connections.
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Whoever holds the lock is the only Fortolan: a socket still there was left by a crash.
    QLocalServer::removeServer(pfad);
    if (!m_server->listen(pfad))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                // A line may arrive in pieces; what is there stays buffered until the next
                // readyRead.
                if (!s->canReadLine()) {
                    if (s->bytesAvailable() > hoechstlaenge)
                        s->abort();
                    return;
                }
                const QByteArray zeile = s->readLine(hoechstlaenge).trimmed();
                if (!zeile.startsWith("wecken")) {
                    s->abort();
                    return;
                }
                Anfrage anfrage;
                // "wecken abc" gives "abc"; a bare "wecken" gives an empty token.
                anfrage.token = QString::fromUtf8(zeile.mid(6).trimmed());
                // Directly connected slots run before the answer is written, so a setzeort() there
                // still counts.
                emit geweckt(anfrage);
                s->write(u"%1 %2 %3 %4\n"_s.arg(m_ort.x())
                             .arg(m_ort.y())
                             .arg(m_ort.width())
                             .arg(m_ort.height())
                             .toUtf8());
                // Closes only after the pending answer is written; disconnected then deletes the
                // socket.
                s->disconnectFromServer();
            });
        }
    });
    return true;
}

std::optional<QRect> wecken(const QString& pfad, const Anfrage& anfrage, int wartezeit) {
    if (pfad.isEmpty())
        return std::nullopt;
    QLocalSocket s;
    s.connectToServer(pfad);
    if (!s.waitForConnected(wartezeit))
        return std::nullopt;
    // A token is one word of printable characters; anything else is not passed on.
    QByteArray token = anfrage.token.toUtf8();
    // A line break in the token would end the request early.
    for (const char c : token) {
        if (c <= ' ' || c == 127) {
            token.clear();
            break;
        }
    }
    s.write("wecken " + token + "\n");
    if (!s.waitForBytesWritten(wartezeit))
        return std::nullopt;
    // Each wait gets the full wartezeit again.
    while (!s.canReadLine()) {
        if (!s.waitForReadyRead(wartezeit))
            return std::nullopt;
    }
    const QList<QByteArray> teile = s.readLine(hoechstlaenge).trimmed().split(' ');
    if (teile.size() != 4)
        return std::nullopt;
    return QRect(teile[0].toInt(), teile[1].toInt(), teile[2].toInt(), teile[3].toInt());
}

} // namespace weckruf
