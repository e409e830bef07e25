#include "bilder.h"

#include "basis/einheiten.h"
#include "basis/schrift.h"
#include "basis/sternkarte.h"
#include "basis/svgmalen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QResource>
#include <QTextOption>

using namespace Qt::StringLiterals;

namespace bilder {

namespace {

const QRect fensterrect = einheiten::cmrect(0, 0, 18.44, 12.51);
const QRect deckelrect = einheiten::cmrect(3.53, 2.22, 11.46, 8.33);

const QString ueberschrift = u"Willkommen bei Fortolan"_s;
const QString einfuehrungstext =
    u"Aus Ihren persönlichen Angaben \u2013 Namen, Geburtstag, Sternzeichen, Haar- und Augenfarbe "
    u"\u2013 ermittelt Fortolan zwölf persönliche Tippreihen für das Lotto \u201E6 aus 49\u201C.\n\n"
    u"Legen Sie für jeden Mitspieler ein eigenes Spiel an und verfolgen Sie die Ziehung seiner "
    u"zwölf Reihen.\n\n"
    u"Klicken Sie auf \u201EStart\u201C, um zu beginnen."_s;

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

// Puts the picture in on the label's first show event, then leaves.
class Erstbild final : public QObject {
public:
    Erstbild(QLabel* label, std::function<QPixmap()> bild) : QObject(label), m_bild(std::move(bild)) {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show) {
            ziel->removeEventFilter(this);
            static_cast<QLabel*>(ziel)->setPixmap(m_bild());
            deleteLater();
        }
        return false;
    }

private:
    std::function<QPixmap()> m_bild;
};

} // namespace

QPixmap svgbild(const QString& name, QSize groesse, bool strecken) {
    const QImage vorab = eingebaut(svgmalen::ressourcenname(name, groesse, strecken), groesse,
                                   QImage::Format_ARGB32_Premultiplied);
    if (!vorab.isNull())
        return QPixmap::fromImage(vorab);
    QPixmap bild(groesse);
    bild.fill(Qt::transparent);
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

QPixmap sternkarte(QSize groesse) {
    static QHash<quint64, QPixmap> vorrat;
    const quint64 schluessel =
        (static_cast<quint64>(groesse.width()) << 32) | static_cast<quint32>(groesse.height());
    if (auto it = vorrat.constFind(schluessel); it != vorrat.constEnd())
        return *it;

    QPixmap bild(groesse);
    QPainter p(&bild);
    sternkarte::malen(p, groesse);
    p.end();
    vorrat.insert(schluessel, bild);
    return bild;
}

QImage fenstersternkarte() {
    static const QImage karte = [] {
        const QImage gebaut = eingebaut(sternkarte::ressourcenname, fensterrect.size(), QImage::Format_RGB32);
        return gebaut.isNull() ? sternkarte::bild(fensterrect.size()) : gebaut;
    }();
    return karte;
}

QRect einfuehrungsfeld() {
    return deckelrect;
}

QPixmap einfuehrung() {
    const QRect feld = einfuehrungsfeld();
    QPixmap bild = QPixmap::fromImage(fenstersternkarte().copy(feld));
    QPainter p(&bild);
    // Laid out in the window's coordinates, as on the whole background.
    p.translate(-feld.topLeft());
    p.setRenderHint(QPainter::TextAntialiasing);
    // Inside the ellipse of the cover, so the cover hides all of it.
    const QRect textfeld =
        deckelrect.adjusted(einheiten::px(2.0), einheiten::px(1.5), -einheiten::px(2.0), -einheiten::px(1.2));
    QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    p.setFont(arial(14, true));
    p.setPen(QColor(190, 202, 220));
    const QRect kopf = p.boundingRect(textfeld, Qt::AlignHCenter | Qt::AlignTop, ueberschrift);
    p.drawText(kopf, Qt::AlignHCenter | Qt::AlignTop, ueberschrift);
    p.setFont(arial(10));
    p.setPen(QColor(155, 172, 191));
    p.drawText(QRectF(textfeld.adjusted(0, kopf.height() + einheiten::px(0.4), 0, 0)), einfuehrungstext,
               option);
    return bild;
}

QPixmap deckel() {
    // The pattern of the background beneath the cover, so its edges do not show.
    QPixmap bild = QPixmap::fromImage(fenstersternkarte().copy(deckelrect));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 120), 1.5));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(bild.rect()).adjusted(2, 2, -2, -2));
    return bild;
}

void beimzeigen(QLabel* label, std::function<QPixmap()> bild) {
    new Erstbild(label, std::move(bild));
}

QCursor handcursor() {
    static const QCursor hand(svgbild(u"hand"_s, QSize(32, 32)), 12, 1);
    return hand;
}

QIcon programmsymbol() {
    return QIcon(new Symbolmaschine);
}

} // namespace bilder
