#include <QApplication>

#include "ui/orvaneform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANE_APP_ID));
    orvane::OrvaneForm window;
    window.show();
    return QApplication::exec();
}
