#include "treffermarken.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace treffermarken {

namespace {

// A blank of rich text that is not folded into its neighbours.
QString sichtbar(QStringView text) {
    QString html = text.toString().toHtmlEscaped();
    html.replace(u' ', u"&nbsp;"_s);
    return html;
}

} // namespace

QString markiert(const QString& tipptext, const QList<int>& treffer) {
    const QString farbe = weiss.name(QColor::HexRgb);
    QString html;
    // Three characters a number: tens digit or blank, units digit, comma.
    qsizetype i = 0;
    while (i + 3 <= tipptext.size() && tipptext[i + 2] == u',') {
        const QStringView stueck = QStringView(tipptext).sliced(i, 2);
        bool ok = false;
        const int zahl = stueck.trimmed().toInt(&ok);
        if (ok && treffer.contains(zahl)) {
            const qsizetype vorn = stueck.front() == u' ' ? 1 : 0;
            html += sichtbar(stueck.first(vorn)) + u"<span style=\"color:%1\">"_s.arg(farbe) +
                    sichtbar(stueck.sliced(vorn)) + u"</span>,"_s;
        } else {
            html += sichtbar(QStringView(tipptext).sliced(i, 3));
        }
        i += 3;
    }
    return html + sichtbar(QStringView(tipptext).sliced(i));
}

void markieren(QLabel& label, const QString& tipptext, const QList<int>& treffer) {
    label.setTextFormat(Qt::RichText);
    label.setText(markiert(tipptext, treffer));
    // The marks are a colour only; a screen reader reads the row as it stands and its hits.
    label.setAccessibleName(tipptext);
    QStringList zahlen;
    for (const int zahl : treffer)
        zahlen += QString::number(zahl);
    label.setAccessibleDescription(zahlen.isEmpty() ? u"keine Treffer"_s
                                                    : u"Treffer: "_s + zahlen.join(u", "_s));
}

void entfernen(QLabel& label, const QString& tipptext) {
    label.setTextFormat(Qt::PlainText);
    label.setText(tipptext);
    label.setAccessibleName({});
    label.setAccessibleDescription({});
}

} // namespace treffermarken
