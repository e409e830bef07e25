#include "paket.h"
#include "prozess.h"
#include "testumgebung.h"

#include <unistd.h>

using namespace Qt::StringLiterals;

class TestLintian : public QObject {
    Q_OBJECT
private slots:
    void debianAcceptsThePackages();
};

void TestLintian::debianAcceptsThePackages() {
    if (!vorhanden(u"lintian"_s))
        QSKIP("lintian is not installed: the package is not checked (apt-get install lintian)");
    const QString deb = hauptpaket();
    const QString ddeb = debugpaket();
    QVERIFY2(!deb.isEmpty() && !ddeb.isEmpty(), FORTOLAN_PAKETORDNER);

    QStringList argumente{u"--fail-on"_s, u"error,warning"_s};
    if (::geteuid() == 0)
        argumente.append(u"--allow-root"_s);
    const Werkzeuglauf lauf = werkzeug(u"lintian"_s, argumente + QStringList{deb, ddeb});

    qInfo("lintian: %s%s", lauf.ausgabe.constData(), lauf.fehler.constData());
    QVERIFY(lauf.gelaufen);
    QCOMPARE(lauf.status, 0);
    // Not one error or warning, overridden ones aside.
    for (const QByteArray& zeile : lauf.ausgabe.split('\n'))
        QVERIFY2(!zeile.startsWith("E: ") && !zeile.startsWith("W: "), zeile.constData());
}

FORTOLAN_KERNTEST_MAIN(TestLintian)
#include "tst_lintian.moc"
