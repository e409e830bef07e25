#include "umbruchlabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

using namespace Qt::StringLiterals;

void Umbruchlabel::paintEvent(QPaintEvent*) {
    static const QRegularExpression lange(u" {6,}"_s);
    const QRect feld = contentsRect();
    // Paragraphs at the long runs of blanks, each wrapped at word boundaries.
    QList<QTextLayout*> absaetze;
    QList<QTextLine> zeilen;
    const QStringList teile = text().split(lange);
    for (const QString& teil : teile) {
        auto* layout = new QTextLayout(teil, font());
        QTextOption option(alignment());
        option.setWrapMode(QTextOption::WordWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine z = layout->createLine(); z.isValid(); z = layout->createLine()) {
            z.setLineWidth(feld.width());
            zeilen.append(z);
        }
        layout->endLayout();
        absaetze.append(layout);
    }
    // The Arial of the layout is a little taller here: the lines move closer rather than
    // lose the last one.
    qreal abstand = QFontMetricsF(font()).lineSpacing();
    if (!zeilen.isEmpty() && abstand * static_cast<qreal>(zeilen.size()) > feld.height())
        abstand = std::max<qreal>(QFontMetricsF(font()).height() * 0.9,
                                  feld.height() / static_cast<qreal>(zeilen.size()));
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    qreal y = feld.top();
    for (QTextLine& z : zeilen) {
        z.setPosition(QPointF(feld.left(), y));
        z.draw(&p, QPointF(0, 0));
        y += abstand;
    }
    qDeleteAll(absaetze);
}
