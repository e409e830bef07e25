/*
 * Runs lp as a child process and turns its exit, its failure to start or the passing of the
 * deadline into one beendet signal. starten raises m_laeuft and arms the timer; the first of these
 * events to reach ende lowers the flag, and reports that find it down are dropped. abbrechen
 * lowers it before killing lp, which keeps a cancelled hand-over silent.
 */
#include "druckuebergabe.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

std::chrono::milliseconds& eingestelltefrist() {
    static std::chrono::milliseconds frist = 60s;
    return frist;
}

} // namespace

Druckuebergabe::Druckuebergabe(QObject* eltern) : QObject(eltern) {
    m_frist.setSingleShot(true);
    m_lp.setStandardOutputFile(QProcess::nullDevice());
    m_lp.setStandardErrorFile(QProcess::nullDevice());
    connect(&m_frist, &QTimer::timeout, this, [this] { ende(false); });
    connect(&m_lp, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus art) { ende(art == QProcess::NormalExit && code == 0); });
    connect(&m_lp, &QProcess::errorOccurred, this, [this](QProcess::ProcessError fehler) {
        if (fehler == QProcess::FailedToStart)
            ende(false);
    });
}

Druckuebergabe::~Druckuebergabe() {
    abbrechen();
}

void Druckuebergabe::starten(const QString& datei, const QString& drucker) {
    if (m_laeuft)
        return;
    QStringList argumente;
    if (!drucker.isEmpty())
        argumente << u"-d"_s << drucker;
    // After -- a file name that begins with a dash is still taken as a file, not as an option.
    argumente << u"-t"_s << u"Fortolan"_s << u"--"_s << datei;
    // Raised before lp is started: a start that fails at once may report it from within start(),
    // and ende would drop that report if the flag were still down.
    m_laeuft = true;
    m_frist.start(eingestelltefrist());
    m_lp.start(u"lp"_s, argumente, QIODevice::WriteOnly);
    if (m_lp.state() != QProcess::NotRunning)
        m_lp.closeWriteChannel();
}

void Druckuebergabe::abbrechen() {
    m_laeuft = false;
    m_frist.stop();
    if (m_lp.state() != QProcess::NotRunning) {
        // Killed, lp ends at once; the wait only reaps it.
        m_lp.kill();
        m_lp.waitForFinished(5000);
    }
}

void Druckuebergabe::ende(bool angenommen) {
    if (!m_laeuft)
        return;
    m_laeuft = false;
    m_frist.stop();
    if (m_lp.state() != QProcess::NotRunning)
        m_lp.kill();
    emit beendet(angenommen);
}

void Druckuebergabe::setzefrist(std::chrono::milliseconds frist) {
    eingestelltefrist() = frist;
}

std::chrono::milliseconds Druckuebergabe::frist() {
    return eingestelltefrist();
}
