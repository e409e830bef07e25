#include "sperre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace produkt {

namespace {

// A process of that number runs and is not another program that got the number later.
bool prozesslaeuft(qint64 nummer, const QString& programm) {
    if (nummer <= 0 || nummer > std::numeric_limits<pid_t>::max())
        return false;
    if (::kill(static_cast<pid_t>(nummer), 0) != 0 && errno == ESRCH)
        return false;
    QString ausfuehrbar = QFileInfo(u"/proc/%1/exe"_s.arg(nummer)).symLinkTarget();
    // A program file replaced while it runs (an update) keeps running under its old name.
    if (ausfuehrbar.endsWith(u" (deleted)"_s))
        ausfuehrbar.chop(10);
    return ausfuehrbar.isEmpty() || programm.isEmpty() || QFileInfo(ausfuehrbar).fileName() == programm;
}

QString ohnesperremeldung(const QString& pfad, const QString& grund) {
    return u"Fortolan: Die Sperrdatei "_s + pfad + u" kann nicht angelegt werden ("_s + grund +
           u"); Fortolan läuft ohne Schutz vor einem zweiten Start."_s;
}

} // namespace

Sperre::Sperre() = default;
Sperre::Sperre(Sperre&&) noexcept = default;
Sperre& Sperre::operator=(Sperre&&) noexcept = default;
Sperre::~Sperre() = default;

bool sperregehalten(const QString& pfad) {
    if (pfad.isEmpty())
        return false;
    // A running holder keeps an exclusive flock on its lock file.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd >= 0) {
        const bool belegt = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        if (belegt)
            return true;
    }
    // Where the file system keeps no such locks, the process named in the file tells.
    qint64 nummer = 0;
    QString rechner;
    QString programm;
    if (!QLockFile(pfad).getLockInfo(&nummer, &rechner, &programm))
        return false;
    // A lock of another machine cannot be checked from here: it stands.
    if (!rechner.isEmpty() && rechner != QSysInfo::machineHostName())
        return true;
    return prozesslaeuft(nummer, programm);
}

Sperre sperrenehmen(const QString& pfad) {
    Sperre sperre;
    if (pfad.isEmpty()) {
        sperre.meldung =
            u"Fortolan: Es gibt keinen nutzbaren Laufzeitordner für die Sperrdatei (XDG_RUNTIME_DIR, "
            u"TMPDIR); Fortolan läuft ohne Schutz vor einem zweiten Start."_s;
        return sperre;
    }
    const QString ordner = QFileInfo(pfad).path();
    if (!QDir().mkpath(ordner)) {
        sperre.meldung = ohnesperremeldung(pfad, u"der Ordner "_s + ordner + u" lässt sich nicht anlegen"_s);
        return sperre;
    }
    auto datei = std::make_unique<QLockFile>(pfad);
    if (datei->tryLock(0)) {
        sperre.ergebnis = Sperrergebnis::genommen;
        sperre.datei = std::move(datei);
        return sperre;
    }
    switch (datei->error()) {
    case QLockFile::LockFailedError:
        // The file is there: a running holder, or a leftover that cannot be removed here.
        if (sperregehalten(pfad)) {
            sperre.ergebnis = Sperrergebnis::andereinstanz;
            return sperre;
        }
        sperre.meldung =
            ohnesperremeldung(pfad, u"an ihrer Stelle liegt etwas, das sich nicht entfernen lässt"_s);
        return sperre;
    case QLockFile::PermissionError:
        sperre.meldung = ohnesperremeldung(pfad, u"keine Schreibrechte im Ordner"_s);
        return sperre;
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    sperre.meldung = ohnesperremeldung(pfad, u"Schreibfehler, etwa ein voller Datenträger"_s);
    return sperre;
}

} // namespace produkt
