/*
 * Chooses the Qt platform from values passed in; reading the environment is kept apart, so the
 * decision itself depends on nothing global.
 */
#include "plattform.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace plattform {

QByteArray wahl(const Sitzung& sitzung, const QStringList& argumente) {
    if (!sitzung.qtplattform.isEmpty())
        return {};
    for (const QString& a : argumente) {
        if (a == u"-platform"_s || a == u"--platform"_s || a.startsWith(u"-platform="_s) ||
            a.startsWith(u"--platform="_s))
            return {};
    }
    // A session with only WAYLAND_DISPLAY set ends here, and Qt chooses for itself.
    if (sitzung.display.isEmpty())
        return {};
    return sitzung.wayland.isEmpty() ? QByteArray("xcb") : QByteArray("xcb;wayland");
}

Sitzung dieseSitzung() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
}

} // namespace plattform
