/*
 * Saves the tip page as a PDF at a place the user picks. The path is asked for first, so
 * cancelling costs no painting; then the whole page is painted into memory, and only a complete
 * page goes on to replace the target. A page that cannot be painted therefore leaves an existing
 * file untouched.
 */
#include "pdfspeichern.h"

#include "basis/dateiwahl.h"
#include "drawing/druck.h"
#include "drawing/druckvorgang.h"
#include "meldung.h"
#include "store/sicherschreiben.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace druckseite {

QString pdfvorschlag(const QString& spielname) {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist on disk; the home folder stands
    // in then.
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
        ordner = QDir::homePath();
    // Game names hold no separator, but a name is never trusted to stay inside the folder.
    QString name = spielname;
    // Each such character is replaced one for one: "a/b" gives "Fortolan-a_b.pdf". Tabs and line
    // breaks count as control characters.
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return QDir(ordner).filePath(u"Fortolan-"_s + name + u".pdf"_s);
}

std::optional<QByteArray> pdfseite(const ziehung::Tippreihen& tippreihen, const QString& spielname) {
    // Declared before the buffer that writes into it, so it outlives that buffer.
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    if (!puffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    druck seite;
    seite.fuellen(tippreihen, spielname);
    // An empty result counts as a failure even when inpdf reports success, so no empty file
    // replaces a good one.
    if (!seite.inpdf(puffer, standardlayout()) || inhalt.isEmpty())
        return std::nullopt;
    return inhalt;
}

Pdfergebnis alspdfspeichern(const ziehung::Tippreihen& tippreihen, const QString& spielname,
                            QWidget* eltern) {
    const QString pfad = Dateiwahl::dateispeichern(
        eltern, {u"Als PDF speichern"_s, pdfvorschlag(spielname), u"PDF-Dateien (*.pdf)"_s});
    // No path means the user cancelled: no box appears.
    if (pfad.isEmpty())
        return Pdfergebnis::abgebrochen;
    const std::optional<QByteArray> inhalt = pdfseite(tippreihen, spielname);
    // Written beside the target and renamed over it once it is on disk.
    if (inhalt && !QFileInfo(pfad).isDir() && sicherschreiben::ersetzen(pfad, *inhalt))
        return Pdfergebnis::gespeichert;
    // A page that could not be painted and a file that could not be written end in the same box.
    Meldung::zeige(eltern,
                   {u"Die Seite konnte nicht als PDF gespeichert werden:\r„%1“ lässt sich nicht "
                    u"schreiben.\rPrüfen Sie, ob der Ordner beschreibbar ist und genug Platz hat."_s.arg(
                        QDir::toNativeSeparators(pfad)),
                    Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"PDF nicht gespeichert"_s});
    return Pdfergebnis::fehlgeschlagen;
}

} // namespace druckseite
