#pragma once

#include "pruefen/ziehungsdatei.h"

#include <QByteArrayView>
#include <vector>

// What the readers of the text lines and of the archive's JSON share; not for other callers.
namespace pruefung::lesen {

// d.m.yyyy, d.m.yy (1930 to 2029) or yyyy-mm-dd; the year must be there, a draw has one.
std::optional<QDate> datum(QByteArrayView text);

// A field quoted in a problem: short, and only what a line of text can show.
QString zitat(QByteArrayView feld);

// A problem of the line or entry nummer; only the first problemhoechstzahl are kept.
void problem(Ziehungsdaten& d, qsizetype nummer, const QString& grund);

// The six numbers 1..49, distinct, in the order given; the reason when they are none.
QString zahlenpruefen(const std::array<int, 6>& zahlen);

// Reads the archive's JSON into d. stellen gets, for each draw, the number of its entry.
// A file that is broken JSON or holds no list of draws sets d.fehler.
void json(QByteArrayView text, Ziehungsdaten& d, std::vector<quint32>& stellen);

} // namespace pruefung::lesen
