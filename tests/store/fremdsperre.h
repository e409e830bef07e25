#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The lock beside the settings file as another writer holds it: a descriptor of its own, opened
// and locked with flock, as a second Fortolan does, until it goes.
class Fremdsperre {
public:
    explicit Fremdsperre(const QString& sperrdatei)
        : m_fd(::open(QFile::encodeName(sperrdatei).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {
        m_gehalten = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~Fremdsperre() { freigeben(); }
    Fremdsperre(const Fremdsperre&) = delete;
    Fremdsperre& operator=(const Fremdsperre&) = delete;

    bool gehalten() const { return m_gehalten; }
    void freigeben() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_gehalten = false;
    }

private:
    int m_fd;
    bool m_gehalten = false;
};
