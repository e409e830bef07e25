/*
 * Mounts small tmpfs disks that a test can fill up or turn read-only. The process first moves into
 * a mount namespace of its own, and the flag set there decides whether a later disk is mounted at
 * all. Preparation therefore has to succeed before the first disk is constructed.
 */
#include "kleinplatte.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool vorbereitet = false;

bool schreiben(const char* pfad, const QByteArray& text) {
    const int fd = ::open(pfad, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The kernel takes an id map only in a single write, so a short write counts as failure.
    const bool ok = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    ::close(fd);
    return ok;
}

QByteArray optionen(qint64 groesse) {
    return "size=" + QByteArray::number(groesse) + ",mode=0755";
}

} // namespace

// Call this while the process still has a single thread: the kernel refuses a new user namespace
// to a threaded one.
bool Kleinplatte::vorbereiten() {
    if (vorbereitet)
        return true;
    // Read before unshare, because the maps need the outside ids, and inside the new namespace
    // these calls give the overflow id until the maps are written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    // Root needs only the mount namespace; another user gets the right to mount from a user
    // namespace, where setgroups must be denied before the gid map is accepted.
    if (uid == 0) {
        vorbereitet = ::unshare(CLONE_NEWNS) == 0;
    } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
        // Root inside the namespace, the same user outside it.
        vorbereitet = schreiben("/proc/self/setgroups", "deny") &&
                      schreiben("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") &&
                      schreiben("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1");
    }
    // Mounts made here must not reach the system's namespace.
    if (vorbereitet)
        vorbereitet = ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return vorbereitet;
}

bool Kleinplatte::bereit() {
    return vorbereitet;
}

Kleinplatte::Kleinplatte(const QString& ordner, qint64 groesse) : m_ordner(ordner), m_groesse(groesse) {
    if (!vorbereitet || !QDir().mkpath(ordner))
        return;
    m_eingehaengt = ::mount("tmpfs", QFile::encodeName(ordner).constData(), "tmpfs", 0,
                            optionen(groesse).constData()) == 0;
}

Kleinplatte::~Kleinplatte() {
    // Detaching succeeds even while a file on the disk is still open.
    if (m_eingehaengt)
        ::umount2(QFile::encodeName(m_ordner).constData(), MNT_DETACH);
}

bool Kleinplatte::fuellen() {
    const int fd = ::open(QFile::encodeName(m_ordner + QStringLiteral("/.fuellung")).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // On a 64 KiB disk at most 128 of these blocks fit.
    const QByteArray block(512, 'x');
    // Block by block until the disk says no more; then the last bytes, one at a time.
    while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
    }
    while (::write(fd, "x", 1) > 0) {
    }
    ::fsync(fd);
    ::close(fd);
    return true;
}

bool Kleinplatte::nurlesen(bool ja) {
    const unsigned long art = ja ? MS_REMOUNT | MS_RDONLY : MS_REMOUNT;
    return ::mount("tmpfs", QFile::encodeName(m_ordner).constData(), "tmpfs", art,
                   optionen(m_groesse).constData()) == 0;
}

Kleinekonfiguration::Kleinekonfiguration()
    : m_platte(testheim() + QStringLiteral("/klein"), 64 * 1024), m_vorher(qgetenv("XDG_CONFIG_HOME")) {
    if (m_platte.eingehaengt())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_platte.ordner()));
}

Kleinekonfiguration::~Kleinekonfiguration() {
    qputenv("XDG_CONFIG_HOME", m_vorher);
}

QString Kleinekonfiguration::einstellungsdatei() const {
    return m_platte.ordner() + QStringLiteral("/Fortolan/Fortolan.conf");
}
