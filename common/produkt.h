#pragma once

#include <QString>

// The product's web address, the maker's contact mail address and the maker's
// name. They are settings of their own group "Produkt" in Fortolan's settings
// file, so a reseller can change them; the defaults below stand when they are not set.
namespace produkt {

inline const QString gruppe = QStringLiteral("Produkt");
inline const QString webadresseschluessel = QStringLiteral("Webadresse");
inline const QString kontaktschluessel = QStringLiteral("Kontaktadresse");
inline const QString herstellerschluessel = QStringLiteral("Hersteller");

inline const QString webadressevorgabe = QStringLiteral("https://www.fortolan.de");
inline const QString kontaktvorgabe = QStringLiteral("kontakt@fortolan.de");
inline const QString herstellervorgabe = QStringLiteral("Orbanta");

// The home page, with its scheme ("https://www.fortolan.de").
QString webadresse();
// The web address without its scheme, as the about panel and the print page show it.
QString webadresseohneschema();
QString kontaktadresse();
QString hersteller();

} // namespace produkt

namespace produkt {

// The lock file that a running Fortolan holds in the user's runtime folder; a second
// start and the installer look at it. Empty when there is no usable runtime folder.
QString sperrpfad();

} // namespace produkt
