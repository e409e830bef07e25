#pragma once

#include <QDir>
#include <QString>

// The packages the fixture made from this build folder; empty when there is none.
inline QString paketdatei(const QString& muster) {
    const QDir ordner(QStringLiteral(FORTOLAN_PAKETORDNER));
    const QStringList gefunden = ordner.entryList({muster}, QDir::Files);
    return gefunden.size() == 1 ? ordner.filePath(gefunden.first()) : QString();
}

inline QString hauptpaket() {
    return paketdatei(QStringLiteral("fortolan_*.deb"));
}

inline QString debugpaket() {
    return paketdatei(QStringLiteral("fortolan-dbgsym_*.ddeb"));
}
