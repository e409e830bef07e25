/*
 * Checks which Qt platform plugins plattform::wahl asks for. choice_data() lays out one row for
 * each mix of environment values and arguments, and choice() runs once for each row and compares
 * the answer byte for byte. An empty answer means that nothing is imposed, so Qt or the user's own
 * setting decides.
 */
#include "testumgebung.h"
#include "window/plattform.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPlattform : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

void TestPlattform::choice_data() {
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("erwartet");
    // The program's name alone, so that the rows using it turn on the three environment values.
    const QStringList ohne{u"Fortolan"_s};
    QTest::addRow("both offered, none chosen: X11, Wayland if X11 fails")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << ohne << QByteArray("xcb;wayland");
    QTest::addRow("X11 only") << QByteArray() << QByteArray(":1") << QByteArray() << ohne
                              << QByteArray("xcb");
    QTest::addRow("Wayland only: Qt's own choice")
        << QByteArray() << QByteArray() << QByteArray("wayland-0") << ohne << QByteArray();
    // With the same two displays and no choice the first row expects xcb;wayland; the empty answer
    // here shows that the user's value goes first.
    QTest::addRow("user chose Wayland")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << ohne << QByteArray();
    QTest::addRow("user chose offscreen")
        << QByteArray("offscreen") << QByteArray(":0") << QByteArray() << ohne << QByteArray();
    QTest::addRow("user chose by argument")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0")
        << QStringList{u"Fortolan"_s, u"-platform"_s, u"wayland"_s} << QByteArray();
    QTest::addRow("user chose by the long argument")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0")
        << QStringList{u"Fortolan"_s, u"--platform"_s, u"wayland"_s} << QByteArray();
    QTest::addRow("no window system at all")
        << QByteArray() << QByteArray() << QByteArray() << ohne << QByteArray();
}

void TestPlattform::choice() {
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, erwartet);
    // The three values are all of type QByteArray, so a swapped order would still compile.
    QCOMPARE(plattform::wahl({qpa, display, wayland}, argumente), erwartet);
}

FORTOLAN_KERNTEST_MAIN(TestPlattform)
#include "tst_plattform.moc"
