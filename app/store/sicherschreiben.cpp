#include "sicherschreiben.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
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

bool ersetzen(const QString& pfad, const QByteArray& inhalt) {
    QFileInfo alt(pfad);
    // A link stays a link: the file it points to is the one replaced, beside itself.
    const QString ziel = alt.isSymLink() ? alt.symLinkTarget() : pfad;
    alt = QFileInfo(ziel);
    // A file marked read-only is left as it is, even for a user whom the system would let write.
    constexpr QFileDevice::Permissions schreiben =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (alt.exists() && (!alt.isWritable() || !(alt.permissions() & schreiben)))
        return false;
    QTemporaryFile neu(ziel + QStringLiteral(".XXXXXX"));
    neu.setAutoRemove(false);
    if (!neu.open())
        return false;
    // The temporary file is private to its owner; the file it replaces keeps what it allowed.
    const QFileDevice::Permissions rechte = alt.exists()
                                                ? alt.permissions()
                                                : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!neu.setPermissions(rechte)) {
        neu.close();
        QFile::remove(neu.fileName());
        return false;
    }
    return abschliessen(neu, inhalt, ziel);
}

} // namespace sicherschreiben
