#include "druckvorgang.h"

#include "drawing/druck.h"
#include "drawing/druckuebergabe.h"
#include "drawing/pdfspeichern.h"
#include "meldung.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QTemporaryFile>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// Requests of no window share one place.
QObject& besitzervon(QWidget* fenster) {
    if (fenster)
        return *fenster;
    return *QCoreApplication::instance();
}

} // namespace

Druckvorgang::Druckvorgang(QObject& besitzer, QWidget* fenster, std::unique_ptr<QTemporaryFile> datei)
    : QObject(&besitzer), m_fenster(fenster), m_datei(std::move(datei)),
      m_uebergabe(new Druckuebergabe(this)) {
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    if (m_fenster)
        m_fenster->installEventFilter(this);
    connect(m_uebergabe, &Druckuebergabe::beendet, this, &Druckvorgang::fertig);
    m_uebergabe->starten(m_datei->fileName());
}

Druckvorgang::~Druckvorgang() {
    aufraeumen();
}

void Druckvorgang::aufraeumen() {
    if (!m_laeuft)
        return;
    m_laeuft = false;
    m_uebergabe->abbrechen();
    m_datei.reset();
    if (m_fenster)
        m_fenster->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
}

bool Druckvorgang::eventFilter(QObject* ziel, QEvent* ereignis) {
    // The window closes: the hand-over ends, and no box appears over a window that is gone.
    if (ziel == m_fenster && ereignis->type() == QEvent::Close && m_laeuft) {
        aufraeumen();
        deleteLater();
    }
    return false;
}

void Druckvorgang::fertig(bool angenommen) {
    aufraeumen();
    deleteLater();
    emit beendet(angenommen);
    // The box waits for the user; what Ja does is kept apart from this object, which is going.
    const std::function<void()> stattdessen = m_stattdessen;
    if (!angenommen && druckseite::druckfehlermelden(m_fenster) && stattdessen)
        stattdessen();
}

namespace druckseite {

Druckvorgang* laufenderdruck(QWidget* fenster) {
    for (Druckvorgang* vorgang : besitzervon(fenster).findChildren<Druckvorgang*>(Qt::FindDirectChildrenOnly))
        if (vorgang->laeuft())
            return vorgang;
    return nullptr;
}

bool druckfehlermelden(QWidget* eltern) {
    return Meldung::zeige(eltern, {u"Der ausgewählte Drucker konnte nicht gefunden werden.\r"
                                   u"Der Druck erfolgt immer auf den Standarddrucker.\r"
                                   u"Bitte prüfen Sie, ob der Drucker am Rechner angeschlossen ist,\r"
                                   u"bzw. er als Netzwerkdrucker online ist.\r"
                                   u"Möchten Sie die Seite stattdessen als PDF speichern?"_s,
                                   Meldung::Knoepfe::janein, Meldung::Symbol::fehler,
                                   u"Drucker nicht verfügbar"_s}) == Meldung::Antwort::ja;
}

QPageLayout standardlayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

Druckstart tippreihendrucken(const ziehung::Tippreihen& tippreihen, const QString& spielname,
                             QWidget* eltern) {
    if (laufenderdruck(eltern))
        return Druckstart::besetzt;
    auto datei = std::make_unique<QTemporaryFile>(QDir::tempPath() + u"/fortolan-XXXXXX.pdf"_s);
    {
        // Each request lays out a page of its own; it is gone before any box appears.
        druck seite;
        seite.fuellen(tippreihen, spielname);
        if (!datei->open() || !seite.indatei(*datei, standardlayout()))
            datei.reset();
    }
    // The rows of this request, whatever the panel shows when the box is answered.
    // A window that is gone meanwhile gets no dialog.
    const auto stattdessen = [tippreihen, spielname, mitfenster = eltern != nullptr,
                              eltern = QPointer<QWidget>(eltern)] {
        if (eltern || !mitfenster)
            alspdfspeichern(tippreihen, spielname, eltern);
    };
    // A page that could not be written is no job for the print system.
    if (!datei) {
        if (druckfehlermelden(eltern))
            stattdessen();
        return Druckstart::fehlgeschlagen;
    }
    auto* vorgang = new Druckvorgang(besitzervon(eltern), eltern, std::move(datei));
    vorgang->setzestattdessen(stattdessen);
    return Druckstart::uebergeben;
}

} // namespace druckseite
