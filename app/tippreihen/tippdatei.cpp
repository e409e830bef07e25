#include "tippdatei.h"

#include "store/datenordner.h"

#include "store/sicherschreiben.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ziehung {

namespace {

int ziffernwert(QChar zeichen) {
    return zeichen >= u'0' && zeichen <= u'9' ? zeichen.unicode() - u'0' : 0;
}

} // namespace

bool isttipptext(const QString& text) {
    if (text.isEmpty())
        return true;
    if (text.size() != tipptextlaenge)
        return false;
    for (const QChar z : text) {
        if (z != u' ' && z != u',' && (z < u'0' || z > u'9'))
            return false;
    }
    return true;
}

QByteArray tippzeilecodieren(const QString& tipptext) {
    QByteArray zeile;
    zeile.reserve(tipptext.size());
    for (qsizetype i = 0; i < tipptext.size(); ++i) {
        const qsizetype p = i + 1;
        zeile.append(static_cast<char>(tippversatz - ziffernwert(tipptext[i]) - p));
    }
    return zeile;
}

QString tippzeiledecodieren(const QString& zeile) {
    QString text;
    text.reserve(zeile.size());
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const qsizetype p = i + 1;
        const qint64 wert = tippversatz - static_cast<qint64>(zeile[i].unicode()) - p;
        if (wert == 0 && p % 3 == 0)
            text += u',';
        else if (wert == 0 && p % 3 == 1)
            text += u' ';
        else
            text += QString::number(wert);
    }
    return text;
}

QStringList tippzeilendecodieren(const QStringList& zeilen) {
    QStringList rows;
    for (qsizetype j = 0; j < zeilen.size() && j < tippzeilenzahl; ++j)
        rows.append(tippzeiledecodieren(zeilen[j]));
    return rows;
}

QString tippdateipfad(const QString& spielordner) {
    return spielordner + u"/die12.txt"_s;
}

bool tippdateivorhanden(const QString& spielordner) {
    return !spielordner.isEmpty() && QFileInfo(tippdateipfad(spielordner)).isFile();
}

Tippdateiinhalt tippdateipruefen(const datenordner::Gelesen& gelesen) {
    using datenordner::Lesefehler;
    const QString& pfad = gelesen.pfad;
    Tippdateiinhalt d;
    switch (gelesen.fehler) {
    case Lesefehler::keiner:
        break;
    case Lesefehler::fehlt:
        d.fehler = u"Die Datei „%1“ gibt es nicht."_s.arg(pfad);
        return d;
    case Lesefehler::keinedatei:
        d.fehler = u"„%1“ ist keine Datei."_s.arg(pfad);
        return d;
    case Lesefehler::unlesbar:
        d.fehler = u"Die Datei „%1“ lässt sich nicht lesen."_s.arg(pfad);
        return d;
    case Lesefehler::zugross:
        d.fehler = u"Die Datei „%1“ ist keine Tippdatei: sie ist größer als 1 MiB."_s.arg(pfad);
        return d;
    }
    // The writer's codes are never control characters, so a file holding one was not
    // written by it; this also turns away binary files before they are decoded into noise.
    for (const char c : gelesen.inhalt) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 32 && b != '\r' && b != '\n') || b == 127) {
            d.fehler = u"Die Datei „%1“ ist keine Tippdatei: sie enthält Steuerzeichen."_s.arg(pfad);
            return d;
        }
    }
    // A shown line is one coded row: a byte no row is coded to means some other text (a note, a
    // file in another encoding), and a longer line would become a label of any length.
    for (qsizetype j = 0; j < gelesen.zeilen.size() && j < tippzeilenzahl; ++j) {
        const QString& zeile = gelesen.zeilen[j];
        for (qsizetype i = 0; i < zeile.size(); ++i) {
            if (zeile[i].unicode() < kleinstercode || zeile[i].unicode() > groesstercode) {
                d.fehler = u"Die Datei „%1“ ist keine Tippdatei: ihre Zeile %2 enthält an Stelle %3 ein "
                           u"Zeichen, das in keiner Tippzeile vorkommt."_s.arg(pfad, QString::number(j + 1),
                                                                               QString::number(i + 1));
                return d;
            }
        }
        if (zeile.size() > tipptextlaenge) {
            d.fehler = u"Die Datei „%1“ ist keine Tippdatei: ihre Zeile %2 ist länger als %3 Zeichen."_s.arg(
                pfad, QString::number(j + 1), QString::number(tipptextlaenge));
            return d;
        }
    }
    if (gelesen.zeilen.isEmpty()) {
        d.fehler = u"Die Datei „%1“ enthält keine Tippzeile."_s.arg(pfad);
        return d;
    }
    d.zeilen = gelesen.zeilen;
    return d;
}

Tippdateiinhalt tippdateilesen(const QString& pfad) {
    return tippdateipruefen(datenordner::dateilesen(pfad));
}

bool tippdateischreiben(const QString& datenpfad, const QString& spielordner,
                        const std::array<QString, 12>& tipptexte, Uhr& uhr) {
    // No folder given must not mean the root folder.
    if (spielordner.isEmpty())
        return false;
    QByteArray inhalt;
    inhalt.reserve(tippzeilenzahl * (tipptextlaenge + 2));
    for (const QString& t : tipptexte) {
        if (!isttipptext(t))
            return false;
        inhalt += tippzeilecodieren(t);
        inhalt += "\r\n";
    }

    const QString ziel = tippdateipfad(spielordner);
    const QString neu = ziel + u".neu"_s;
    // A left-over of a crashed attempt, or a link in its place, goes first; a folder stays and
    // fails the open.
    QFile::remove(neu);

    QFile kanal(neu);
    if (!kanal.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        !datenordner::dateioeffnen(datenpfad, neu, u"output"_s, kanal, uhr))
        return false;
    return sicherschreiben::abschliessen(kanal, inhalt, ziel);
}

} // namespace ziehung
