#include "bilder.h"

#include "basis/einheiten.h"
#include "basis/sternkarte.h"
#include "basis/svgmalen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QResource>
#include <QScreen>

#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace bilder {

namespace {

const QRect fensterrect = einheiten::cmrect(0, 0, 18.44, 12.51);
const QRect deckelrect = sternkarte::einfuehrungsfeld();

// A picture painted at build time: its pixels are used where they lie in the program,
// nothing is decoded or copied. Null when it is not built in at that size.
QImage eingebaut(const QString& name, QSize groesse, QImage::Format format) {
    const QResource datei(u":/bilder/"_s + name);
    const auto laenge = static_cast<qint64>(groesse.width()) * groesse.height() * 4;
    if (!datei.isValid() || datei.compressionAlgorithm() != QResource::NoCompression ||
        datei.size() != laenge || reinterpret_cast<quintptr>(datei.data()) % alignof(quint32) != 0)
        return {};
    return QImage(datei.data(), groesse.width(), groesse.height(), groesse.width() * 4, format);
}

// Makes the icon's pixmaps, all sizes at once, when they are first asked for, and
// answers as an icon of those pixmaps would.
class Symbolmaschine final : public QIconEngine {
public:
    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override {
        const QPaintDevice* geraet = maler->device();
        const qreal dpr = geraet ? geraet->devicePixelRatio() : qGuiApp->devicePixelRatio();
        maler->drawPixmap(rechteck, pixmap(rechteck.size() * dpr, modus, zustand));
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        return pixmap(groesse, modus, zustand).size();
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        return symbol().pixmap(groesse, 1.0, modus, zustand);
    }
    QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override {
        if (modus != QIcon::Normal || zustand != QIcon::Off)
            return {};
        QList<QSize> groessen;
        for (const int seite : seiten)
            groessen.append(QSize(seite, seite));
        return groessen;
    }
    QString key() const override { return u"fortolansymbol"_s; }
    QIconEngine* clone() const override { return new Symbolmaschine; }
    bool isNull() override { return false; }

private:
    static constexpr int seiten[]{16, 32, 48, 64, 128};
    static const QIcon& symbol() {
        static const QIcon gemacht = [] {
            QIcon s;
            for (const int seite : seiten)
                s.addPixmap(svgbild(u"symbol"_s, QSize(seite, seite)));
            return s;
        }();
        return gemacht;
    }
};

// The device pixel where Qt lays the corner of a picture or a child placed at this logical
// point: the nearest one.
QPoint geraeteecke(QPoint ort, qreal verhaeltnis) {
    return QPoint(qRound(ort.x() * verhaeltnis), qRound(ort.y() * verhaeltnis));
}

// The part of the window's chart beneath this field, at the ratio, its pixels those of the
// chart where the part is laid, so its edges do not show.
QPixmap kartenteil(const QRect& feld, qreal verhaeltnis) {
    QImage teil = fenstersternkarte(verhaeltnis)
                      .copy(QRect(geraeteecke(feld.topLeft(), verhaeltnis), feld.size() * verhaeltnis));
    teil.setDevicePixelRatio(verhaeltnis);
    return QPixmap::fromImage(std::move(teil));
}

// Puts the picture in on the label's first show event, at the label's ratio, and makes it
// anew when the label is painted at another ratio (the window moved to another screen).
class Erstbild final : public QObject {
public:
    Erstbild(QLabel* label, std::function<QPixmap(qreal)> bild) : QObject(label), m_bild(std::move(bild)) {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        const QEvent::Type art = ereignis->type();
        if (art == QEvent::Show || (art == QEvent::Paint && m_verhaeltnis > 0)) {
            auto* label = static_cast<QLabel*>(ziel);
            const qreal verhaeltnis = label->devicePixelRatioF();
            if (verhaeltnis != m_verhaeltnis) {
                m_verhaeltnis = verhaeltnis;
                label->setPixmap(m_bild(verhaeltnis));
            }
        }
        return false;
    }

private:
    std::function<QPixmap(qreal)> m_bild;
    qreal m_verhaeltnis = 0; // none made yet
};

} // namespace

QPixmap leer(QSize groesse, qreal verhaeltnis) {
    QPixmap bild(groesse * verhaeltnis);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::transparent);
    return bild;
}

