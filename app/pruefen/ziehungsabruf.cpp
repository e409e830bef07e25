/*
 * Fetches one address asynchronously and reports the outcome once through fertig, as bytes, as a
 * German reason or as a cancel. starten resets the flags and connects the reply's signals; the
 * progress and redirect handlers may end the fetch early. They and abbrechen set a flag before
 * calling abort, because the finished signal that follows leads to beenden, which reads the flags
 * to tell one abort from another. A non-null m_antwort means that a fetch is running.
 */
#include "ziehungsabruf.h"

#include "pruefen/ziehungsablage.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

Ziehungsabruf::Ziehungsabruf(QObject* eltern) : QObject(eltern), m_netz(new QNetworkAccessManager(this)) {
    // Nothing the user did not ask for: no cookies, no cache of Qt's own.
    m_netz->setCookieJar(nullptr);
    m_netz->setCache(nullptr);
    // Each redirect is judged as the source itself: a server on this machine must not send
    // the fetch on to another one without encryption, nor an https source to plain http.
    m_netz->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

Ziehungsabruf::~Ziehungsabruf() {
    if (m_antwort) {
        // Disconnected first, since abort emits finished and would otherwise run beenden and emit
        // fertig from an object being destroyed.
        m_antwort->disconnect(this);
        m_antwort->abort();
    }
}

void Ziehungsabruf::starten(const QUrl& url, int zeitlimit) {
    // A second start during a fetch is ignored without a signal; the running fetch keeps its
    // address and flags.
    if (m_antwort)
        return;
    m_url = url;
    m_zeitlimit = zeitlimit;
    m_abgebrochen = false;
    m_zugross = false;
    m_umgeleitet = false;
    QNetworkRequest anfrage(url);
    // Qt counts in milliseconds, so 30 becomes 30000. The limit is on silence, not on the whole
    // duration: a slow download goes on while bytes arrive.
    anfrage.setTransferTimeout(zeitlimit * 1000);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, u"Fortolan"_s);
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    anfrage.setMaximumRedirectsAllowed(5);
    m_antwort = m_netz->get(anfrage);
    connect(m_antwort, &QNetworkReply::downloadProgress, this, [this](qint64 empfangen, qint64 gesamt) {
        // An unknown total of -1 passes the second test, so the bytes received must be checked
        // too. Exactly 64 MiB is still allowed.
        if (empfangen > hoechstgroesse || gesamt > hoechstgroesse) {
            m_zugross = true;
            m_antwort->abort();
            return;
        }
        emit fortschritt(empfangen, gesamt);
    });
    connect(m_antwort, &QNetworkReply::redirected, this, [this](const QUrl& ziel) {
        const QUrl von = m_antwort->url();
        const QUrl nach = von.resolved(ziel);
        // quellepruefen alone would let an https source lead to plain http on this machine; this
        // test refuses that step down as well.
        const bool schwaecher = von.scheme() == u"https"_s && nach.scheme() != u"https"_s;
        if (schwaecher || !ziehungsablage::quellepruefen(nach).isEmpty()) {
            m_umgeleitet = true;
            m_antwort->abort();
            return;
        }
        // Under the policy set in the constructor, Qt follows the redirect only after this signal.
        emit m_antwort->redirectAllowed();
    });
    connect(m_antwort, &QNetworkReply::finished, this, &Ziehungsabruf::beenden);
}

void Ziehungsabruf::abbrechen() {
    if (!m_antwort)
        return;
    m_abgebrochen = true;
    m_antwort->abort();
}

void Ziehungsabruf::beenden() {
    QNetworkReply* antwort = m_antwort;
    if (!antwort)
        return;
    // Cleared before fertig is emitted, so a receiver sees laeuft() as false and may start the
    // next fetch at once.
    m_antwort = nullptr;
    // The reply is still emitting finished here, so it must not be deleted directly.
    antwort->deleteLater();
    const QString wirt = m_url.host();
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString fehler;
    if (m_abgebrochen) {
        emit fertig({}, u"Das Holen der Ziehungen wurde abgebrochen."_s, true);
        return;
    }
    if (m_umgeleitet) {
        fehler = u"%1 leitet auf eine unverschlüsselte Adresse um; dort wird nichts geholt."_s.arg(wirt);
    } else if (m_zugross) {
        fehler =
            u"Die Antwort von %1 ist größer als %2 MiB und ist nicht das Archiv der Ziehungen."_s.arg(wirt)
                .arg(hoechstgroesse >> 20);
    } else {
        switch (antwort->error()) {
        case QNetworkReply::NoError:
            break;
        // Aborts with a flag were handled above; a cancelled operation that gets here is the
        // transfer timeout.
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError:
            fehler = u"%1 hat %2 Sekunden lang nicht geantwortet."_s.arg(wirt).arg(m_zeitlimit);
            break;
        case QNetworkReply::SslHandshakeFailedError:
            fehler = u"Die verschlüsselte Verbindung zu %1 ließ sich nicht sicher aufbauen (TLS): %2"_s.arg(
                wirt, antwort->errorString());
            break;
        case QNetworkReply::HostNotFoundError:
            fehler = u"%1 ist nicht erreichbar: der Name ist unbekannt oder es besteht keine Verbindung zum "
                     u"Internet."_s.arg(wirt);
            break;
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::UnknownNetworkError:
            fehler = u"%1 ist nicht erreichbar: %2"_s.arg(wirt, antwort->errorString());
            break;
        case QNetworkReply::InsecureRedirectError:
            fehler = u"%1 leitet auf eine unverschlüsselte Adresse um; dort wird nichts geholt."_s.arg(wirt);
            break;
        default:
            // With an HTTP error such as 404, fehler stays empty here and the status check below
            // words it. Status 0 means that no HTTP answer came.
            if (status == 0)
                fehler =
                    u"Die Ziehungen ließen sich nicht von %1 holen: %2"_s.arg(wirt, antwort->errorString());
            break;
        }
        if (fehler.isEmpty() && status != 200)
            fehler =
                u"%1 antwortet mit dem Fehler %2 (%3); es kamen keine Ziehungen."_s.arg(wirt).arg(status).arg(
                    antwort->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    }
    if (!fehler.isEmpty()) {
        emit fertig({}, fehler, false);
        return;
    }
    const QByteArray inhalt = antwort->readAll();
    // Checks the size of what was actually read, independent of what the progress signal reported.
    if (inhalt.size() > hoechstgroesse) {
        emit fertig(
            {},
            u"Die Antwort von %1 ist größer als %2 MiB und ist nicht das Archiv der Ziehungen."_s.arg(wirt)
                .arg(hoechstgroesse >> 20),
            false);
        return;
    }
    emit fertig(inhalt, {}, false);
}
