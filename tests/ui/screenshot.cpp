// Renders the window after one real calculation into a PNG file, for the
// README: wild Bulbasaur at level 10. Run with QT_QPA_PLATFORM=offscreen.
//
//   screenshot OUTPUT.png
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "ui/orvaneform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot OUTPUT.png\n");
        return 2;
    }
    orvane::OrvaneForm window;
    window.setMessageHandler(
        [](QWidget*, const QString& message) { std::fprintf(stderr, "refused: %s\n", qPrintable(message)); });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    window.findChild<QComboBox*>(QStringLiteral("pokemoncmb"))->setCurrentIndex(0);
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("leveltxt")), QStringLiteral("10"));
    const char* stats[] = {"14", "15", "18", "18", "14"};
    for (int k = 0; k < 5; ++k) {
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("stattxt(%1)").arg(k)),
                         QString::fromLatin1(stats[k]));
    }
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("orvanecmd")), Qt::LeftButton);
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
