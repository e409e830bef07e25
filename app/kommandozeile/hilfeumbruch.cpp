/*
 * Lays out one option for the help in two columns, the names on the left and the wrapped
 * description on the right.
 */
#include "hilfeumbruch.h"

#include "optionen.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace reihenprogramm {

QString optionstext(const QCommandLineOption& o) {
    QStringList namen;
    for (const QString& n : o.names())
        namen.append(optionsname(n));
    QString kopf = u"  "_s + namen.join(u", "_s);
    if (!o.valueName().isEmpty())
        kopf += u' ' + o.valueName();
    constexpr int breite = 24;
    constexpr int zeilenbreite = 79;
    const QString einzug(breite, u' ');
    // A head of up to 23 characters is padded to 24, which leaves at least one blank; "  --vorname
    // TEXT" has 16 and gets eight. A longer head keeps its own line.
    QString text = kopf.size() < breite ? kopf.leftJustified(breite) : kopf + u'\n' + einzug;
    qsizetype spalte = breite;
    bool zeilenanfang = true;
    for (const QString& wort : o.description().split(u' ', Qt::SkipEmptyParts)) {
        // At column 70 a word of 8 still fits (70 + 1 + 8 = 79), one of 9 wraps. A word at the
        // start of a line is placed whatever its length.
        if (!zeilenanfang && spalte + 1 + wort.size() > zeilenbreite) {
            text += u'\n' + einzug;
            spalte = breite;
            zeilenanfang = true;
        }
        if (!zeilenanfang) {
            text += u' ';
            ++spalte;
        }
        text += wort;
        spalte += wort.size();
        zeilenanfang = false;
    }
    return text + u'\n';
}

} // namespace reihenprogramm
