#include "zugang.h"

#include "basis/klickbild.h"
#include "basis/uhr.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zugang {

namespace {

const char* const zierdename = "fortolanZierde";
const char* const fortschrittname = "fortolanFortschritt";
const char* const fortschrittwert = "fortolanFortschrittwert";
const char* const ansagename = "fortolanAnsage";
const char* const listenname = "fortolanListe";
const char* const ansagetext = "fortolanAnsagetext";
// A label tells its text changes only while it has no name of its own.
const QString stumm = u"fortolanStumm"_s;
// How long a press from the bus waits, in ms, so that its answer leaves first.
constexpr int antwortvorsprung = 50;
// How long a paced wait sleeps at most before it answers a screen reader again, in seconds, and
// while questions come (a screen reader asks in bursts, one question after the answer to the last).
constexpr double antwortscheibe = 0.005;
constexpr double kurzescheibe = 0.0002;
constexpr double fragezeit = 0.1;

void schweigen(QAccessibleEvent*) {}

// Left out of the tree: decoration, and a menu caption, which is part of its picture's button.
bool ausgelassen(const QWidget* w) {
    if (w->property(zierdename).toBool())
        return true;
    const auto* k = qobject_cast<const Klickbild*>(w);
    return k && (k->art() == Klickbild::Art::teil || k->art() == Klickbild::Art::zier);
}

// What a sighted user can use now: shown, not greyed, and not behind a dialog that waits for its
// answer. Nothing else offers an action.
bool bedienbar(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && !Klickbild::hinterdialog(w);
}

// A window or frame whose children a screen reader sees without the decoration.
class Fensterzugang : public QAccessibleWidget {
public:
    Fensterzugang(QWidget* w, QAccessible::Role rolle) : QAccessibleWidget(w, rolle) {}

    int childCount() const override { return int(kinder().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> k = kinder();
        if (index < 0 || index >= k.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(k[index]);
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind ? int(kinder().indexOf(qobject_cast<QWidget*>(kind->object()))) : -1;
    }

private:
    QList<QWidget*> kinder() const {
        QList<QWidget*> liste;
        for (QWidget* w : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isWindow() && !ausgelassen(w))
                liste.append(w);
        }
        return liste;
    }
};

// A clickable picture or link: a button or a link with the press action of a click.
class Klickbildzugang : public QAccessibleWidget {
public:
    explicit Klickbildzugang(Klickbild* k)
        : QAccessibleWidget(k, k->art() == Klickbild::Art::knopf ? QAccessible::Button : QAccessible::Link) {}

    Klickbild* klickbild() const { return static_cast<Klickbild*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = klickbild()->accessibleName();
            return name.isEmpty() ? klickbild()->text() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (klickbild()->art() == Klickbild::Art::verweis)
            s.linked = true;
        return s;
    }

    QStringList actionNames() const override {
        if (!bedienbar(klickbild()))
            return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    // The click follows from the event loop, as a push button's does: the screen reader's call
    // returns at once, not only after the dialog, paced animation or drawing the click starts.
    void doAction(const QString& aktion) override {
        if (!bedienbar(klickbild()))
            return;
        // The answer to the call goes out through the bus's own thread, which a busy machine may
        // run only after this thread has taken up the next event: a click that starts a paced
        // animation at once would hold the answer back for the whole animation. A short wait lets
        // the answer go first.
        if (aktion == pressAction())
            QTimer::singleShot(antwortvorsprung, klickbild(), &Klickbild::druecken);
        else
            QAccessibleWidget::doAction(aktion);
    }
    QString localizedActionDescription(const QString& aktion) const override {
        if (aktion == pressAction())
            return u"drücken"_s;
        return QAccessibleWidget::localizedActionDescription(aktion);
    }
};

// A check box as Qt reads it, but offered only while it can be used: Qt's own offers its toggle
// while the box is hidden, and the toggle then ticks it unseen.
class Kastenzugang : public QAccessibleWidget {
public:
    explicit Kastenzugang(QCheckBox* k) : QAccessibleWidget(k, QAccessible::CheckBox) {}

