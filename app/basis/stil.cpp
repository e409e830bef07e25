#include "stil.h"

#include "basis/klickbild.h"
#include "basis/schrift.h"
#include "basis/zugang.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>

namespace stil {

void auswahlfarben(QWidget* w) {
    QPalette farben = w->palette();
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        farben.setColor(gruppe, QPalette::Highlight, lila);
        farben.setColor(gruppe, QPalette::HighlightedText, Qt::black);
    }
    w->setPalette(farben);
}

QPalette grundpalette(const QWidget* w) {
    return w->style()->standardPalette();
}

void textfarbe(QWidget* w, const QColor& farbe) {
    QPalette farben = w->palette();
    farben.setColor(QPalette::WindowText, farbe);
    farben.setColor(QPalette::Text, farbe);
    farben.setColor(QPalette::ButtonText, farbe);
    // A disabled control must look disabled on the dark ground.
    const QColor matt = farbe.darker(190);
    // Must follow the calls without a group, which set the disabled colours as well. lila dims to
    // about 67, 67, 134.
    farben.setColor(QPalette::Disabled, QPalette::WindowText, matt);
    farben.setColor(QPalette::Disabled, QPalette::Text, matt);
    farben.setColor(QPalette::Disabled, QPalette::ButtonText, matt);
    w->setPalette(farben);
}

void hintergrundfarbe(QWidget* w, const QColor& farbe) {
    QPalette farben = w->palette();
    farben.setColor(QPalette::Window, farbe);
    farben.setColor(QPalette::Base, farbe);
    farben.setColor(QPalette::Button, farbe);
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        farben.setColor(gruppe, QPalette::Window, farbe);
        farben.setColor(gruppe, QPalette::Base, farbe);
        farben.setColor(gruppe, QPalette::Button, farbe);
    }
    w->setPalette(farben);
    // A plain child widget does not fill its own background, so the Window colour would otherwise
    // stay invisible.
    w->setAutoFillBackground(true);
}

QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text, const QRect& ort,
                     const QFont& schrift, Qt::Alignment ausrichtung) {
    // The parent owns and deletes the label. Here schrift is the parameter and hides the function
    // of that name.
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setGeometry(ort);
    l->setFont(schrift);
    l->setWordWrap(true);
    l->setAlignment(ausrichtung);
    textfarbe(l, lila);
    return l;
}

void offeneliste(QComboBox* liste) {
    // The rgb values repeat lila by hand and must change with it.
    liste->view()->setStyleSheet(
        QStringLiteral("QAbstractItemView { background: rgb(10, 16, 48); color: rgb(128, 128, 255);"
                       " border: 1px solid rgb(128, 128, 255); outline: 0; }"
                       "QAbstractItemView::item:selected, QAbstractItemView::item:hover {"
                       " background: rgb(128, 128, 255); color: black; }"));
}

namespace {

// A dotted frame on the outermost pixels of r, dot by dot, so that the dots stay whole and on
// the edge at any device pixel ratio; between the dots the ground, where one is given.
void punktrahmen(QPainter* maler, const QRect& r, const QColor& farbe, const QBrush& grund = Qt::NoBrush) {
    if (grund.style() != Qt::NoBrush) {
        maler->fillRect(r.left(), r.top(), r.width(), 1, grund);
        maler->fillRect(r.left(), r.bottom(), r.width(), 1, grund);
        maler->fillRect(r.left(), r.top(), 1, r.height(), grund);
        maler->fillRect(r.right(), r.top(), 1, r.height(), grund);
    }
    const auto punkt = [&](int x, int y) {
        if ((x - r.left() + y - r.top()) % 2 == 0)
            maler->fillRect(x, y, 1, 1, farbe);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        punkt(x, r.top());
        punkt(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        punkt(r.left(), y);
        punkt(r.right(), y);
    }
}

// Where a control's mark can be seen: drop-down lists placed edge to edge share a pixel column
// with the one to their right, which lies over it, so the mark goes round what is left in view.
QRect sichtbar(const QRect& r, const QWidget* w) {
    const QRect frei = w ? r & w->visibleRegion().boundingRect() : r;
    return frei.isEmpty() ? r : frei;
}

class Fokusstil final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* maler,
                       const QWidget* w) const override {
        if (element == PE_FrameLineEdit && (option->state & State_HasFocus)) {
            // The frame as without the keyboard, its edge dotted in the text colour over it.
            if (const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
                QStyleOptionFrame ohne(*rahmen);
                ohne.state &= ~State_HasFocus;
                QProxyStyle::drawPrimitive(element, &ohne, maler, w);
                punktrahmen(maler, sichtbar(option->rect, w), option->palette.color(QPalette::Text),
                            option->palette.base());
                return;
            }
        }
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, maler, w);
            return;
        }
        maler->save();
        maler->setPen(QPen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine));
        maler->setBrush(Qt::NoBrush);
        maler->drawRect(option->rect.adjusted(0, 0, -1, -1));
        maler->restore();
    }

    void drawComplexControl(ComplexControl element, const QStyleOptionComplex* option, QPainter* maler,
                            const QWidget* w) const override {
        if (element == CC_ComboBox && (option->state & State_HasFocus)) {
            if (const auto* liste = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                QStyleOptionComboBox ohne(*liste);
                ohne.state &= ~State_HasFocus;
                QProxyStyle::drawComplexControl(element, &ohne, maler, w);
                punktrahmen(maler, sichtbar(option->rect, w), option->palette.color(QPalette::Text),
                            option->palette.base());
                return;
            }
        }
        QProxyStyle::drawComplexControl(element, option, maler, w);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* w) const override {
        const auto* rahmen = qobject_cast<const QFocusFrame*>(w);
        if (element != CE_FocusFrame || !rahmen || !rahmen->widget()) {
            QProxyStyle::drawControl(element, option, maler, w);
            return;
        }
        punktrahmen(maler, option->rect, rahmen->widget()->palette().color(QPalette::Text));
    }
};

} // namespace

QStyle* fokusstil() {
    // One for the program, going with the application object.
    static QPointer<QStyle> stil;
    if (!stil) {
        stil = new Fokusstil;
        stil->setParent(qApp);
    }
    return stil;
}

void fokusrahmen(QWidget* w) {
    // Such a border is drawn by the control's style sheet, out of the style's reach; the focus
    // frame is a widget of its own beside the control and under it, so only its part outside the
    // border shows.
    auto* rahmen = new QFocusFrame(w);
    rahmen->setStyle(fokusstil());
    rahmen->hide();
    zugang::zierde(rahmen);
    QObject::connect(qApp, &QApplication::focusChanged, rahmen, [rahmen, ziel = QPointer<QWidget>(w)] {
        rahmen->setWidget(ziel && ziel->hasFocus() ? ziel.data() : nullptr);
    });
}

Klickbild* verweis(QWidget* eltern, const QString& name, const QString& text, const QRect& ort) {
    // No target is stored; the caller connects geklickt().
    auto* l = new Klickbild(eltern);
    l->setObjectName(name);
    l->setText(text);
    l->setGeometry(ort);
    l->setFont(arial(9.75, true, true));
    textfarbe(l, lila);
    return l;
}

} // namespace stil
