// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// A window of Qt's own widgets, which keep the toolkit's own accessible
// interfaces (nothing of Orvane's): a menu with a check item, a line edit
// and a combo box named by their labels. The toolkit part of atspi_test.py
// meets it on the bus, to show the faults of the toolkit's AT-SPI bridge that
// Orvane answers.
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Qt widgets"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&File"));
    menu->addAction(QStringLiteral("&Wrap"))->setCheckable(true);
    auto* client = new QWidget(&window);
    auto* form = new QFormLayout(client);
    form->addRow(QStringLiteral("&Number"), new QLineEdit(QStringLiteral("10"), client));
    auto* list = new QComboBox(client);
    list->addItems({QStringLiteral("Bulbasaur"), QStringLiteral("Ivysaur")});
    form->addRow(QStringLiteral("&Kind"), list);
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
