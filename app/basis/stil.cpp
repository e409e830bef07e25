#include "stil.h"

#include "basis/klickbild.h"
#include "basis/schrift.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace stil {

void textfarbe(QWidget* w, const QColor& farbe) {
    QPalette farben = w->palette();
    farben.setColor(QPalette::WindowText, farbe);
    farben.setColor(QPalette::Text, farbe);
    farben.setColor(QPalette::ButtonText, farbe);
    // A disabled control must look disabled on the dark ground.
    const QColor matt = farbe.darker(190);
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
    w->setAutoFillBackground(true);
}

QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text, const QRect& ort,
                     const QFont& schrift, Qt::Alignment ausrichtung) {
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
    liste->view()->setStyleSheet(
        QStringLiteral("QAbstractItemView { background: rgb(10, 16, 48); color: rgb(128, 128, 255);"
                       " border: 1px solid rgb(128, 128, 255); outline: 0; }"
                       "QAbstractItemView::item:selected, QAbstractItemView::item:hover {"
                       " background: rgb(128, 128, 255); color: black; }"));
}

namespace {

class Fokusstil final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* maler,
                       const QWidget* w) const override {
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

Klickbild* verweis(QWidget* eltern, const QString& name, const QString& text, const QRect& ort) {
    auto* l = new Klickbild(eltern);
    l->setObjectName(name);
    l->setText(text);
    l->setGeometry(ort);
    l->setFont(arial(9.75, true, true));
    textfarbe(l, lila);
    return l;
}

} // namespace stil
