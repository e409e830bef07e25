#pragma once

#include <QCommandLineOption>
#include <QString>

// Qt's own help text is English and wraps at its own width: ours is German, at 79 columns.
namespace reihenprogramm {

// "  --vorname TEXT" and its description, wrapped lines indented under it.
QString optionstext(const QCommandLineOption& o);

} // namespace reihenprogramm