QPixmap svgbild(const QString& name, QSize groesse, bool strecken, qreal verhaeltnis) {
    if (verhaeltnis == 1.0) {
        const QImage vorab = eingebaut(svgmalen::ressourcenname(name, groesse, strecken), groesse,
                                       QImage::Format_ARGB32_Premultiplied);
        if (!vorab.isNull())
            return QPixmap::fromImage(vorab);
    }
    QPixmap bild = leer(groesse, verhaeltnis);
    QPainter p(&bild);
    // One of our own pictures, compiled in: it is always an SVG picture.
    svgmalen::malen(p, u":/bilder/"_s + name + u".svg"_s, groesse, strecken);
    return bild;
}

bool svgeingebaut(const QString& name, QSize groesse, bool strecken) {
    return !eingebaut(svgmalen::ressourcenname(name, groesse, strecken), groesse,
                      QImage::Format_ARGB32_Premultiplied)
                .isNull();
}

QPixmap sternkarte(QSize groesse, qreal verhaeltnis) {
    static std::map<std::tuple<int, int, qreal>, QPixmap> vorrat;
    const auto schluessel = std::make_tuple(groesse.width(), groesse.height(), verhaeltnis);
    if (auto it = vorrat.find(schluessel); it != vorrat.end())
        return it->second;

    QPixmap bild(groesse * verhaeltnis);
    bild.setDevicePixelRatio(verhaeltnis);
    QPainter p(&bild);
    sternkarte::malen(p, groesse);
    p.end();
    vorrat.emplace(schluessel, bild);
    return bild;
}

QImage fenstersternkarte(qreal verhaeltnis) {
    static const QImage karte = [] {
        const QImage gebaut = eingebaut(sternkarte::ressourcenname, fensterrect.size(), QImage::Format_RGB32);
        return gebaut.isNull() ? sternkarte::bild(fensterrect.size()) : gebaut;
    }();
    if (verhaeltnis == 1.0)
        return karte;
    // One ratio at a time: a window is on one screen.
    static QImage andere;
    if (andere.devicePixelRatio() != verhaeltnis || andere.isNull())
        andere = sternkarte::bild(fensterrect.size(), verhaeltnis);
    return andere;
}

QRect einfuehrungsfeld() {
    return deckelrect;
}

QPixmap einfuehrung(qreal verhaeltnis) {
    const QRect feld = einfuehrungsfeld();
    if (verhaeltnis == 1.0) {
        const QImage gebaut = eingebaut(sternkarte::einfuehrungsname, feld.size(), QImage::Format_RGB32);
        if (!gebaut.isNull())
            return QPixmap::fromImage(gebaut);
    }
    QPixmap bild = kartenteil(feld, verhaeltnis);
    QPainter p(&bild);
    // Laid out in the window's coordinates, as on the whole background; the part begins at
    // a whole device pixel.
    p.translate(-QPointF(geraeteecke(feld.topLeft(), verhaeltnis)) / verhaeltnis);
    sternkarte::einfuehrungmalen(p);
    return bild;
}

QPixmap deckel(qreal verhaeltnis) {
    // The pattern of the background beneath the cover, so its edges do not show.
    QPixmap bild = kartenteil(deckelrect, verhaeltnis);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 120), 1.5));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(QPointF(0, 0), bild.deviceIndependentSize()).adjusted(2, 2, -2, -2));
    return bild;
}

void beimzeigen(QLabel* label, std::function<QPixmap(qreal)> bild) {
    new Erstbild(label, std::move(bild));
}

QCursor handcursor() {
    static const QCursor hand = [] {
        // The window opens on the primary screen; one cursor serves the whole program.
        const QScreen* bildschirm = QGuiApplication::primaryScreen();
        const qreal verhaeltnis = bildschirm ? bildschirm->devicePixelRatio() : 1.0;
        // The tip of the finger. Qt 6.4 on X11 hands the hot spot to the server as it is,
        // in the picture's own pixels; elsewhere it counts in logical pixels.
        const qreal punkt = QGuiApplication::platformName() == u"xcb"_s ? verhaeltnis : 1.0;
        return QCursor(svgbild(u"hand"_s, QSize(32, 32), false, verhaeltnis), qRound(12 * punkt),
                       qRound(1 * punkt));
    }();
    return hand;
}

QIcon programmsymbol() {
    return QIcon(new Symbolmaschine);
}

} // namespace bilder
