/*
 * Checks that versionstext joins major, a dot, revision and then minor, running once per data row.
 */
#include "testumgebung.h"
#include "window/version.h"

class TestVersion : public QObject {
    Q_OBJECT
private slots:
    void versionText_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.0 rev 0") << 1 << 0 << 0 << QStringLiteral("1.00");
        // Revision precedes minor, so 1, 2, 5 gives 1.52, not 1.25.
        QTest::newRow("1.2 rev 5") << 1 << 2 << 5 << QStringLiteral("1.52");
        QTest::newRow("2.10 rev 3") << 2 << 10 << 3 << QStringLiteral("2.310");
        // Two-digit parts are neither padded nor carried: 12 then 7 gives 127.
        QTest::newRow("0.7 rev 12") << 0 << 7 << 12 << QStringLiteral("0.127");
    }
    void versionText() {
        // Names and types must match the columns declared in versionText_data.
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, text);
        QCOMPARE(versionstext(major, minor, revision), text);
    }
};

FORTOLAN_KERNTEST_MAIN(TestVersion)
#include "tst_version.moc"
