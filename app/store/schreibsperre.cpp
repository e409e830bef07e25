#include "schreibsperre.h"

#include "basis/uhr.h"
#include "store/sicherschreiben.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Opened for reading only: flock needs no more, a lock file made by another user can still be
// taken, and nothing watching the folder sees a write. A link in its place is not followed, and
// a pipe there neither blocks the open nor passes for the lock file.
int oeffnen(const QString& sperrdatei) {
    const QByteArray roh = QFile::encodeName(sperrdatei);
    constexpr int art = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(roh.constData(), art | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) {
        if (!sicherschreiben::ordnerbesitzergeben(fd, QFileInfo(sperrdatei).absolutePath())) {
            ::close(fd);
            ::unlink(roh.constData());
            return -1;
        }
        return fd;
    }
    // There already, or not to be made here (a read-only folder): an old one may still open.
    do
        fd = ::open(roh.constData(), art);
    while (fd < 0 && errno == EINTR);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool nimm(int fd) {
    int r;
    do
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

} // namespace

Schreibsperre Schreibsperre::nehmen(const QString& sperrdatei, double wartezeit, Uhr& uhr) {
    const int fd = oeffnen(sperrdatei);
    if (fd < 0)
        return {-1, Stand::nichtanlegbar};
    // Never a blocking flock: a writer that hangs must not hang this program with it.
    const double ende = uhr.sekunden() + wartezeit;
    for (;;) {
        if (nimm(fd))
            return {fd, Stand::gehalten};
        const bool belegt = errno == EWOULDBLOCK;
        if (!belegt || uhr.sekunden() >= ende) {
            ::close(fd);
            return {-1, belegt ? Stand::belegt : Stand::nichtanlegbar};
        }
        uhr.pause(0.01);
    }
}

Schreibsperre Schreibsperre::versuchen(const QString& sperrdatei) {
    const int fd = oeffnen(sperrdatei);
    if (fd < 0)
        return {-1, Stand::nichtanlegbar};
    if (nimm(fd))
        return {fd, Stand::gehalten};
    const bool belegt = errno == EWOULDBLOCK;
    ::close(fd);
    return {-1, belegt ? Stand::belegt : Stand::nichtanlegbar};
}

Schreibsperre::Schreibsperre(Schreibsperre&& andere) noexcept
    : m_fd(std::exchange(andere.m_fd, -1)), m_stand(andere.m_stand) {}

Schreibsperre& Schreibsperre::operator=(Schreibsperre&& andere) noexcept {
    if (this != &andere) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(andere.m_fd, -1);
        m_stand = andere.m_stand;
    }
    return *this;
}

Schreibsperre::~Schreibsperre() {
    // Closing the last descriptor of the open file gives the lock back.
    if (m_fd >= 0)
        ::close(m_fd);
}
