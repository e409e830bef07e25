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
    QStringList pakete{hauptpaket()};
#ifdef FORTOLAN_DEBUGPAKET
    pakete.append(debugpaket());
#endif
    for (const QString& paket : std::as_const(pakete))
        QVERIFY2(!paket.isEmpty(), FORTOLAN_PAKETORDNER);

    const Werkzeuglauf lauf =
        werkzeug(u"lintian"_s, lintianargumente(QStringList{u"--fail-on"_s, u"error,warning"_s} + pakete));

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

    QString marken = u"hardening-no-pie,hardening-no-relro,hardening-no-bindnow"_s;
    // The checked calls need an optimised build; a debug build is hardened as far as it can be.
#ifdef FORTOLAN_OPTIMIERT
    marken += u",hardening-no-fortify-functions"_s;
#endif
    const Werkzeuglauf lauf = werkzeug(u"lintian"_s, lintianargumente({u"--display-info"_s, u"--fail-on"_s,
                                                                       u"info"_s, u"--tags"_s, marken, deb}));

    QVERIFY(lauf.gelaufen);
    QVERIFY2(lauf.status == 0 && lauf.ausgabe.trimmed().isEmpty(), (lauf.ausgabe + lauf.fehler).constData());
}

FORTOLAN_KERNTEST_MAIN(TestLintian)
#include "tst_lintian.moc"
