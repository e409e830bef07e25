/*
 * Turns the display setting into a list of free X display numbers: the text is parsed into a
 * range, and each number in it is then checked against the socket and lock file that a running X
 * server keeps in /tmp.
 */
#include "anzeigen.h"

#include <QFile>
#include <QRegularExpression>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace anzeigen {

std::optional<Bereich> bereich(const QString& text) {
    if (text.trimmed().isEmpty())
        return vorgabe;
    static const QRegularExpression form(u"^\\s*(\\d{1,4})\\s*(?:-\\s*(\\d{1,4})\\s*)?$"_s);
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // A single number makes a range of one: "120" gives 120 to 120, while "120-110" is turned down
    // below.
    Bereich b{m.captured(1).toInt(), m.captured(2).isEmpty() ? m.captured(1).toInt() : m.captured(2).toInt()};
    if (b.von <= 10 || b.bis < b.von)
        return std::nullopt;
    return b;
}

QList<int> freie() {
    const auto b = bereich(qEnvironmentVariable("FORTOLAN_ANZEIGEN"));
    if (!b) {
        qWarning("FORTOLAN_ANZEIGEN=%s is no range of displays above 10 (such as 100-189)",
                 qPrintable(qEnvironmentVariable("FORTOLAN_ANZEIGEN")));
        return {};
    }
    QList<int> nummern;
    for (int n = b->von; n <= b->bis; ++n) {
        if (!QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(n)) && !QFile::exists(u"/tmp/.X%1-lock"_s.arg(n)))
            nummern.append(n);
    }
    return nummern;
}

} // namespace anzeigen
