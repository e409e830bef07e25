/*
 * Runs the command line program: ausfuehren computes the whole result, and main alone prints it
 * and turns it into the exit status. Errors and hints go to stderr, so stdout carries nothing but
 * the output itself.
 */
#include "kommandozeile/aufruf.h"

#include <QCoreApplication>
#include <QDate>
#include <cstdio>

namespace {

bool schreiben(std::FILE* ziel, const QByteArray& text) {
    // stdout may be buffered, so a full disk can show up only at the flush; both results have to
    // be checked.
    return std::fwrite(text.constData(), 1, std::size_t(text.size()), ziel) == std::size_t(text.size()) &&
           std::fflush(ziel) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const reihenprogramm::Ausgang ausgang =
        reihenprogramm::ausfuehren(QCoreApplication::arguments(), QDate::currentDate());
    if (!ausgang.fehler.isEmpty()) {
        schreiben(stderr, ausgang.fehler.toUtf8() + '\n');
        return ausgang.status;
    }
    for (const QString& hinweis : ausgang.hinweise)
        schreiben(stderr, hinweis.toUtf8() + '\n');
    // Rows that did not reach their reader are a failure too (a full disk, a closed pipe).
    if (!schreiben(stdout, ausgang.ausgabe)) {
        schreiben(stderr, "fortolan-reihen: Die Ausgabe lässt sich nicht schreiben.\n");
        return reihenprogramm::fehlerstatus;
    }
    return ausgang.status;
}
