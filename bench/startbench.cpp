// Start-up time and peak memory of Fortolan's main window against two reference
// windows of the same size, the first opening of each panel, and the real length
// of one path transition against the waits it is paced by.
//
// The references: a bare frameless window, and the same window with one picture
// (stier.svg rendered at the window's size into a label) and one text label
// ("Willkommen bei Fortolan", Arial 13 px). Each start runs in a child process of
// its own; the three kinds take turns within every round, so that a load on the
// machine meets them alike, and each round gives one ratio per reference.
//
// Usage: bench_start [rounds]    (runs everything; 30 rounds unless told)
//        bench_start kind [n]    (child: fortolan, reference, bare, panel n, transition)

#include "drawing/tipppanel.h"
#include "drawing/ziehungpanel.h"
#include "lotto.h"
#include "personal/persdatenpanel.h"
#include "store/spielpanel.h"
#include "window/linienlauf.h"
#include "window/menuepfad.h"
#include "window/programm.h"
#include "window/start.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QStorageInfo>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

const QSize fenstergroesse(697, 473);
const char* const panelnamen[]{"Spiel", "Daten", "Ziehung", "Die Zwölf", "über Fortolan"};
constexpr int panelanzahl = 5;

// Uses the wall clock because the parent takes the start time and the child the shown time. Only a
// clock with an epoch common to both processes lets miss subtract one from the other.
qint64 jetztmikro() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Returns once the window system has exposed the window, which is the moment both kinds of start
// are timed to.
void warteaufbild(QWidget& w) {
    w.show();
    // windowHandle() is null until the native window exists, so it is tested first. The loop has
    // no limit of its own; starte bounds it from the parent's side.
    while (!w.windowHandle() || !w.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // One more pass handles what is still queued after the expose, so that work falls inside the
    // measured time.
    QCoreApplication::processEvents();
}

double cpusekunden(clockid_t uhr = CLOCK_PROCESS_CPUTIME_ID) {
    timespec t{};
    clock_gettime(uhr, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The kernel keeps this as a high-water mark that never falls, so it is read right after the
// window is up, before later work can raise it. Linux gives it in KiB.
long spitzenspeicherkib() {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

// The first opening of a panel as its item opens it, without the line's paced legs:
// the panel built and shown, its content filled, the window painted.
void panelzeigen(start& fenster, int panel) {
    switch (panel) {
    case 0:
        fenster.optionframe(true);
        fenster.spielpanel().optionlauf();
        break;
    case 1:
        fenster.persdatenframe(true);
        fenster.persdatenpanel().oeffnen();
        break;
    case 2:
        fenster.ziehungframe(true);
        fenster.ziehungpanel().teilzeigen(Ziehungpanel::Teil::text, true);
        break;
    case 3: {
        fenster.tippsframe(true);
        std::array<QString, 12> reihen;
        reihen.fill(u" 3  7 12 25 33 41"_s);
        fenster.tipppanel().zeigen(reihen);
        break;
    }
    case 4:
        fenster.impressoeffnen();
        break;
    }
    fenster.repaint();
}

// The offscreen platform cannot raise a window and says so at every start.
void meldungen(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (text == u"This plugin does not support raise()"_s)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(art, ort, text)));
}

// Child: prints "<shown at, microseconds since the epoch> <peak KiB>", a panel child
// "<milliseconds to open> <peak KiB> <CPU milliseconds to open>".
int kind(const QString& art, int argc, char** argv) {
    qInstallMessageHandler(meldungen);
    QApplication app(argc, argv);
    if (art == u"bare"_s || art == u"reference"_s) {
        QWidget fenster(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        fenster.setFixedSize(fenstergroesse);
        if (art == u"reference"_s) {
            QPixmap bild(fenstergroesse);
            bild.fill(Qt::transparent);
            QSvgRenderer svg(u":/bilder/stier.svg"_s);
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing);
            svg.render(&maler, QRectF(QPointF(0, 0), fenstergroesse));
            maler.end();
            auto* bildlabel = new QLabel(&fenster);
            bildlabel->setGeometry(fenster.rect());
            bildlabel->setPixmap(bild);
            auto* text = new QLabel(u"Willkommen bei Fortolan"_s, &fenster);
            QFont arial(u"Arial"_s);
            arial.setPixelSize(13);
            text->setFont(arial);
            text->move(20, 20);
        }
        fenster.move(100, 100);
        warteaufbild(fenster);
        std::printf("%lld %ld\n", static_cast<long long>(jetztmikro()), spitzenspeicherkib());
        return 0;
    }

    QTranslator qttexte;
    programm::einrichten(qttexte);
    start fenster;
    if (!fenster.laden())
        return 1;
    fenster.zeigen();
    warteaufbild(fenster);
    if (art == u"fortolan"_s) {
        std::printf("%lld %ld\n", static_cast<long long>(jetztmikro()), spitzenspeicherkib());
        return 0;
    }
    if (art == u"panel"_s) {
        const int panel = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
        QElapsedTimer uhr;
        uhr.start();
        const double cpuanfang = cpusekunden(CLOCK_THREAD_CPUTIME_ID);
        panelzeigen(fenster, panel);
        const double cpu = cpusekunden(CLOCK_THREAD_CPUTIME_ID) - cpuanfang;
        std::printf("%.3f %ld %.3f\n", static_cast<double>(uhr.nsecsElapsed()) / 1e6, spitzenspeicherkib(),
                    cpu * 1000.0);
        return 0;
    }
    if (art == u"transition"_s) {
        Linienbilanz summe;
        const double cpuanfang = cpusekunden();
        QElapsedTimer uhr;
        uhr.start();
        for (const Linienbein& b : beine(Uebergang::startspiel)) {
            const Linienbilanz l = fenster.pfad().linie(b);
            summe.kopfschritte += l.kopfschritte;
            summe.schlussschritte += l.schlussschritte;
        }
        std::printf("%.3f %.3f %.3f\n", static_cast<double>(uhr.nsecsElapsed()) / 1e9, summe.gewartet(),
                    cpusekunden() - cpuanfang);
        return 0;
    }
    return 2;
}

struct Messung {
    double wert = 0; // milliseconds
    double mib = 0;
    bool gueltig = false;
    double cpu = 0; // milliseconds, of a panel's opening
};

// A child's two numbers; a start is timed from before the process is made.
Messung starte(const QStringList& argumente, const QProcessEnvironment& umgebung, bool startzeit) {
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 anfang = jetztmikro();
    p.start(QCoreApplication::applicationFilePath(), argumente);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    const QList<QByteArray> teile = p.readAllStandardOutput().trimmed().split(' ');
    if (teile.size() != 2 && teile.size() != 3)
        return {};
    const double zahl = teile[0].toDouble();
    return {startzeit ? (zahl - static_cast<double>(anfang)) / 1000.0 : zahl, teile[1].toDouble() / 1024.0,
            true, teile.size() == 3 ? teile[2].toDouble() : 0.0};
}

struct Verteilung {
    double median = 0, q1 = 0, q3 = 0, kleinste = 0, groesste = 0;
};

double quantil(const QList<double>& sortiert, double q) {
    const double stelle = q * static_cast<double>(sortiert.size() - 1);
    const auto unten = static_cast<qsizetype>(std::floor(stelle));
    const auto oben = std::min(unten + 1, sortiert.size() - 1);
    return sortiert[unten] + (stelle - static_cast<double>(unten)) * (sortiert[oben] - sortiert[unten]);
}

Verteilung verteilung(QList<double> werte) {
    if (werte.isEmpty())
        return {};
    std::sort(werte.begin(), werte.end());
    return {quantil(werte, 0.5), quantil(werte, 0.25), quantil(werte, 0.75), werte.first(), werte.last()};
}

QString zeile(const Verteilung& v, const char* einheit, int stellen) {
    return u"%1%2 [%3 .. %4] (%5 .. %6)"_s.arg(v.median, 0, 'f', stellen)
        .arg(QString::fromUtf8(einheit))
        .arg(v.q1, 0, 'f', stellen)
        .arg(v.q3, 0, 'f', stellen)
        .arg(v.kleinste, 0, 'f', stellen)
        .arg(v.groesste, 0, 'f', stellen);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && !std::isdigit(static_cast<unsigned char>(argv[1][0])))
        return kind(QString::fromLocal8Bit(argv[1]), argc, argv);

    QCoreApplication app(argc, argv);
    const int runden = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 30;
    QTemporaryDir heim;
    // A desktop's runtime folder is a tmpfs: the lock file's sync costs nothing there, ~0.6 ms on disk.
    std::optional<QTemporaryDir> laufzeit;
    if (QStorageInfo(u"/dev/shm"_s).fileSystemType() == "tmpfs")
        laufzeit.emplace(u"/dev/shm/bench_start-XXXXXX"_s);
    const bool laufzeitimspeicher = laufzeit && laufzeit->isValid();
    const QString laufzeitordner = laufzeitimspeicher ? laufzeit->path() : heim.path();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        umgebung.insert(QString::fromLatin1(v), heim.path());
    umgebung.insert(u"XDG_RUNTIME_DIR"_s, laufzeitordner);
    if (!umgebung.contains(u"DISPLAY"_s) && !umgebung.contains(u"QT_QPA_PLATFORM"_s))
        umgebung.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    const QString plattform = umgebung.value(u"QT_QPA_PLATFORM"_s, u"xcb"_s);

    // One round unmeasured: the first start reads the libraries from disk.
    const QStringList arten{u"fortolan"_s, u"reference"_s, u"bare"_s};
    for (const QString& art : arten)
        starte({art}, umgebung, true);

    QList<double> zeiten[3], speicher[3], gegenreferenz, gegenbar, speichermehr;
    QList<double> panelzeiten[panelanzahl], panelcpu[panelanzahl], panelspeicher[panelanzahl];
    for (int runde = 0; runde < runden; ++runde) {
        Messung m[3];
        // Each kind takes each place in the order as often as the others.
        for (int k = 0; k < 3; ++k) {
            const int art = (runde + k) % 3;
            m[art] = starte({arten[art]}, umgebung, true);
        }
        if (!m[0].gueltig || !m[1].gueltig || !m[2].gueltig) {
            std::fprintf(stderr, "round %d: a start failed\n", runde + 1);
            return 1;
        }
        for (int art = 0; art < 3; ++art) {
            zeiten[art].append(m[art].wert);
            speicher[art].append(m[art].mib);
        }
        gegenreferenz.append(m[0].wert / m[1].wert);
        gegenbar.append(m[0].wert / m[2].wert);
        speichermehr.append(m[0].mib - m[1].mib);
        for (int panel = 0; panel < panelanzahl; ++panel) {
            const Messung p = starte({u"panel"_s, QString::number(panel)}, umgebung, false);
            if (!p.gueltig) {
                std::fprintf(stderr, "round %d: panel %s failed\n", runde + 1, panelnamen[panel]);
                return 1;
            }
            panelzeiten[panel].append(p.wert);
            panelcpu[panel].append(p.cpu);
            panelspeicher[panel].append(p.mib);
        }
    }

    std::printf("start to window shown (%s, runtime folder %s, %d interleaved rounds; median [quartiles] "
                "(range)):\n",
                qPrintable(plattform),
                laufzeitimspeicher ? "in memory (/dev/shm)" : "in the temporary folder", runden);
    const char* const namen[]{"Fortolan", "label and picture", "bare window"};
    for (int art = 0; art < 3; ++art)
        std::printf("  %-18s %s   peak memory %.1f MiB\n", namen[art],
                    qPrintable(zeile(verteilung(zeiten[art]), " ms", 1)), verteilung(speicher[art]).median);
    std::printf("  Fortolan / label and picture: %s   (goal <= 1.10)\n",
                qPrintable(zeile(verteilung(gegenreferenz), "", 2)));
    std::printf("  Fortolan / bare window:       %s\n", qPrintable(zeile(verteilung(gegenbar), "", 2)));
    std::printf("  peak memory Fortolan - label and picture: %s   (goal <= +2.0 MiB)\n",
                qPrintable(zeile(verteilung(speichermehr), " MiB", 2)));

    // The CPU time beside the real time: on a busy machine the real time also counts the waits
    // for a core.
    std::printf("first opening of each panel (each the first one opened after a start; limit 20 ms):\n");
    for (int panel = 0; panel < panelanzahl; ++panel)
        std::printf("  %-14s %s, CPU %s   peak memory %.1f MiB\n", panelnamen[panel],
                    qPrintable(zeile(verteilung(panelzeiten[panel]), " ms", 1)),
                    qPrintable(zeile(verteilung(panelcpu[panel]), " ms", 1)),
                    verteilung(panelspeicher[panel]).median);

    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {u"transition"_s});
    p.waitForFinished(120000);
    const QList<QByteArray> t = p.readAllStandardOutput().trimmed().split(' ');
    if (t.size() == 3)
        std::printf("transition Start -> Spiel (two legs): %.3f s real, %.3f s of paced waits, %.3f s CPU "
                    "(%.1f %% of real)\n",
                    t[0].toDouble(), t[1].toDouble(), t[2].toDouble(),
                    100.0 * t[2].toDouble() / t[0].toDouble());
    return 0;
}
