#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

// Files as the tests lay them out and read them back.

// The bytes of a file; empty when it cannot be read.
inline QByteArray dateiinhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a file whole, its folder made first.
inline void dateischreiben(const QString& pfad, const QByteArray& inhalt) {
    QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

// Every entry of a folder, hidden ones too, by name.
inline QStringList dateienim(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}
