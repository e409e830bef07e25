#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QLabel;

// The drawn numbers of a row marked on its label: they turn white, the row keeps its place,
// its font and the colour of everything else.
namespace treffermarken {

inline const QColor weiss{255, 255, 255};

// The Tipptext as rich text with the given numbers in white; blanks stay blanks. A text that
// is no Tipptext comes back escaped and unmarked.
QString markiert(const QString& tipptext, const QList<int>& treffer);

// Shows the row with its hits marked.
void markieren(QLabel& label, const QString& tipptext, const QList<int>& treffer);
// Shows the row as plain text again.
void entfernen(QLabel& label, const QString& tipptext);

} // namespace treffermarken
