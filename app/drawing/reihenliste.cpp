#include "reihenliste.h"

#include "basis/stil.h"
#include "basis/zugang.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// One row as a screen reader reads it: an item of the list, read-only.
class Reiheneintrag : public QAccessibleInterface {
public:
    Reiheneintrag(Reihenliste* liste, int index) : m_liste(liste), m_index(index) {}

    bool isValid() const override { return m_liste; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_liste ? m_liste->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_liste ? QAccessible::queryAccessibleInterface(m_liste) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !m_liste || m_index >= m_liste->eintraege().size())
            return {};
        return m_liste->eintraege()[m_index];
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_liste)
            return {};
        const QRect r = m_liste->ort(m_index);
        return QRect(m_liste->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.focusable = true;
        s.selectable = true;
        if (!m_liste || !m_liste->isVisible())
            s.invisible = true;
        const bool aktuell = m_liste && m_liste->aktuelle() == m_index;
        s.selected = aktuell;
        s.focused = aktuell && m_liste->hasFocus();
        return s;
    }

private:
    QPointer<Reihenliste> m_liste;
    int m_index;
};

// The list: its rows are its children; the labels that show them are not read.
class Listezugang : public QAccessibleWidget {
public:
    explicit Listezugang(Reihenliste* l) : QAccessibleWidget(l, QAccessible::List) {}
    Reihenliste* liste() const { return static_cast<Reihenliste*>(widget()); }

    int childCount() const override { return int(liste()->eintraege().size()); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? liste()->eintrag(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        for (int n = 0; n < childCount(); ++n) {
            if (liste()->eintrag(n) == kind)
                return n;
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return liste()->hasFocus() && childCount() > 0 ? liste()->eintrag(liste()->aktuelle()) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return u"Die Zwölf"_s;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    if (klasse == u"Reihenliste"_s)
        return new Listezugang(static_cast<Reihenliste*>(objekt));
    return nullptr;
}

} // namespace

Reihenliste::Reihenliste(QWidget* eltern) : QFrame(eltern) {
    // Reached by Tab only: a click keeps the look the frame always had.
    setFocusPolicy(Qt::TabFocus);
    zugang::alsliste(this);
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    for (int n = 0; n < 12; ++n) {
        m_orte.append(QRect());
        m_ids.append(QAccessible::registerAccessibleInterface(new Reiheneintrag(this, n)));
    }
}

Reihenliste::~Reihenliste() {
    for (const QAccessible::Id id : m_ids)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* Reihenliste::eintrag(int index) const {
    return index >= 0 && index < m_ids.size() ? QAccessible::accessibleInterface(m_ids[index]) : nullptr;
}

void Reihenliste::ortsetzen(int reihe, const QRect& ort) {
    m_orte[reihe] = ort;
}

QRect Reihenliste::ort(int reihe) const {
    return reihe >= 0 && reihe < m_orte.size() ? m_orte[reihe] : QRect();
}

void Reihenliste::setzen(const QStringList& eintraege) {
    QStringList neu;
    for (const QString& e : eintraege) {
        if (!e.isEmpty())
            neu.append(e);
    }
    const QStringList vorher = std::exchange(m_eintraege, neu.mid(0, 12));
    if (m_aktuell >= m_eintraege.size())
        m_aktuell = 0;
    // A row whose reading changed (a comparison's hits) is told where it stands; rows set while
    // the list is hidden (at the end of a drawing) are news to no one.
    for (int n = 0; isVisible() && n < m_eintraege.size(); ++n) {
        if (n < vorher.size() && vorher[n] == m_eintraege[n])
            continue;
        QAccessibleEvent ereignis(eintrag(n), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&ereignis);
    }
    update();
}

void Reihenliste::gehezu(int index) {
    if (m_eintraege.isEmpty())
        return;
    index = qBound(0, index, int(m_eintraege.size()) - 1);
    if (index == m_aktuell)
        return;
    update(ort(m_aktuell).adjusted(-2, -2, 2, 2));
    m_aktuell = index;
    update(ort(m_aktuell).adjusted(-2, -2, 2, 2));
    fokusmelden();
}

void Reihenliste::fokusmelden() {
    if (!hasFocus() || m_eintraege.isEmpty())
        return;
    QAccessibleEvent ereignis(eintrag(m_aktuell), QAccessible::Focus);
    QAccessible::updateAccessibility(&ereignis);
}

void Reihenliste::keyPressEvent(QKeyEvent* ereignis) {
    // The left column holds rows 1 to 6, the right one 7 to 12.
    switch (ereignis->key()) {
    case Qt::Key_Up:
        gehezu(m_aktuell - 1);
        return;
    case Qt::Key_Down:
        gehezu(m_aktuell + 1);
        return;
    case Qt::Key_Left:
        gehezu(m_aktuell - 6);
        return;
    case Qt::Key_Right:
        gehezu(m_aktuell + 6);
        return;
    case Qt::Key_Home:
        gehezu(0);
        return;
    case Qt::Key_End:
        gehezu(int(m_eintraege.size()) - 1);
        return;
    default:
        QFrame::keyPressEvent(ereignis);
    }
}

void Reihenliste::focusInEvent(QFocusEvent* ereignis) {
    QFrame::focusInEvent(ereignis);
    update();
    // Qt tells the list's own focus only after this handler; the row told now would be taken
    // over by the list, and a screen reader would name the list but not the row it stands on.
    QMetaObject::invokeMethod(this, &Reihenliste::fokusmelden, Qt::QueuedConnection);
}

void Reihenliste::focusOutEvent(QFocusEvent* ereignis) {
    QFrame::focusOutEvent(ereignis);
    update();
}

void Reihenliste::paintEvent(QPaintEvent* ereignis) {
    QFrame::paintEvent(ereignis);
    if (!hasFocus() || m_eintraege.isEmpty())
        return;
    // The focus mark: a dotted frame in the text colour around the row, inside the frame.
    QPainter p(this);
    QPen stift(stil::lila, 1, Qt::DotLine);
    p.setPen(stift);
    p.drawRect(ort(m_aktuell).adjusted(0, 0, -1, -1));
}
