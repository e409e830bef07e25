#pragma once

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// One run of an outside tool, for the tests of what the package carries.
struct Werkzeuglauf {
    bool gelaufen = false; // started and ended by itself
    int status = -1;
    QByteArray ausgabe;
    QByteArray fehler;
};

// Runs a program to its end; the environment is the test's own with the given changes.
inline Werkzeuglauf werkzeug(const QString& programm, const QStringList& argumente,
                             const QProcessEnvironment& zusatz = {}, const QString& ordner = {}) {
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const QString& name : zusatz.keys())
        umgebung.insert(name, zusatz.value(name));
    prozess.setProcessEnvironment(umgebung);
    if (!ordner.isEmpty())
        prozess.setWorkingDirectory(ordner);
    prozess.start(programm, argumente);
    Werkzeuglauf lauf;
    // Only a guard against a hang, far above any real run.
    if (!prozess.waitForFinished(540000)) {
        prozess.kill();
        prozess.waitForFinished();
        lauf.fehler = prozess.readAllStandardError();
        return lauf;
    }
    lauf.gelaufen = prozess.exitStatus() == QProcess::NormalExit;
    lauf.status = prozess.exitCode();
    lauf.ausgabe = prozess.readAllStandardOutput();
    lauf.fehler = prozess.readAllStandardError();
    if (prozess.error() == QProcess::FailedToStart)
        lauf.fehler = "nicht gestartet: " + programm.toUtf8();
    return lauf;
}

inline bool vorhanden(const QString& programm) {
    return !QStandardPaths::findExecutable(programm).isEmpty();
}

// Each option by its name, true when it takes a value.
using Optionen = QMap<QString, bool>;

// The options as a program's --help lists them: "  -h, --help", "      --version", "  --vorname TEXT".
inline Optionen hilfeoptionen(const QString& programm) {
    const Werkzeuglauf lauf = werkzeug(programm, {QStringLiteral("--help")});
    Optionen optionen;
    static const QRegularExpression zeile(
        QStringLiteral("^  +(?:(-[a-zA-Z]), +)?(--[a-z0-9-]+)( [A-Z\u00c4\u00d6\u00dc]+)?(?: |$)"));
    for (const QString& z : QString::fromUtf8(lauf.ausgabe).split(u'\n')) {
        const QRegularExpressionMatch m = zeile.match(z);
        if (!m.hasMatch())
            continue;
        if (m.hasCaptured(1))
            optionen.insert(m.captured(1), false);
        optionen.insert(m.captured(2), m.hasCaptured(3));
    }
    return optionen;
}
