#include "letzteziehung.h"

#include "basis/einheiten.h"
#include "basis/schrift.h"
#include "basis/stil.h"

#include <QLabel>

using namespace Qt::StringLiterals;

Letzteziehung::Letzteziehung(QWidget& fenster) : QObject(&fenster) {
    // In the gap between the rows' frame (bottom 8.21 cm) and the print link (top 8.89 cm): the
    // font and colour of the heading "Ihre Fortolan" at the size of the links. As wide as the
    // room between the items of the menu path on either side, centred on the window.
    tippsletzteziehung =
        stil::beschriftung(&fenster, u"tippsletzteziehung"_s, {}, einheiten::cmrect(3.28, 8.25, 11.92, 0.60),
                           arial(9.75, true, false, true), Qt::AlignHCenter | Qt::AlignVCenter);
    tippsletzteziehung->setWordWrap(false);
    tippsletzteziehung->setTextFormat(Qt::PlainText);
    tippsletzteziehung->hide();
}

void Letzteziehung::setzen(const pruefung::Reihenliste& reihen, const QList<pruefung::Ziehung>& ziehungen,
                           std::optional<int> endziffer) {
    const std::optional<pruefung::Ziehung> neueste = pruefung::neuesteziehung(ziehungen);
    const bool reihenda =
        std::any_of(reihen.begin(), reihen.end(), [](const auto& r) { return r.has_value(); });
    m_hattext = neueste && reihenda;
    if (!m_hattext) {
        tippsletzteziehung->clear();
        tippsletzteziehung->setAccessibleName({});
        tippsletzteziehung->hide();
        return;
    }
    // The class as the table writes it where the whole word leaves no room, cut short only
    // beyond that; a screen reader reads the whole line.
    const QString ganz = pruefung::letzteziehungtext(reihen, *neueste, endziffer);
    const QFontMetrics masse = tippsletzteziehung->fontMetrics();
    const int breite = tippsletzteziehung->contentsRect().width();
    QString text = ganz;
    if (masse.horizontalAdvance(text) > breite)
        text = masse.elidedText(pruefung::letzteziehungtext(reihen, *neueste, endziffer, true),
                                Qt::ElideRight, breite);
    tippsletzteziehung->setText(text);
    tippsletzteziehung->setAccessibleName(ganz);
    tippsletzteziehung->setToolTip(text == ganz ? QString() : ganz);
}

void Letzteziehung::sichtbar(bool boolwert) {
    tippsletzteziehung->setVisible(boolwert && m_hattext);
}
