#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

// Stands in for the print system's lp while it lives: first on PATH, it notes each job's
// arguments, keeps a copy of the handed file, and answers as the test says; told to wait, it
// holds the job until released, as lp does while a print server does not answer.
class Ersatzlp {
public:
    Ersatzlp() {
        const QString skript = m_ordner.path() + QStringLiteral("/lp");
        QFile f(skript);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("#!/bin/sh\n"
                    "dir=\"$(dirname \"$0\")\"\n"
                    "n=$(ls \"$dir\" | grep -c '^auftrag-.*\\.args$')\n"
                    "for a; do letztes=\"$a\"; done\n"
                    "cp -- \"$letztes\" \"$dir/auftrag-$n.pdf\"\n"
                    "echo $$ > \"$dir/auftrag-$n.pid\"\n"
                    "printf '%s\\n' \"$@\" > \"$dir/auftrag-$n.teil\" && mv \"$dir/auftrag-$n.teil\" "
                    "\"$dir/auftrag-$n.args\"\n"
                    "i=0\n"
                    "while [ -e \"$dir/warten\" ] && [ $i -lt 6000 ]; do sleep 0.05; i=$((i+1)); done\n"
                    "code=$(cat \"$dir/antwort\" 2>/dev/null || echo 0)\n"
                    "[ \"$code\" -ne 0 ] && echo 'lp: Error - The printer or class does not exist.' >&2\n"
                    "exit \"$code\"\n");
            f.close();
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        m_pfad = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_ordner.path()) + ':' + m_pfad);
    }
    ~Ersatzlp() { qputenv("PATH", m_pfad); }
    Ersatzlp(const Ersatzlp&) = delete;
    Ersatzlp& operator=(const Ersatzlp&) = delete;

    // lp's exit code for the next jobs.
    void antworten(int code) { schreiben(QStringLiteral("antwort"), QByteArray::number(code)); }
    // Jobs wait until freigeben.
    void anhalten() { schreiben(QStringLiteral("warten"), {}); }
    void freigeben() { QFile::remove(m_ordner.path() + QStringLiteral("/warten")); }

    // The arguments of each job started so far.
    QList<QStringList> auftraege() const {
        QList<QStringList> liste;
        for (int n = 0;; ++n) {
            QFile f(m_ordner.path() + QStringLiteral("/auftrag-%1.args").arg(n));
            if (!f.open(QIODevice::ReadOnly))
                return liste;
            liste.append(QString::fromLocal8Bit(f.readAll()).split(u'\n', Qt::SkipEmptyParts));
        }
    }
    // The copy of the file handed with job n.
    QByteArray datei(int n) const {
        QFile f(m_ordner.path() + QStringLiteral("/auftrag-%1.pdf").arg(n));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // pdftotext and pdftoppm (Debian package poppler-utils), which read the handed files back.
    static bool lesbar() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
    }
    // The text of the file handed with job n, in its layout; empty when it cannot be read.
    QString text(int n) const {
        return QString::fromUtf8(werkzeug(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), auftragsdatei(n), QStringLiteral("-")}));
    }
    // The first page of job n's file at 96 dots per inch, unsmoothed, so that every pixel has a
    // colour the page painted; null when it cannot be read.
    QImage bild(int n) const {
        return QImage::fromData(
            werkzeug(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-aa"), QStringLiteral("no"),
                      QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-singlefile"),
                      QStringLiteral("-png"), auftragsdatei(n)}),
            "PNG");
    }

    // The process number of job n's lp.
    qint64 prozess(int n) const {
        QFile f(m_ordner.path() + QStringLiteral("/auftrag-%1.pid").arg(n));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
    }

private:
    QString auftragsdatei(int n) const { return m_ordner.path() + QStringLiteral("/auftrag-%1.pdf").arg(n); }
    static QByteArray werkzeug(const QString& name, const QStringList& argumente) {
        QProcess p;
        p.start(QStandardPaths::findExecutable(name), argumente);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return {};
        return p.readAllStandardOutput();
    }
    void schreiben(const QString& name, const QByteArray& inhalt) {
        QFile f(m_ordner.path() + u'/' + name);
        if (f.open(QIODevice::WriteOnly))
            f.write(inhalt);
    }

    QTemporaryDir m_ordner;
    QByteArray m_pfad;
};
