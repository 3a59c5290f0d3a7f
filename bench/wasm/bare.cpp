// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The bare Qt page that Orvane's page is measured against: a window with a
// caption, a text box and a button, built with the same Qt the same way and
// placed as Orvane's is, in the middle of the page.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Level")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton(QStringLiteral("Calculate")));
    window.showNormal();
    window.move(window.screen()->geometry().center() - window.frameGeometry().center() + window.pos());
    return QApplication::exec();
}
