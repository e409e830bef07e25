#include "paket.h"
#include "prozess.h"
#include "testumgebung.h"

#include <unistd.h>

using namespace Qt::StringLiterals;

class TestLintian : public QObject {
    Q_OBJECT
private slots:
    void debianAcceptsThePackages();
    void programsHardened();
};

namespace {

QStringList lintianargumente(QStringList argumente) {
    if (::geteuid() == 0)
        argumente.append(u"--allow-root"_s);
    return argumente;
}

} // namespace

void TestLintian::debianAcceptsThePackages() {
    if (!vorhanden(u"lintian"_s))
        QSKIP("lintian is not installed: the package is not checked (apt-get install lintian)");
    const QString deb = hauptpaket();
    const QString ddeb = debugpaket();
    QVERIFY2(!deb.isEmpty() && !ddeb.isEmpty(), FORTOLAN_PAKETORDNER);

    const Werkzeuglauf lauf =
        werkzeug(u"lintian"_s, lintianargumente({u"--fail-on"_s, u"error,warning"_s, deb, ddeb}));

    qInfo("lintian: %s%s", lauf.ausgabe.constData(), lauf.fehler.constData());
    QVERIFY(lauf.gelaufen);
    QCOMPARE(lauf.status, 0);
    // Not one error or warning, overridden ones aside.
    for (const QByteArray& zeile : lauf.ausgabe.split('\n'))
        QVERIFY2(!zeile.startsWith("E: ") && !zeile.startsWith("W: "), zeile.constData());
}

// Debian's hardening of the programs, down to the tags lintian only mentions as information: a
// program built as a position-independent executable, its relocations read-only and bound at
// start, and the C library's checked calls where it copies into buffers of known size.
void TestLintian::programsHardened() {
#ifdef FORTOLAN_SANITIZER
    QSKIP("the sanitizer build checks memory calls itself: the release build is the hardened one");
#endif
    if (!vorhanden(u"lintian"_s))
        QSKIP("lintian is not installed: the package is not checked (apt-get install lintian)");
    const QString deb = hauptpaket();
    QVERIFY2(!deb.isEmpty(), FORTOLAN_PAKETORDNER);

    const Werkzeuglauf lauf =
        werkzeug(u"lintian"_s, lintianargumente({u"--display-info"_s, u"--fail-on"_s, u"info"_s, u"--tags"_s,
                                                 u"hardening-no-pie,hardening-no-relro,hardening-no-bindnow,"
                                                 u"hardening-no-fortify-functions"_s,
                                                 deb}));

    QVERIFY(lauf.gelaufen);
    QVERIFY2(lauf.status == 0 && lauf.ausgabe.trimmed().isEmpty(), (lauf.ausgabe + lauf.fehler).constData());
}

FORTOLAN_KERNTEST_MAIN(TestLintian)
#include "tst_lintian.moc"
