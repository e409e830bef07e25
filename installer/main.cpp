#include "icon.h"

#include <QApplication>

using namespace Qt::StringLiterals;

// fortoset has no window of its own: one run, its message boxes, and the end.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"fortoset"_s);
    return icon::installiere().installiertok ? 0 : 1;
}
