#include "systemzugriff.h"

#include "icon.h"
#include "produkt.h"
#include "sperre.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibrary>
#include <QProcess>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace icon {

namespace {

Systemzugriff* eingesetzt = nullptr;

// Closes a descriptor on every way out.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : m_fd(fd) {}
    ~Deskriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return m_fd; }
    // Closes now and gives the error of close itself, 0 when none.
    int schliessen() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

bool allesschreiben(int fd, const char* daten, ssize_t laenge) {
    while (laenge > 0) {
        const ssize_t geschrieben = ::write(fd, daten, static_cast<size_t>(laenge));
        if (geschrieben < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        daten += geschrieben;
        laenge -= geschrieben;
    }
    return true;
}

// Fills the open temporary file from the source; the error number of the first failure, 0 when none.
int inhaltkopieren(int ein, int aus, mode_t rechte) {
    char puffer[64 * 1024];
    for (;;) {
        const ssize_t gelesen = ::read(ein, puffer, sizeof puffer);
        if (gelesen == 0)
            break;
        if (gelesen < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (!allesschreiben(aus, puffer, gelesen))
            return errno;
    }
    if (::fchmod(aus, rechte) != 0 || ::fsync(aus) != 0)
        return errno;
    return 0;
}

} // namespace

Kopierergebnis fehlerergebnis(int fehlernummer, Kopierseite seite) {
    if (seite == Kopierseite::quelle) {
        switch (fehlernummer) {
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
            return Kopierergebnis::nichtgefunden;
        default:
            return Kopierergebnis::fehlgeschlagen;
        }
    }
    switch (fehlernummer) {
    case EACCES:
    case EPERM:
    case EROFS:
        return Kopierergebnis::schreibgeschuetzt;
    case ETXTBSY:
    case EBUSY:
        return Kopierergebnis::geoeffnet;
    default:
        return Kopierergebnis::fehlgeschlagen;
    }
}

Kopierergebnis dateiersetzen(const QString& quellpfad, const QString& zielpfad) {
    // O_NOFOLLOW refuses a link; O_NONBLOCK keeps a named pipe from blocking the open.
    const QByteArray quelle = QFile::encodeName(quellpfad);
    Deskriptor ein(::open(quelle.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (ein.fd() < 0)
        return fehlerergebnis(errno, Kopierseite::quelle);
    struct stat info {};
    if (::fstat(ein.fd(), &info) != 0)
        return fehlerergebnis(errno, Kopierseite::quelle);
    if (!S_ISREG(info.st_mode))
        return Kopierergebnis::nichtgefunden;
    const int schalter = ::fcntl(ein.fd(), F_GETFL);
    if (schalter < 0 || ::fcntl(ein.fd(), F_SETFL, schalter & ~O_NONBLOCK) != 0)
        return fehlerergebnis(errno, Kopierseite::quelle);

    // The temporary name starts with a dot and ends unlike a menu entry, so no menu lists it.
    const QFileInfo ziel(zielpfad);
    QByteArray temporaer = QFile::encodeName(ziel.path() + u"/."_s + ziel.fileName() + u".XXXXXX"_s);
    Deskriptor aus(::mkostemp(temporaer.data(), O_CLOEXEC));
    if (aus.fd() < 0)
        return fehlerergebnis(errno, Kopierseite::ziel);

    int fehler = inhaltkopieren(ein.fd(), aus.fd(), info.st_mode & 0777);
    const int schliessfehler = aus.schliessen();
    if (fehler == 0)
        fehler = schliessfehler;
    if (fehler == 0 && ::rename(temporaer.constData(), QFile::encodeName(zielpfad).constData()) != 0)
        fehler = errno;
    if (fehler != 0) {
        ::unlink(temporaer.constData());
        return fehlerergebnis(fehler, Kopierseite::ziel);
    }
    return Kopierergebnis::erfolg;
}

bool fortolanlaeuft() {
    // Without a lock file nothing runs, and nothing is created in a runtime folder that may be missing.
    // The same test Fortolan makes at its start, without taking the lock even for a moment:
    // a lock of a process that died, or one that cannot be made, is no running Fortolan.
    return produkt::sperregehalten(produkt::sperrpfad());
}

QString Systemzugriff::systemname() {
    struct utsname name {};
    if (::uname(&name) != 0)
        return {};
    return nullabschneiden(QString::fromLocal8Bit(name.sysname, sizeof name.sysname));
}

QString Systemzugriff::eigenerordner() {
    return QCoreApplication::applicationDirPath();
}

Kopierergebnis Systemzugriff::kopieren(const QString& quellpfad, const QString& zielpfad) {
    if (QFileInfo(zielpfad).fileName() == programmdatei && fortolanlaeuft())
        return Kopierergebnis::geoeffnet;
    return dateiersetzen(quellpfad, zielpfad);
}

bool Systemzugriff::bibliothekladbar(const QString& name) {
    QLibrary bibliothek(name, 6);
    return bibliothek.load();
}

bool Systemzugriff::schriftvorhanden(const QString& familie) {
    return QFontDatabase::families().contains(familie, Qt::CaseInsensitive);
}

bool Systemzugriff::starten(const QString& programm) {
    return QProcess::startDetached(programm, {}, QDir::homePath());
}

bool Systemzugriff::entfernen(const QString& pfad) {
    return QFile::remove(pfad);
}

Systemzugriff& Systemzugriff::instanz() {
    static Systemzugriff echt;
    return eingesetzt ? *eingesetzt : echt;
}

void Systemzugriff::setzeinstanz(Systemzugriff* zugriff) {
    eingesetzt = zugriff;
}

} // namespace icon
