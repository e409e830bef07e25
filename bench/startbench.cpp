// Start-up time and peak memory of Fortolan's main window beside a bare Qt
// window built the same way, and the real length of one path transition
// against the waits it is paced by. Each figure is printed on one line.
//
// Usage: bench_start            (runs everything, each start in a child process)
//        bench_start kind       (child: kind is fortolan, bare or transition)

#include "lotto.h"
#include "window/linienlauf.h"
#include "window/menuepfad.h"
#include "window/start.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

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

// CPU time of the whole process, all threads together. Only the difference of two readings is
// used.
double cpusekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The kernel keeps this as a high-water mark that never falls, so it is read right after the
// window is up, before later work can raise it. Linux gives it in KiB.
long spitzenspeicherkib() {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

// Child: prints "<shown at, microseconds since the epoch> <peak KiB>".
int kind(const QString& art, int argc, char** argv) {
    QApplication app(argc, argv);
    if (art == u"transition"_s) {
        start fenster;
        if (!fenster.laden())
            return 1;
        fenster.zeigen();
        warteaufbild(fenster);
        Linienbilanz summe;
        // Both clocks start after the window is up, so the start-up work stays out of the
        // transition's figures.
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
    // A failed load returns before anything is printed. The parent then finds too few fields and
    // does not take the output for a measurement.
    if (art == u"fortolan"_s) {
        start fenster;
        if (!fenster.laden())
            return 1;
        fenster.zeigen();
        warteaufbild(fenster);
        std::printf("%lld %ld\n", static_cast<long long>(jetztmikro()), spitzenspeicherkib());
        return 0;
    }
    // Reached by any other argument too, not just "bare".
    QWidget fenster(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    fenster.setFixedSize(697, 473);
    fenster.move(100, 100);
    warteaufbild(fenster);
    std::printf("%lld %ld\n", static_cast<long long>(jetztmikro()), spitzenspeicherkib());
    return 0;
}

// Result of one series: the median time and the highest peak. The zeros stand when the series
// failed.
struct Lauf {
    double millisekunden = 0;
    double mib = 0;
};

// Runs this same program again with art as its first argument, which sends the child's main into
// kind. Returns the child's standard output, empty if it printed nothing; the exit code is not
// looked at.
QByteArray starte(const QString& art, const QProcessEnvironment& umgebung, qint64* anfang = nullptr) {
    QProcess p;
    p.setProcessEnvironment(umgebung);
    // The child's errors go straight to the terminal, so they cannot mix with the figures parsed
    // from standard output.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Taken right before the start, so creating the process and loading its libraries count as
    // start-up time.
    if (anfang)
        *anfang = jetztmikro();
    p.start(QCoreApplication::applicationFilePath(), {art});
    // Waits up to two minutes. A child still running then is killed when p is destroyed at the end
    // of this function.
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

// The rounds run one after the other, so they do not compete for the processor. A single unusable
// round discards the series.
Lauf miss(const QString& art, const QProcessEnvironment& umgebung, int runden) {
    QList<double> zeiten;
    double mib = 0;
    for (int k = 0; k < runden; ++k) {
        qint64 anfang = 0;
        const QList<QByteArray> teile = starte(art, umgebung, &anfang).trimmed().split(' ');
        if (teile.size() != 2)
            return {};
        // Microseconds to milliseconds: a start at 1,000,000 and a window shown at 1,250,000 give
        // 250.0 ms.
        zeiten.append(static_cast<double>(teile[0].toLongLong() - anfang) / 1000.0);
        mib = std::max(mib, teile[1].toDouble() / 1024.0);
    }
    std::sort(zeiten.begin(), zeiten.end());
    // With 7 rounds this is index 3, with three values on either side, so one slow start does not
    // shift the result.
    return {zeiten[zeiten.size() / 2], mib};
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the parent's application object, since the child creates its own
    // QApplication and a process may hold only one.
    if (argc > 1)
        return kind(QString::fromLocal8Bit(argv[1]), argc, argv);

    QCoreApplication app(argc, argv);
    // All children share this empty home, so the user's own settings and data neither influence
    // the figures nor get changed. It is removed when main ends.
    QTemporaryDir heim;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        umgebung.insert(QString::fromLatin1(v), heim.path());
    if (!umgebung.contains(u"DISPLAY"_s) && !umgebung.contains(u"QT_QPA_PLATFORM"_s))
        umgebung.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    const QString plattform = umgebung.value(u"QT_QPA_PLATFORM"_s, u"xcb"_s);

    constexpr int runden = 7;
    const Lauf fortolan = miss(u"fortolan"_s, umgebung, runden);
    const Lauf bar = miss(u"bare"_s, umgebung, runden);
    std::printf("start to window shown (%s, median of %d): Fortolan %.1f ms, bare Qt window %.1f ms\n",
                qPrintable(plattform), runden, fortolan.millisekunden, bar.millisekunden);
    std::printf("peak memory at window shown: Fortolan %.1f MiB, bare Qt window %.1f MiB\n", fortolan.mib,
                bar.mib);

    const QList<QByteArray> t = starte(u"transition"_s, umgebung).trimmed().split(' ');
    // Any other count means the child delivered no figures, and the line is left out.
    if (t.size() == 3)
        std::printf("transition Start -> Spiel (two legs): %.3f s real, %.3f s of paced waits, %.3f s CPU "
                    "(%.1f %% of real)\n",
                    t[0].toDouble(), t[1].toDouble(), t[2].toDouble(),
                    100.0 * t[2].toDouble() / t[0].toDouble());
    return 0;
}
