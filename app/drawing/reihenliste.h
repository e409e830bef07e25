#pragma once

#include <QAccessible>
#include <QFrame>
#include <QStringList>

// The black frame of "Die Zwölf" and the twelve rows on it, read as one list: Tab reaches it,
// the arrow keys, Home and End go from row to row, and a screen reader reads each row as an item
// ("Reihe 1: 1, 2, 3, 4, 5, 7"). It looks as the frame did; only while it has the keyboard is
// the row it stands on marked.
class Reihenliste : public QFrame {
    Q_OBJECT
public:
    explicit Reihenliste(QWidget* eltern);
    ~Reihenliste() override;

    // What a screen reader reads of each row; an empty one is left out.
    void setzen(const QStringList& eintraege);
    QStringList eintraege() const { return m_eintraege; }
    int aktuelle() const { return m_aktuell; }
    // The place of a row on the frame, which the labels of the rows hold.
    void ortsetzen(int reihe, const QRect& ort);
    QRect ort(int reihe) const;

    // The accessible item of a row, kept as long as the list.
    QAccessibleInterface* eintrag(int index) const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    void gehezu(int index);
    void fokusmelden();

    QStringList m_eintraege;
    QList<QRect> m_orte;
    QList<QAccessible::Id> m_ids;
    int m_aktuell = 0;
};