    QCheckBox* kasten() const { return static_cast<QCheckBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !kasten()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        // The caption without its mnemonic marks; "&&" stands for one "&".
        QString name = kasten()->text();
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (name[i] == u'&')
                name.remove(i, 1);
        }
        return name;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = kasten()->checkState() == Qt::Checked;
        s.checkStateMixed = kasten()->checkState() == Qt::PartiallyChecked;
        s.pressed = kasten()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        if (!bedienbar(kasten()))
            return {};
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& aktion) override {
        if (!bedienbar(kasten()))
            return;
        if (aktion == toggleAction())
            kasten()->click();
        else
            QAccessibleWidget::doAction(aktion);
    }
};

// The overall bar of the drawing: a progress bar with its value in per cent.
class Fortschrittzugang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit Fortschrittzugang(QWidget* w) : QAccessibleWidget(w, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->property(fortschrittname).toString();
        if (t == QAccessible::Value)
            return QString::number(currentValue().toInt()) + u" %"_s;
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return widget()->property(fortschrittwert).toInt(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// A drop-down list with an edit field, named by its accessible name: on Linux Qt names a
// list by its text, which would leave the field without a name a screen reader can say.
class Listenzugang : public QAccessibleWidget {
public:
    explicit Listenzugang(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

    QComboBox* liste() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return liste()->accessibleName();
        if (t == QAccessible::Value)
            return liste()->currentText();
        return QAccessibleWidget::text(t);
    }
    // The edit field, through which the text is read and written.
    int childCount() const override { return liste()->lineEdit() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && liste()->lineEdit() ? QAccessible::queryAccessibleInterface(liste()->lineEdit())
                                                 : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind && liste()->lineEdit() && kind->object() == liste()->lineEdit() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = liste()->view()->isVisible();
        s.editable = liste()->isEditable();
        return s;
    }
    QStringList actionNames() const override {
        if (!bedienbar(liste()))
            return {};
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& aktion) override {
        if (!bedienbar(liste()))
            return;
        if (aktion != showMenuAction() && aktion != pressAction()) {
            QAccessibleWidget::doAction(aktion);
            return;
        }
        if (liste()->view()->isVisible())
            liste()->hidePopup();
        else
            liste()->showPopup();
    }
};

// A status line: a label whose text changes as the drawing goes on.
class Ansagezugang : public QAccessibleWidget {
public:
    explicit Ansagezugang(QWidget* w) : QAccessibleWidget(w, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A notification: what the Melder says, beside the window it belongs to but not in it (the window's
// children leave it out), so that reading the window never meets it.
class Ansageobjektzugang : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;
    QAccessibleInterface* parent() const override {
        return object()->parent() ? QAccessible::queryAccessibleInterface(object()->parent()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? object()->property(ansagetext).toString() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    if (klasse == u"QObject"_s && objekt && objekt->property(ansagetext).isValid())
        return new Ansageobjektzugang(objekt);
    auto* w = qobject_cast<QWidget*>(objekt);
    if (!w)
        return nullptr;
    if (klasse == u"Klickbild"_s)
        return new Klickbildzugang(static_cast<Klickbild*>(w));
    if (klasse == u"QCheckBox"_s)
        return new Kastenzugang(static_cast<QCheckBox*>(w));
    if (klasse == u"QComboBox"_s && !w->accessibleName().isEmpty())
        return new Listenzugang(static_cast<QComboBox*>(w));
    if (klasse == u"start"_s)
        return new Fensterzugang(w, QAccessible::Window);
    // The hint window: a screen reader reads a dialog's text when it takes the keyboard.
    if (klasse == u"frmneuspiel"_s || klasse == u"geb"_s)
        return new Fensterzugang(w, QAccessible::Dialog);
    // A panel's frame: Qt reads a frame as a border, which the bus calls a window's frame.
    if (klasse == u"QFrame"_s && !w->isWindow())
        return new Fensterzugang(w, QAccessible::Grouping);
    if (w->property(fortschrittname).isValid() && klasse == u"QLabel"_s)
        return new Fortschrittzugang(w);
    if (w->property(ansagename).toBool() && klasse == u"QLabel"_s)
        return new Ansagezugang(w);
    return nullptr;
}

} // namespace

void einrichten() {
    static bool eingerichtet = false;
    if (eingerichtet)
        return;
    eingerichtet = true;
    QAccessible::installFactory(fabrik);
}

void benennen(QWidget* w, const QString& name) {
    w->setAccessibleName(name);
    auto* feld = qobject_cast<QLineEdit*>(w);
    if (auto* liste = qobject_cast<QComboBox*>(w); liste && liste->lineEdit()) {
        liste->lineEdit()->setAccessibleName(name);
        feld = liste->lineEdit();
    }
    // Qt tells a field's caret the first time it stands anywhere. Told as Tab first brings the
    // keyboard there, just before the focus, it makes a screen reader take the field as read and
    // say nothing of it: the caret is told now, where nobody listens to it.
    if (feld)
        feld->setCursorPosition(feld->cursorPosition());
}

void zierde(QWidget* w) {
    w->setProperty(zierdename, true);
    if (qobject_cast<QLabel*>(w) && !qobject_cast<Klickbild*>(w))
        w->setAccessibleName(stumm);
}

void alsliste(QWidget* w) {
    w->setProperty(listenname, true);
}

bool istliste(const QWidget* w) {
    return w->property(listenname).toBool();
}

QList<const QWidget*> textlabels(const QWidget& fenster) {
    QList<const QWidget*> liste;
    for (const QLabel* l : fenster.findChildren<QLabel*>()) {
        if (l->window() != &fenster || !l->isVisible() || qobject_cast<const Klickbild*>(l) ||
            l->text().trimmed().isEmpty())
            continue;
        bool gelesen = true;
        for (const QWidget* w = l; w && w != &fenster; w = w->parentWidget()) {
            if (w->property(zierdename).toBool() || w->property(ansagename).toBool() ||
                w->property(fortschrittname).isValid() || (w != l && istliste(w)))
                gelesen = false;
        }
        if (gelesen)
            liste.append(l);
    }
    std::stable_sort(liste.begin(), liste.end(), [&fenster](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(&fenster, QPoint(0, 0));
        const QPoint pb = b->mapTo(&fenster, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return liste;
}

QString neuetexte(const QWidget& fenster, const QList<const QWidget*>& vorher) {
    QStringList texte;
    for (const QWidget* w : textlabels(fenster)) {
        if (!vorher.contains(w))
            texte.append(static_cast<const QLabel*>(w)->text().simplified());
    }
    return texte.join(u' ');
}

void fortschritt(QWidget* w, const QString& name) {
    w->setProperty(fortschrittname, name);
    w->setProperty(fortschrittwert, 0);
    // The Melder tells its value; its caption's changes tell nothing.
    w->setAccessibleName(name);
}

void ansage(QWidget* w) {
    w->setProperty(ansagename, true);
    // The Melder tells each new text once; the label's own change would tell it again.
    w->setAccessibleName(stumm);
}

Stille::Stille() : m_vorher(QAccessible::installUpdateHandler(schweigen)) {}

Stille::~Stille() {
    QAccessible::installUpdateHandler(m_vorher);
}

bool Antwortuhr::Zaehler::eventFilter(QObject*, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MetaCall)
        ++anzahl;
    return false;
}

Antwortuhr::~Antwortuhr() {
    if (m_antworter)
        m_antworter->removeEventFilter(&m_zaehler);
}

bool Antwortuhr::beantworten() {
    if (!m_antworter) {
        // Without a screen reader there is no question, nor a connection to ask for.
        if (!QAccessible::isActive())
            return false;
        // Qt's bridge to the accessibility bus has a connection of its own; each call that arrives
        // there waits as an event posted to the object that answers for the whole tree.
        const QDBusConnection bus(u"a11y"_s);
        if (!bus.isConnected())
            return false;
        m_antworter = bus.objectRegisteredAt(u"/org/a11y/atspi/accessible"_s);
        if (!m_antworter)
            return false;
        m_antworter->installEventFilter(&m_zaehler);
    }
    const int vorher = m_zaehler.anzahl;
    QCoreApplication::sendPostedEvents(m_antworter, QEvent::MetaCall);
    return m_zaehler.anzahl != vorher;
}

void Antwortuhr::pause(double sekunden) {
    const double ende = m_uhr.sekunden() + sekunden;
    for (double jetzt = m_uhr.sekunden(); jetzt < ende; jetzt = m_uhr.sekunden()) {
        if (beantworten())
            m_zuletztgefragt = jetzt;
        m_uhr.pause(
            std::min(ende - jetzt, jetzt - m_zuletztgefragt < fragezeit ? kurzescheibe : antwortscheibe));
    }
}

void Melder::melden(QAccessibleEvent& ereignis) {
    emit gemeldet(&ereignis);
    QAccessible::updateAccessibility(&ereignis);
}

void Melder::fortschrittsetzen(QWidget* w, int prozent, bool sofort) {
    const char* const gemeldetwert = "fortolanGemeldet";
    const char* const gemeldetzeit = "fortolanGemeldetzeit";
    w->setProperty(fortschrittwert, prozent);
    if (w->property(gemeldetwert).isValid() && w->property(gemeldetwert).toInt() == prozent)
        return;
    const double jetzt = Uhr::instanz().sekunden();
    if (!sofort && w->property(gemeldetzeit).isValid() && jetzt - w->property(gemeldetzeit).toDouble() < 1.0)
        return;
    w->setProperty(gemeldetwert, prozent);
    w->setProperty(gemeldetzeit, jetzt);
    QAccessibleValueChangeEvent ereignis(w, prozent);
    melden(ereignis);
}

void Melder::textgeaendert(QWidget* w) {
    QAccessibleEvent ereignis(w, QAccessible::NameChanged);
    melden(ereignis);
}

void Melder::ansagen(QWidget* bei, const QString& text) {
    if (!bei || text.isEmpty())
        return;
    // A new object for each: the one before may still be read.
    auto* ansage = new QObject(bei);
    ansage->setObjectName(u"fortolanAnsage"_s);
    ansage->setProperty(ansagetext, text);
    m_ansagen.removeAll(nullptr);
    while (m_ansagen.size() >= 2)
        delete m_ansagen.takeFirst();
    m_ansagen.append(ansage);
    QAccessibleEvent ereignis(ansage, QAccessible::ObjectShow);
    melden(ereignis);
}

} // namespace zugang
