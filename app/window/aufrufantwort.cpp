/*
 * Builds the German version and help texts, picks one of them from the command-line arguments and
 * writes it out. fortolanantwort only returns the text or nothing and prints nothing itself;
 * ausgeben does the writing and yields the exit status.
 */
#include "aufrufantwort.h"

#include "versionsnummern.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace aufrufantwort {

QString versionsausgabe(const QString& programm) {
    // All three values go in through one arg call, so a %2 inside programm would not be replaced
    // in its turn.
    return u"%1 %2\n"
           u"Copyright (C) %3 Orbanta.\n"
           u"Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://gnu.org/licenses/gpl.html>.\n"
           u"Dies ist freie Software: Sie können sie verändern und weitergeben.\n"
           u"Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n"_s.arg(
               programm, QString::fromLatin1(versionsnummern::text), QString::number(versionsnummern::jahr));
}

// No line ends in a hyphen: the manual page made from this text would join the words.
QString fortolanhilfe() {
    return u"Aufruf: Fortolan [--help | --version]\n"
           u"\n"
           u"Fortolan ermittelt aus persönlichen Angaben (Vorname, Nachname, Geburtsort,\n"
           u"Geburtstag mit den Sternzeichen, Geschlecht, Haarfarbe und Augenfarben) zwölf\n"
           u"Tippreihen für Lotto 6 aus 49. Es führt sie in einer animierten Ziehung vor,\n"
           u"speichert sie für jedes Spiel und druckt sie. Die Reihen hängen nur von den\n"
           u"Angaben ab und, mit Sternzeichen, vom Tag; nichts an ihnen ist zufällig.\n"
           u"\n"
           u"Dieselben Reihen ohne Fenster gibt fortolan-reihen aus.\n"
           u"\n"
           u"Ohne Argumente öffnet Fortolan sein Fenster, ebenso mit jedem Argument außer\n"
           u"den Optionen unten; Optionen von Qt wie -platform wertet Qt aus.\n"
           u"\n"
           u"Optionen:\n"
           u"  -h, --help              zeigt diese Hilfe\n"
           u"      --version           zeigt Version, Copyright und Lizenz\n"_s;
}

std::optional<QString> fortolanantwort(const QStringList& argumente) {
    bool version = false;
    // Starts at 1 to skip the program's name. Help returns at once while --version is only
    // remembered, so "--version --help" gives the help.
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        // After this "-- --help" yields nothing, while a --version seen earlier still counts.
        if (a == u"--"_s)
            break;
        if (a == u"--help"_s || a == u"-h"_s)
            return fortolanhilfe();
        version = version || a == u"--version"_s;
    }
    if (version)
        return versionsausgabe(u"Fortolan"_s);
    return std::nullopt;
}

int ausgeben(const QByteArray& text, const QString& programm) {
    // fwrite may do no more than fill the stdio buffer; the flush brings a full disk or a closed
    // pipe to light before 0 is returned.
    if (std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout) == std::size_t(text.size()) &&
        std::fflush(stdout) == 0)
        return 0;
    const QByteArray fehler = (programm + u": Die Ausgabe lässt sich nicht schreiben.\n"_s).toUtf8();
    std::fwrite(fehler.constData(), 1, std::size_t(fehler.size()), stderr);
    return 1;
}

} // namespace aufrufantwort
