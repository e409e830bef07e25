#include "tippdatei.h"

#include "store/datenordner.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ziehung {

namespace {

int ziffernwert(QChar zeichen) {
    return zeichen >= u'0' && zeichen <= u'9' ? zeichen.unicode() - u'0' : 0;
}

// After the rename: the folder's entry reaches the disk too. A failure here
// leaves the new file in place, so it is not reported.
void ordnersichern(const QString& ordner) {
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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

bool tippdateischreiben(const QString& spielordner, const std::array<QString, 12>& tipptexte, Uhr& uhr) {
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
    // A left-over of a crashed attempt, or a link in its place, goes first; a folder stays and fails the
    // open.
    QFile::remove(neu);

    QFile kanal(neu);
    if (!kanal.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        !lotto::dateiöffnen(neu, u"output"_s, kanal, uhr))
        return false;

    const auto verwerfen = [&] {
        kanal.close();
        QFile::remove(neu);
        return false;
    };
    if (kanal.write(inhalt) != inhalt.size() || !kanal.flush())
        return verwerfen();
    // On disk before it takes the old file's place: a crash leaves the old file or the new one.
    if (::fsync(kanal.handle()) != 0)
        return verwerfen();
    kanal.close();
    if (kanal.error() != QFileDevice::NoError)
        return verwerfen();
    // POSIX rename replaces the old file in one step; QFile::rename would refuse to.
    if (std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(ziel).constData()) != 0)
        return verwerfen();
    ordnersichern(spielordner);
    return true;
}

} // namespace ziehung
