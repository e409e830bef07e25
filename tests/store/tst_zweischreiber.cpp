#include "store/einstellungen.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;
using Schreiben = einstellungen::Speicher::Schreiben;

// Two Fortolan writing the same settings file at once (possible when the instance lock cannot be
// made): each reads, changes and replaces the whole file, so without a lock one of them would
// write over what the other stored in between.
class TestZweischreiber : public QObject {
    Q_OBJECT
private slots:
    void everyReportedStoreIsInTheFile();
};

namespace {

constexpr int stores = 40;
constexpr int runden = 3;

// One writer, started as this program: waits for the start signal (a file), then stores its
// keys one by one and prints each key whose store was reported done.
int schreiber(const QString& pfad, const QString& spiel, const QString& los) {
    for (int warten = 0; !QFileInfo::exists(los); ++warten) {
        if (warten > 20000)
            return 3;
        QThread::usleep(500);
    }
    einstellungen::Speicher speicher(pfad);
    for (int k = 0; k < stores; ++k) {
        const QString schluessel = spiel + u"|Feld%1"_s.arg(k);
        const Schreiben s = speicher.aendern(u"Liste"_s, {{schluessel, u"Wert %1"_s.arg(k)}});
        if (s == Schreiben::gespeichert)
            std::printf("%s\n", qPrintable(schluessel));
        else
            std::fprintf(stderr, "%s: %d\n", qPrintable(schluessel), int(s));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

void TestZweischreiber::everyReportedStoreIsInTheFile() {
    const QString pfad = testheim() + u"/config/Fortolan/Fortolan.conf"_s;
    const QString los = testheim() + u"/los"_s;
    for (int runde = 0; runde < runden; ++runde) {
        testdatenleeren();
        QFile::remove(los);
        QProcess erster;
        QProcess zweiter;
        for (auto [prozess, spiel] : {std::pair{&erster, u"Anna"_s}, std::pair{&zweiter, u"Bert"_s}}) {
            prozess->setProcessChannelMode(QProcess::SeparateChannels);
            prozess->start(QCoreApplication::applicationFilePath(), {u"--schreiber"_s, pfad, spiel, los});
            QVERIFY(prozess->waitForStarted(30000));
        }
        {
            QFile signal(los);
            QVERIFY(signal.open(QIODevice::WriteOnly));
        }
        QStringList gemeldet;
        for (QProcess* prozess : {&erster, &zweiter}) {
            QVERIFY(prozess->waitForFinished(120000));
            QCOMPARE(prozess->exitStatus(), QProcess::NormalExit);
            QCOMPARE(prozess->exitCode(), 0);
            const QStringList zeilen =
                QString::fromUtf8(prozess->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            // Each got through: neither waited the other out.
            QVERIFY2(!zeilen.isEmpty(), prozess->readAllStandardError().constData());
            gemeldet += zeilen;
        }
        einstellungen::Speicher speicher(pfad);
        const auto gruppe = speicher.abschnitt(u"Liste"_s);
        QVERIFY(gruppe);
        QStringList imdatei;
        for (const inidatei::Eintrag& e : *gruppe)
            imdatei.append(e.schluessel);
        for (const QString& schluessel : std::as_const(gemeldet))
            QVERIFY2(imdatei.contains(schluessel), qPrintable(u"lost: "_s + schluessel));
    }
}

int main(int argc, char** argv) {
    if (argc == 5 && qstrcmp(argv[1], "--schreiber") == 0) {
        QCoreApplication app(argc, argv);
        return schreiber(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]), QFile::decodeName(argv[4]));
    }
    return testausfuehren<QCoreApplication, TestZweischreiber>(argc, argv);
}

#include "tst_zweischreiber.moc"
