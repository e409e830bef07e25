#pragma once

#include "icon.h"
#include "skriptmeldung.h"
#include "systemzugriff.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

// A temporary home: HOME, the runtime folder and no data home of its own, so every path of the
// installer follows from HOME as on a fresh account. The environment points here while it lives.
class Testheim {
public:
    Testheim() {
        QDir(pfad()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(pfad() + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("HOME", QFile::encodeName(pfad()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(pfad() + QStringLiteral("/run")));
        qunsetenv("XDG_DATA_HOME");
    }
    QString pfad() const { return m_ordner.path(); }

private:
    QTemporaryDir m_ordner;
};

// Stands in for the system where a test needs it; everything else goes to the real one.
class Testsystem final : public icon::Systemzugriff {
public:
    Testsystem() { Systemzugriff::setzeinstanz(this); }
    ~Testsystem() override { Systemzugriff::setzeinstanz(nullptr); }
    Testsystem(const Testsystem&) = delete;
    Testsystem& operator=(const Testsystem&) = delete;

    QString kernname = QStringLiteral("Linux");
    QString ordner;                                 // the bundle folder
    QHash<QString, icon::Kopierergebnis> erzwungen; // by target path
    QStringList fehlendebibliotheken;
    QStringList fehlendeschriften;
    bool startgelingt = true;
    QStringList gestartet;
    bool entfernengelingt = true;

    QString systemname() override { return kernname; }
    QString eigenerordner() override { return ordner; }
    icon::Kopierergebnis kopieren(const QString& quellpfad, const QString& zielpfad) override {
        const auto it = erzwungen.constFind(zielpfad);
        return it != erzwungen.cend() ? *it : Systemzugriff::kopieren(quellpfad, zielpfad);
    }
    bool bibliothekladbar(const QString& name) override { return !fehlendebibliotheken.contains(name); }
    bool schriftvorhanden(const QString& familie) override { return !fehlendeschriften.contains(familie); }
    bool starten(const QString& programm) override {
        gestartet.append(programm);
        return startgelingt;
    }
    bool entfernen(const QString& pfad) override {
        return entfernengelingt && Systemzugriff::entfernen(pfad);
    }
};

inline void dateischreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(pfad));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

inline QByteArray dateilesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Every entry of a folder, hidden ones too.
inline QStringList eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

// The whole test program runs in a temporary home, with settings and caches of its own;
// QApplication for the message layer.
template <typename Klasse> int installertestausfuehren(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int ergebnis = 0;
    {
        Testheim heim;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(heim.pfad() + QStringLiteral("/config")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(heim.pfad() + QStringLiteral("/cache")));
        QApplication app(argc, argv);
        Klasse test;
        ergebnis = QTest::qExec(&test, argc, argv);
    }
    return ergebnis;
}

#define FORTOSET_TEST_MAIN(Klasse)                                                                           \
    int main(int argc, char** argv) {                                                                        \
        return installertestausfuehren<Klasse>(argc, argv);                                                  \
    }
