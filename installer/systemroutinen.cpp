#include "icon.h"
#include "systemzugriff.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace icon {

namespace {

// The user's data home (~/.local/share or $XDG_DATA_HOME). Without a home or a data home
// Qt would answer with a folder below the root or a relative one: that is no answer here.
QString datenheim() {
    if (!QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME")) &&
        !QDir::isAbsolutePath(qEnvironmentVariable("HOME")))
        return {};
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::isAbsolutePath(ordner) ? ordner : QString();
}

QString unterdatenheim(const QString& unterordner) {
    const QString heim = datenheim();
    return heim.isEmpty() ? QString() : QDir::cleanPath(heim + u'/' + unterordner);
}

} // namespace

bool systemtauglich() {
    return Systemzugriff::instanz().systemname() == u"Linux"_s;
}

QString programmordnerlesen() {
    if (datenheim().isEmpty())
        return {};
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (!QDir::isAbsolutePath(ordner))
        return {};
    trennerergaenzen(ordner);
    return ordner;
}

void gruppesuchen(Lauf& lauf) {
    lauf.programmordner = programmordnerlesen();
    lauf.gruppevorhanden = false;
    // An empty folder name would list the current folder.
    if (lauf.programmordner.isEmpty())
        return;
    const QStringList eintraege =
        QDir(lauf.programmordner)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& eintrag : eintraege) {
        if (eintrag == lauf.gruppenname && QFileInfo(lauf.programmordner + eintrag).isDir())
            lauf.gruppevorhanden = true;
    }
}

QString nullabschneiden(const QString& text) {
    const qsizetype null = text.indexOf(QChar(u'\0'));
    return null < 0 ? text : text.left(null);
}

void trennerergaenzen(QString& text) {
    // Only blanks count as blanks here, as in the rest of the installer's texts.
    qsizetype ende = text.size();
    while (ende > 0 && text.at(ende - 1) == u' ')
        --ende;
    // A "\" is an ordinary character of a Linux name: only "/" ends a folder.
    if (ende > 0 && text.at(ende - 1) == u'/')
        return;
    text.truncate(ende);
    text += u'/';
}

bool verzeichnisanlegen(const QString& pfad) {
    // A relative path would depend on whatever the current folder happens to be.
    if (!QDir::isAbsolutePath(pfad))
        return false;
    QString weg = pfad;
    if (!weg.endsWith(u'/'))
        weg += u'/';
    // The part before the first "/" is the root and never made; each further "/" ends one folder.
    // Two in a row name the same folder twice, which then exists.
    for (qsizetype trenner = weg.indexOf(u'/', 1); trenner > 0; trenner = weg.indexOf(u'/', trenner + 1)) {
        const QString ordner = weg.left(trenner);
        if (!QFileInfo(ordner).isDir())
            QDir().mkdir(ordner);
    }
    return QFileInfo(pfad).isDir();
}

QString programmzielordner() {
    const QString heim = qEnvironmentVariable("HOME");
    return QDir::isAbsolutePath(heim) ? QDir::cleanPath(heim + u"/.local/bin"_s) : QString();
}

QString datenordner() {
    return unterdatenheim(u"Fortolan"_s);
}

QString symbolordner() {
    return unterdatenheim(u"icons/hicolor/scalable/apps"_s);
}

} // namespace icon
