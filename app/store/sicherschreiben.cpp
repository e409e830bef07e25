#include "sicherschreiben.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sicherschreiben {

namespace {

// After the rename: the folder's entry reaches the disk too. A failure here leaves the
// new file in place, which is all that counts, so it is not reported.
void ordnersichern(const QString& ordner) {
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

Ziel zielfinden(const QString& pfad) {
    struct Glied {
        QString pfad;
        uid_t besitzer;
    };
    QList<Glied> verweise;
    QString aktuell = QFileInfo(pfad).absoluteFilePath();
    // As many links in a row as the kernel follows.
    for (int schritt = 0; schritt <= 40; ++schritt) {
        const QByteArray roh = QFile::encodeName(aktuell);
        struct stat st {};
        if (::lstat(roh.constData(), &st) != 0) {
            // Nothing there: a new file, but no link leads to a file no one owns yet.
            if (verweise.isEmpty())
                return {aktuell, {}};
            return {{}, verweise.last().pfad};
        }
        if (!S_ISLNK(st.st_mode)) {
            for (const Glied& g : verweise) {
                if (g.besitzer != st.st_uid)
                    return {{}, g.pfad};
            }
            return {aktuell, {}};
        }
        verweise.append({aktuell, st.st_uid});
        // One step of the chain, made absolute beside the link.
        const QFileInfo naechstes(QFile::symLinkTarget(aktuell));
        if (naechstes.fileName().isEmpty())
            return {{}, aktuell};
        // The folder through its own links: the file beside then lies beside the target itself.
        QString ordner = QFileInfo(naechstes.absolutePath()).canonicalFilePath();
        if (ordner.isEmpty())
            return {{}, aktuell};
        if (!ordner.endsWith(u'/'))
            ordner += u'/';
        aktuell = ordner + naechstes.fileName();
    }
    return {{}, verweise.first().pfad};
}

bool ordnerbesitzergeben(int fd, const QString& ordner) {
    // Only root can give a file away, and root's own folders keep root's files.
    if (::geteuid() != 0)
        return true;
    struct stat st {};
    if (::stat(QFile::encodeName(ordner).constData(), &st) != 0)
        return false;
    if (st.st_uid == 0)
        return true;
    return ::fchown(fd, st.st_uid, st.st_gid) == 0;
}

bool ordneranlegen(const QString& ordner) {
    const QString ganz = QFileInfo(ordner).absoluteFilePath();
    QStringList fehlend;
    for (QString p = ganz; !QFileInfo(p).isDir();) {
        fehlend.prepend(p);
        const QString oben = QFileInfo(p).absolutePath();
        if (oben == p)
            return false;
        p = oben;
    }
    for (const QString& p : std::as_const(fehlend)) {
        const QByteArray roh = QFile::encodeName(p);
        if (::mkdir(roh.constData(), 0777) != 0) {
            if (errno == EEXIST && QFileInfo(p).isDir())
                continue;
            return false;
        }
        const int fd = ::open(roh.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool gegeben = ordnerbesitzergeben(fd, QFileInfo(p).absolutePath());
        ::close(fd);
        if (!gegeben)
            return false;
    }
    return true;
}

bool abschliessen(QFile& neu, const QByteArray& inhalt, const QString& ziel) {
    const QString name = neu.fileName();
    const auto verwerfen = [&] {
        neu.close();
        QFile::remove(name);
        return false;
    };
    if (neu.write(inhalt) != inhalt.size() || !neu.flush())
        return verwerfen();
    // On disk before it takes the old file's place: a crash leaves the old file or the new one.
    if (::fsync(neu.handle()) != 0)
        return verwerfen();
    neu.close();
    if (neu.error() != QFileDevice::NoError)
        return verwerfen();
    // POSIX rename replaces the old file in one step; QFile::rename would refuse to.
    if (std::rename(QFile::encodeName(name).constData(), QFile::encodeName(ziel).constData()) != 0)
        return verwerfen();
    ordnersichern(QFileInfo(ziel).absolutePath());
    return true;
}

Ersetzung ersetzen(const QString& pfad, const QByteArray& inhalt) {
    const Ziel ziel = zielfinden(pfad);
    if (ziel.pfad.isEmpty())
        return {Ersetzung::Art::fremderverweis, ziel.fremderverweis};
    const Ersetzung fehler;
    const QByteArray roh = QFile::encodeName(ziel.pfad);
    struct stat alt {};
    const bool da = ::stat(roh.constData(), &alt) == 0;
    // A file marked read-only is left as it is, even for a user whom the system would let write.
    if (da && (::faccessat(AT_FDCWD, roh.constData(), W_OK, AT_EACCESS) != 0 || !(alt.st_mode & 0222)))
        return fehler;
    QTemporaryFile neu(ziel.pfad + QStringLiteral(".XXXXXX"));
    neu.setAutoRemove(false);
    if (!neu.open())
        return fehler;
    const auto verwerfen = [&] {
        neu.close();
        QFile::remove(neu.fileName());
        return fehler;
    };
    // The file beside is private to whoever made it; it takes the place of the old one as that
    // was: the same owner, group and mode (root writing a user's file leaves it the user's).
    const int fd = neu.handle();
    if (da) {
        struct stat jetzt {};
        if (::fstat(fd, &jetzt) != 0)
            return verwerfen();
        if ((jetzt.st_uid != alt.st_uid || jetzt.st_gid != alt.st_gid) &&
            ::fchown(fd, alt.st_uid, alt.st_gid) != 0) {
            const int grund = errno;
            verwerfen();
            if (grund == EPERM)
                return {Ersetzung::Art::fremderbesitzer, {}};
            return fehler;
        }
        if (::fchmod(fd, alt.st_mode & 07777) != 0)
            return verwerfen();
    } else if (!ordnerbesitzergeben(fd, QFileInfo(ziel.pfad).absolutePath()) ||
               ::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) != 0) {
        return verwerfen();
    }
    if (!abschliessen(neu, inhalt, ziel.pfad))
        return fehler;
    return {Ersetzung::Art::ersetzt, {}};
}

} // namespace sicherschreiben
