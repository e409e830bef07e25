// The settings file on any bytes: read as Fortolan reads it, written back as it writes it.
// Input: a byte that splits the rest into a file's bytes and a script of changes; the changes
// are keys and values made of the script's bytes.

#include "fuzzhilfe.h"
#include "store/inidatei.h"

#include <QMap>
#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

using Gruppe = QMap<QString, QString>;

Gruppe alsmap(const QList<inidatei::Eintrag>& eintraege) {
    Gruppe g;
    for (const inidatei::Eintrag& e : eintraege)
        g.insert(e.schluessel, e.wert);
    return g;
}

QString beschreibung(const QByteArray& inhalt) {
    return fuzzhilfe::sichtbar(QString::fromLatin1(inhalt));
}

// A text from a few bytes of the script: every code up to 0x2FF, so escapes, umlauts, "%U"
// characters and the characters the format treats specially all come up.
QString text(QByteArrayView teil) {
    QString t;
    for (qsizetype i = 0; i + 1 < teil.size(); i += 2)
        t += QChar(char16_t((static_cast<unsigned char>(teil[i]) << 8 | static_cast<unsigned char>(teil[i + 1])) %
                            0x300));
    return t;
}

// Whatever the bytes, reading never fails, an unchanged file is written back as it was (with a
// line end at its end), and a group reads as its keys read one by one.
void lesen(const QByteArray& inhalt) {
    const inidatei::Datei datei(inhalt);
    QByteArray erwartet = inhalt;
    if (!erwartet.isEmpty() && !erwartet.endsWith('\n'))
        erwartet += '\n';
    EIGENSCHAFT(datei.inhalt() == erwartet, beschreibung(inhalt));
    for (const QString& gruppe : {u"Liste"_s, u"Produkt"_s, QString()}) {
        const QList<inidatei::Eintrag> eintraege = datei.gruppe(gruppe);
        const Gruppe g = alsmap(eintraege);
        EIGENSCHAFT(g.size() == eintraege.size(), beschreibung(inhalt));
        for (auto it = g.cbegin(); it != g.cend(); ++it)
            EIGENSCHAFT(datei.wert(gruppe, it.key()) == std::optional<QString>(it.value()),
                        beschreibung(inhalt) + u" Schlüssel "_s + fuzzhilfe::sichtbar(it.key()));
    }
}

// Keys and values come back from their written form.
void rundweg(const QString& schluessel, const QString& wert) {
    const QString was = fuzzhilfe::sichtbar(schluessel) + u" = "_s + fuzzhilfe::sichtbar(wert);
    EIGENSCHAFT(inidatei::schluesselentschluesseln(inidatei::schluesselverschluesseln(schluessel)) == schluessel,
                was);
    EIGENSCHAFT(inidatei::wertentschluesseln(inidatei::wertverschluesseln(wert)) == wert, was);
}

// A file made by this writer alone, through changes of the script: it reads back exactly as the
// changes left it, group by group, also after a second reading.
void schreiben(QByteArrayView skript) {
    inidatei::Datei datei;
    QMap<QString, Gruppe> soll;
    qsizetype i = 0;
    while (i + 2 <= skript.size()) {
        const auto art = static_cast<unsigned char>(skript[i]);
        const int laenge = static_cast<unsigned char>(skript[i + 1]) % 24;
        i += 2;
        const QByteArrayView teil = skript.sliced(i, std::min<qsizetype>(laenge, skript.size() - i));
        i += teil.size();
        const QString gruppe = (art & 1) ? u"Liste"_s : u"Produkt"_s;
        // A key of a group holds no "/": that would be a sub-group.
        QString schluessel = text(teil.first(teil.size() / 2));
        schluessel.replace(u'/', u'_');
        const QString wert = text(teil.sliced(teil.size() / 2));
        rundweg(schluessel, wert);
        if (art & 2) {
            datei.entfernen(gruppe, schluessel);
            soll[gruppe].remove(schluessel);
        } else {
            datei.setzen(gruppe, schluessel, wert);
            soll[gruppe].insert(schluessel, wert);
        }
    }
    const QByteArray inhalt = datei.inhalt();
    const inidatei::Datei wieder(inhalt);
    for (const QString& gruppe : {u"Liste"_s, u"Produkt"_s})
        EIGENSCHAFT(alsmap(wieder.gruppe(gruppe)) == soll.value(gruppe), beschreibung(inhalt));
    EIGENSCHAFT(wieder.inhalt() == inhalt, beschreibung(inhalt));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray alles(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    if (alles.isEmpty())
        return 0;
    const qsizetype teilung = std::min<qsizetype>(static_cast<unsigned char>(alles[0]), alles.size() - 1);
    const QByteArray inhalt = alles.sliced(1, teilung);
    lesen(inhalt);
    schreiben(QByteArrayView(alles).sliced(1 + teilung));
    return 0;
}
