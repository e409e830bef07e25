// Build step: the pictures that the main window shows at start, at device pixel ratio 1, as
// raw 32-bit pixels row by row for the resources: the star chart, the introduction on it, and
// the SVG pictures asked for at those sizes. Painting them takes a good part of Fortolan's
// start, and they are the same on every start; the texts of the introduction and of the
// lettering would each need font engines of their own at start. Run on the offscreen
// platform: the texts are laid out with the fonts as the program finds them there.
//
// Usage: bilderbauen FOLDER SVGFOLDER [NAME:WIDTHxHEIGHT[:gestreckt] ...]

#include "basis/sternkarte.h"
#include "basis/svgmalen.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool schreiben(const QString& pfad, const QImage& bild) {
    QFile datei(pfad);
    const auto laenge = static_cast<qint64>(bild.sizeInBytes());
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(reinterpret_cast<const char*>(bild.constBits()), laenge) != laenge || !datei.flush()) {
        std::fprintf(stderr, "bilderbauen: %s: %s\n", qPrintable(pfad), qPrintable(datei.errorString()));
        return false;
    }
    return true;
}

// A build without a desktop session has no runtime folder, and Qt says so at every start; the
// pictures need none.
void meldungen(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (text.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"_s))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(art, ort, text)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bilderbauen FOLDER SVGFOLDER [NAME:WIDTHxHEIGHT[:gestreckt] ...]\n");
        return 2;
    }
    // The fonts of the texts.
    qInstallMessageHandler(meldungen);
    QGuiApplication anwendung(argc, argv);
    const QString ordner = QFile::decodeName(argv[1]);
    const QString svgordner = QFile::decodeName(argv[2]);
    const QImage karte = sternkarte::bild(sternkarte::fenstergroesse());
    if (!schreiben(ordner + u'/' + sternkarte::ressourcenname, karte))
        return 1;
    // The introduction on its part of the chart, as the window paints it there.
    const QRect feld = sternkarte::einfuehrungsfeld();
    QImage einfuehrung = karte.copy(feld);
    QPainter maler(&einfuehrung);
    maler.translate(-QPointF(feld.topLeft()));
    sternkarte::einfuehrungmalen(maler);
    maler.end();
    if (!schreiben(ordner + u'/' + sternkarte::einfuehrungsname, einfuehrung))
        return 1;

    static const QRegularExpression form(u"^([a-z]+):([0-9]+)x([0-9]+)(:gestreckt)?$"_s);
    for (int k = 3; k < argc; ++k) {
        const QRegularExpressionMatch teile = form.match(QString::fromLocal8Bit(argv[k]));
        if (!teile.hasMatch()) {
            std::fprintf(stderr, "bilderbauen: not NAME:WIDTHxHEIGHT[:gestreckt]: %s\n", argv[k]);
            return 2;
        }
        const QString name = teile.captured(1);
        const QSize groesse(teile.captured(2).toInt(), teile.captured(3).toInt());
        const bool strecken = teile.hasCaptured(4);
        if (groesse.isEmpty() || groesse.width() > 4096 || groesse.height() > 4096) {
            std::fprintf(stderr, "bilderbauen: %s: not a picture size\n", argv[k]);
            return 2;
        }
        // As the program paints it: on a transparent picture of that size.
        const QString svg = svgordner + u'/' + name + u".svg"_s;
        QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        const bool gemalt = svgmalen::malen(p, svg, groesse, strecken);
        p.end();
        if (!gemalt) {
            std::fprintf(stderr, "bilderbauen: %s: no SVG picture\n", qPrintable(svg));
            return 1;
        }
        if (!schreiben(ordner + u'/' + svgmalen::ressourcenname(name, groesse, strecken), bild))
            return 1;
    }
    return 0;
}
