/*
 * Checks the shell completion of the FORTOLAN_REIHEN_PROGRAMM program by calling its function
 * _fortolan_reihen in a real bash, started anew for each case. initTestCase first stores six
 * games, which the later cases expect back as completions of --spiel. Each case hands
 * vervollstaendigen the split words and the typed line; the script there fills bash's COMP_
 * variables, calls the function and prints COMPREPLY, which zeilen turns into a list to compare.
 */
#include "prozess.h"
#include "store/spielliste.h"
#include "testumgebung.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QString bashcompletion = u"/usr/share/bash-completion/bash_completion"_s;

// Completes a command line as bash does at its end: the words as readline splits them ("=" is a
// word of its own), the line as typed. The completions, one a line.
Werkzeuglauf vervollstaendigen(const QStringList& woerter, const QString& zeile) {
    // With bash -c the first argument after the script becomes $0, so "$@" begins with the
    // program, and $# - 1 is the index of the last word: for program, --spiel, An it is 2. Exit 1
    // marks a file that fails to load; a call that offers nothing still ends with 0.
    const QString skript = uR"(
        source "$BASHCOMPLETION" || exit 1
        source "$VERVOLLSTAENDIGUNG" || exit 1
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMP_LINE=$ZEILE
        COMP_POINT=${#COMP_LINE}
        COMPREPLY=()
        _fortolan_reihen "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}"
    )"_s;
    QProcessEnvironment umgebung;
    umgebung.insert(u"BASHCOMPLETION"_s, bashcompletion);
    umgebung.insert(u"VERVOLLSTAENDIGUNG"_s, QStringLiteral(FORTOLAN_VERVOLLSTAENDIGUNG));
    // Joined without a separator, so zeile has to begin with its own blank.
    umgebung.insert(u"ZEILE"_s, QStringLiteral(FORTOLAN_REIHEN_PROGRAMM) + zeile);
    umgebung.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    return werkzeug(u"bash"_s,
                    QStringList{u"-c"_s, skript, u"bash"_s, QStringLiteral(FORTOLAN_REIHEN_PROGRAMM)} +
                        woerter,
                    umgebung, testheim());
}

QStringList zeilen(const QByteArray& ausgabe) {
    // The newline after the last completion would otherwise give an empty entry at the end.
    return QString::fromUtf8(ausgabe).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestVervollstaendigung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyOptionOfTheHelp();
    void completions_data();
    void completions();
};

void TestVervollstaendigung::initTestCase() {
    if (!QFile::exists(bashcompletion))
        QSKIP("bash-completion is not installed (apt-get install bash-completion)");
    // A name is quoted for the shell, never run: the one that looks like a command makes no file.
    einstellungen::Speicher speicher;
    // "Anna" and "anna" are two games, and the names are stored in another order than
    // completions_data expects them back.
    for (const QString& spiel :
         {u"Anna Maria"_s, u"anna"_s, u"Jürgen"_s, u"$(touch marke)"_s, u"Anna"_s, u"Bernd"_s})
        QCOMPARE(spielliste::feldspeichern(speicher, spiel, u"Txtvorname"_s, u"abc"_s),
                 einstellungen::Speicher::Schreiben::gespeichert);
}

void TestVervollstaendigung::everyOptionOfTheHelp() {
    const Werkzeuglauf lauf = vervollstaendigen({u"-"_s}, u" -"_s);
    QVERIFY2(lauf.status == 0, lauf.fehler.constData());
    QStringList angeboten = zeilen(lauf.ausgabe);
    angeboten.sort();

    QStringList hilfe = hilfeoptionen(QStringLiteral(FORTOLAN_REIHEN_PROGRAMM)).keys();
    hilfe.sort();
    // Two empty lists would compare equal below; this rules that out.
    QVERIFY(hilfe.contains(u"--spiele"_s));
    QCOMPARE(angeboten, hilfe);
}

void TestVervollstaendigung::completions_data() {
    QTest::addColumn<QStringList>("woerter"); // after the program's name
    QTest::addColumn<QString>("zeile");       // after the program's name
    QTest::addColumn<QStringList>("angeboten");

    const QStringList alle{
        u"\\$\\(touch\\ marke\\)"_s, u"Anna"_s, u"Anna\\ Maria"_s, u"Bernd"_s, u"Jürgen"_s, u"anna"_s};
    QTest::newRow("options begun") << QStringList{u"--sp"_s} << u" --sp"_s
                                   << QStringList{u"--spiel"_s, u"--spiele"_s};
    // The empty last word stands for the blank typed after --spiel. Without it the word to
    // complete would be --spiel itself.
    QTest::newRow("every game after --spiel")
        << QStringList{u"--spiel"_s, QString()} << u" --spiel "_s << alle;
    QTest::newRow("a name begun") << QStringList{u"--spiel"_s, u"An"_s} << u" --spiel An"_s
                                  << QStringList{u"Anna"_s, u"Anna\\ Maria"_s};
    QTest::newRow("a name begun with its blank escaped")
        << QStringList{u"--vorname"_s, u"x"_s, u"--spiel"_s, u"Anna\\ "_s}
        << u" --vorname x --spiel Anna\\ "_s << QStringList{u"Anna\\ Maria"_s};
    // Here the word before the last is "=", not the option, and the name alone is expected,
    // without "--spiel=" before it.
    QTest::newRow("a name after an equals sign")
        << QStringList{u"--spiel"_s, u"="_s, u"J"_s} << u" --spiel=J"_s << QStringList{u"Jürgen"_s};
    QTest::newRow("a name in other letter case")
        << QStringList{u"--spiel"_s, u"a"_s} << u" --spiel a"_s << QStringList{u"anna"_s};
    QTest::newRow("nothing for a first name")
        << QStringList{u"--vorname"_s, QString()} << u" --vorname "_s << QStringList{};
}

void TestVervollstaendigung::completions() {
    QFETCH(QStringList, woerter);
    QFETCH(QString, zeile);
    QFETCH(QStringList, angeboten);

    const Werkzeuglauf lauf = vervollstaendigen(woerter, zeile);

    QVERIFY2(lauf.gelaufen && lauf.status == 0, lauf.fehler.constData());
    QCOMPARE(zeilen(lauf.ausgabe), angeboten);
    QVERIFY(!QFile::exists(testheim() + u"/marke"_s));
}

FORTOLAN_KERNTEST_MAIN(TestVervollstaendigung)
#include "tst_vervollstaendigung.moc"
