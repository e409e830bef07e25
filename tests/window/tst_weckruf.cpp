#include "testumgebung.h"
#include "window/weckruf.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

QString pfad() {
    return weckruf::socketpfad(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                               u"/Fortolan.lock"_s);
}

// The second start runs in a process of its own; here a thread of its own stands in for it,
// so the running side's event loop can answer meanwhile.
std::optional<QRect> weckenimhintergrund(const QString& token) {
    std::optional<QRect> ort;
    QThread* t = QThread::create([&] { ort = weckruf::wecken(pfad(), {token}); });
    t->start();
    while (!t->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    t->wait();
    delete t;
    return ort;
}

} // namespace

class TestWeckruf : public QObject {
    Q_OBJECT
private slots:
    void besideTheLock();
    void secondStartIsAnswered_data();
    void secondStartIsAnswered();
    void nobodyListening();
    void strangeLineIsIgnored();
    void leftOverSocketIsTakenOver();
};

void TestWeckruf::besideTheLock() {
    QCOMPARE(weckruf::socketpfad(u"/run/user/1000/Fortolan.lock"_s), u"/run/user/1000/Fortolan.wecken"_s);
    QCOMPARE(weckruf::socketpfad(QString()), QString());
}

void TestWeckruf::secondStartIsAnswered_data() {
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("erwartet");
    QTest::addRow("no token") << QString() << QString();
    QTest::addRow("Wayland's token") << u"4f1e0c2a-token_1"_s << u"4f1e0c2a-token_1"_s;
    // A token is one word: one with a line break could smuggle in a request of its own.
    QTest::addRow("token with a line break") << u"abc\nwecken x"_s << QString();
}

void TestWeckruf::secondStartIsAnswered() {
    QFETCH(QString, token);
    QFETCH(QString, erwartet);
    weckruf::Empfaenger e;
    QVERIFY(e.lauschen(pfad()));
    e.setzeort(QRect(120, 80, 697, 473));
    QSignalSpy geweckt(&e, &weckruf::Empfaenger::geweckt);
    const auto ort = weckenimhintergrund(token);
    QCOMPARE(ort, std::optional<QRect>(QRect(120, 80, 697, 473)));
    QCOMPARE(geweckt.size(), 1);
    QCOMPARE(geweckt[0][0].value<weckruf::Anfrage>().token, erwartet);
    // Only the user reaches the socket.
    QCOMPARE(QFileInfo(pfad()).permissions() &
                 (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
             QFile::Permissions());
}

void TestWeckruf::nobodyListening() {
    QVERIFY(!weckruf::wecken(pfad(), {}, 300));
}

void TestWeckruf::strangeLineIsIgnored() {
    weckruf::Empfaenger e;
    QVERIFY(e.lauschen(pfad()));
    QSignalSpy geweckt(&e, &weckruf::Empfaenger::geweckt);
    QLocalSocket s;
    s.connectToServer(pfad());
    QVERIFY(s.waitForConnected(2000));
    s.write("hallo\n");
    QVERIFY(s.waitForBytesWritten(2000));
    QTRY_COMPARE(s.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(geweckt.size(), 0);
}

void TestWeckruf::leftOverSocketIsTakenOver() {
    {
        weckruf::Empfaenger alt;
        QVERIFY(alt.lauschen(pfad()));
    }
    // A crashed run leaves its socket file behind; the next holder of the lock listens there.
    QFile(pfad()).open(QIODevice::WriteOnly);
    weckruf::Empfaenger e;
    QVERIFY(e.lauschen(pfad()));
    QSignalSpy geweckt(&e, &weckruf::Empfaenger::geweckt);
    QVERIFY(weckenimhintergrund(QString()));
    QCOMPARE(geweckt.size(), 1);
}

FORTOLAN_KERNTEST_MAIN(TestWeckruf)
#include "tst_weckruf.moc"
