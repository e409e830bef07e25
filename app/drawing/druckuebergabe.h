#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>
#include <chrono>

// Hands a finished page, a PDF file, to the print system's lp without waiting for it: a print
// server that does not answer holds lp for minutes, and the window has to keep answering
// meanwhile. lp's refusal, an lp that cannot be started and one that has not ended by the
// deadline are a failed hand-over; the last one is ended.
class Druckuebergabe final : public QObject {
    Q_OBJECT
public:
    explicit Druckuebergabe(QObject* eltern = nullptr);
    ~Druckuebergabe() override;

    // Starts lp for the file: on the named printer, or on the default destination when the name
    // is empty. Does nothing while a hand-over runs.
    void starten(const QString& datei, const QString& drucker = {});
    // Ends a running hand-over; beendet is not sent.
    void abbrechen();
    bool laeuft() const { return m_laeuft; }

    // How long lp may take; a minute unless tests shorten it.
    static void setzefrist(std::chrono::milliseconds frist);
    static std::chrono::milliseconds frist();

signals:
    // Sent once per hand-over: true when lp took the job.
    void beendet(bool angenommen);

private:
    void ende(bool angenommen);

    QProcess m_lp;
    QTimer m_frist;
    bool m_laeuft = false;
};
