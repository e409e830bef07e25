// Build step: the main window's star chart as raw 32-bit pixels row by row, for the
// resources. Painting it takes longer than Fortolan takes to start, and it is the
// same on every start.
//
// Usage: sternkartebauen FOLDER

#include "basis/sternkarte.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sternkartebauen FOLDER\n");
        return 2;
    }
    const QString ordner = QFile::decodeName(argv[1]);
    const QImage karte = sternkarte::bild(sternkarte::fenstergroesse());
    QFile datei(ordner + u'/' + sternkarte::ressourcenname);
    const auto laenge = static_cast<qint64>(karte.sizeInBytes());
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(reinterpret_cast<const char*>(karte.constBits()), laenge) != laenge || !datei.flush()) {
        std::fprintf(stderr, "sternkartebauen: %s: %s\n", qPrintable(datei.fileName()),
                     qPrintable(datei.errorString()));
        return 1;
    }
    return 0;
}
