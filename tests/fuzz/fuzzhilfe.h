#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

// What every harness shares. A broken property aborts, so libFuzzer keeps the input as a
// crash file and the run fails, as it does for a sanitizer report.
namespace fuzzhilfe {

[[noreturn]] void verletzt(const char* eigenschaft, const char* datei, int zeile, const QString& angabe);

// A day from the first eight bytes: "JJJJMMTT" when they spell a date of the years 1000 to 9999,
// otherwise a day of those years worked out from the bytes, so that every input gives a valid day
// and the seed files stay readable. Fewer than eight bytes are padded with zeros.
QDate tag(QByteArrayView acht);

// A text for a message: the characters' codes where a character is not printable ASCII.
QString sichtbar(const QString& text);

} // namespace fuzzhilfe

// Checks a property; angabe, a QString saying what was looked at, is worked out only when it broke.
#define EIGENSCHAFT(bedingung, angabe)                                                                       \
    do {                                                                                                     \
        if (!(bedingung))                                                                                    \
            fuzzhilfe::verletzt(#bedingung, __FILE__, __LINE__, (angabe));                                   \
    } while (false)
