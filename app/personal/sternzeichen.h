#pragma once

#include <QDate>
#include <QString>

// The Chinese and the western star signs of a birthday.
namespace sternzeichen {

inline const QString nichtbekannt = QStringLiteral("nicht bekannt");

// The Chinese sign of the period holding the birthday; "nicht bekannt" outside all
// periods (18.2.1912 to 5.2.2008) and for an invalid date.
QString chinesisch(QDate geburt);

struct Westlich {
    QString zeichen;
    QString planet;
    QString haus;
    QString element;
};

// The western sign of a day and month, with its planet, house and element. 29 February
// is a Fisch in every year. A day and month that form no date in any year give all empty.
Westlich westlich(int tag, int monat);

} // namespace sternzeichen
