#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
#include <QNetworkReply>

// One fetch of the archive of draws over HTTPS, only when the user asks: its progress, a
// cancel, and one German reason for every way it can fail. The window and the command line
// both fetch through here; it is the only part of the program that reaches the network.
class Ziehungsabruf : public QObject {
    Q_OBJECT
public:
    explicit Ziehungsabruf(QObject* eltern = nullptr);
    ~Ziehungsabruf() override;

    // Starts the fetch; zeitlimit: seconds the source may keep silent. The address must have
    // passed ziehungsablage::quellepruefen.
    void starten(const QUrl& url, int zeitlimit);
    void abbrechen();
    bool laeuft() const { return m_antwort != nullptr; }

    // Larger answers are no archive of draws and are not taken in.
    static constexpr qint64 hoechstgroesse = 64 * 1024 * 1024;

signals:
    // Bytes received so far and expected (-1 when the source does not say).
    void fortschritt(qint64 empfangen, qint64 gesamt);
    // The answer's bytes, or why there are none (fehler empty on success). abgebrochen: the
    // user cancelled, which needs no message.
    void fertig(const QByteArray& inhalt, const QString& fehler, bool abgebrochen);

private:
    void beenden();

    QNetworkAccessManager* m_netz = nullptr;
    QPointer<QNetworkReply> m_antwort;
    QUrl m_url;
    int m_zeitlimit = 30;
    bool m_abgebrochen = false;
    bool m_zugross = false;
    // A redirect to where no fetch may go was refused.
    bool m_umgeleitet = false;
};
