#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <optional>

class QLocalServer;

// Between a second start and the running Fortolan: the running one listens on a local socket in
// the runtime folder beside its lock, and a second start asks it there to come to the front.
namespace weckruf {

// The socket's path beside the lock at sperrpfad; empty for an empty lock path.
QString socketpfad(const QString& sperrpfad);

// What a second start hands over: the token the desktop gave it to pass the keyboard on (Wayland's
// XDG_ACTIVATION_TOKEN, X11's DESKTOP_STARTUP_ID), empty when there is none.
struct Anfrage {
    QString token;
};

// The running instance's side. Only the user who runs it can connect (the socket is made
// with the user's rights alone); a line it cannot read is ignored.
class Empfaenger : public QObject {
    Q_OBJECT
public:
    explicit Empfaenger(QObject* eltern = nullptr);
    // Listens at pfad, taking over a socket a crashed run left there (the caller holds the lock).
    bool lauschen(const QString& pfad);

    // The place of the window the answer reports, where the second start shows its box.
    void setzeort(QRect ort) { m_ort = ort; }

signals:
    // A second start asks to be brought to the front.
    void geweckt(const weckruf::Anfrage& anfrage);

private:
    QLocalServer* m_server = nullptr;
    QRect m_ort;
};

// The second start's side: asks the instance listening at pfad to come to the front and waits
// for its answer, at most wartezeit ms. Gives the place of its window; nothing when none answered.
std::optional<QRect> wecken(const QString& pfad, const Anfrage& anfrage, int wartezeit = 2000);

} // namespace weckruf

Q_DECLARE_METATYPE(weckruf::Anfrage)
