#pragma once

#include <QString>

// Major, a full stop, then revision and minor run together: 1.2 revision 5 is "1.52".
QString versionstext(int major, int minor, int revision);
