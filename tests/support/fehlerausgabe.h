#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Collects what the process writes to its standard error while it lives, through a pipe
// (a pipe, not a file, so that a limit on file sizes does not touch it).
class Fehlerausgabe {
public:
    Fehlerausgabe() {
        std::fflush(stderr);
        if (::pipe2(m_rohr, O_CLOEXEC) != 0)
            return;
        m_alt = ::dup(2);
        ::dup2(m_rohr[1], 2);
    }
    ~Fehlerausgabe() { beenden(); }
    Fehlerausgabe(const Fehlerausgabe&) = delete;
    Fehlerausgabe& operator=(const Fehlerausgabe&) = delete;

    // Puts the old standard error back and gives the lines written meanwhile.
    QStringList zeilen() {
        beenden();
        return QString::fromUtf8(m_gelesen).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    void beenden() {
        if (m_alt < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_alt, 2);
        ::close(m_alt);
        m_alt = -1;
        ::close(m_rohr[1]);
        char puffer[4096];
        ssize_t n = 0;
        while ((n = ::read(m_rohr[0], puffer, sizeof puffer)) > 0)
            m_gelesen.append(puffer, n);
        ::close(m_rohr[0]);
    }

    int m_rohr[2]{-1, -1};
    int m_alt = -1;
    QByteArray m_gelesen;
};
