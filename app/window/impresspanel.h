#pragma once

#include <QObject>
#include <QUrl>

class QFrame;
class QLabel;
class QWidget;
class Klickbild;

// The about panel in the centre of the main window: the version, the product's web
// site, the maker and a contact mail.
class Impresspanel : public QObject {
    Q_OBJECT
public:
    explicit Impresspanel(QWidget& fenster);

    // The targets of the two links: the home page, and the mail with its subject and text.
    static QUrl webziel();
    static QUrl kontaktziel();

public slots:
    void impressframe(bool boolwert);
    // The caption of the version label, set at start-up.
    void versionsetzen(const QString& text);

signals:
    // "zurück" was clicked.
    void zurueck();
    // An outside link hands its target to the desktop; told while its border is drawn.
    void zieloeffnen(const QUrl& ziel);

private:
    // The border drawn, the target opened, the border taken away.
    void verweisoeffnen(Klickbild* verweis, const QUrl& ziel);

    QFrame* frmimpressum = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Lblversion = nullptr;
    Klickbild* Label6 = nullptr;
    QLabel* begruesslbl7 = nullptr;
    QLabel* Label2 = nullptr;
    Klickbild* Label3 = nullptr;
    Klickbild* lblimpresszurueck = nullptr;
};
