#pragma once

#include "store/inidatei.h"

#include <QList>
#include <QString>
#include <optional>

// A deleted game goes into the desktop's trash, folder and record together, so that it can be
// brought back: within the run by the game panel, later by hand from the trash.
namespace papierkorb {

// The game's record as a small text file in its folder, in the settings file's own form.
inline const QString satzdatei = QStringLiteral("spielsatz.txt");

// A game put into the trash: where its folder lies there and the keys it had.
struct Weggelegt {
    QString spiel;
    QString ablage; // the folder in the trash; empty for a name that has no folder
    QList<inidatei::Eintrag> satz;
};

// The text of the record file: the group "Liste" with every key and value.
QByteArray satztext(const QList<inidatei::Eintrag>& satz);

struct Weglegen {
    std::optional<Weggelegt> weggelegt;
    QString fehler; // why not, as a German sentence
};

// Writes the record into the game's folder (made first when it is missing) and moves the folder
// into the trash. On failure nothing has changed on disk but a folder made for it.
Weglegen weglegen(const QString& datenpfad, const QString& spiel, const QList<inidatei::Eintrag>& satz);

// Moves a game's folder from the trash back into the data folder. The record file stays in it
// until the keys are stored again (satzdateientfernen). Empty, or why not.
QString zuruecklegen(const Weggelegt& weggelegt, const QString& datenpfad);

// After the keys are back: the record file and the trash's note of the folder go.
void aufraeumen(const Weggelegt& weggelegt, const QString& datenpfad);

// Back into the trash after the keys could not be stored again; the new place in ablage.
bool wiederweglegen(Weggelegt& weggelegt, const QString& datenpfad);

// The folder is still where the trash keeps it.
bool impapierkorb(const Weggelegt& weggelegt);

} // namespace papierkorb
