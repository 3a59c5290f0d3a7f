// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Renders the window after one real calculation into a PNG file, for the
// README: wild Bulbasaur at level 10. Run with QT_QPA_PLATFORM=offscreen.
//
//   screenshot OUTPUT.png [POINTS [LANGUAGE]]
//                                       render, at the default font or at POINTS, in
//                                       English or in LANGUAGE (de, fr, ja, ...)
//   screenshot --check REFERENCE.png    render, and fail unless it equals REFERENCE; on a
//                                       failure the rendering is saved beside the program
#include <QApplication>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <memory>

#include "tests/support/testsupport.h"
#include "ui/language.h"
#include "ui/orvaneform.h"

namespace {

QImage Render() {
    orvane::testing::WindowFixture f;
    f.window = std::make_unique<orvane::OrvaneForm>();
    f.window->setMessageHandler(
        [](QWidget*, const QString& message) { std::fprintf(stderr, "refused: %s\n", qPrintable(message)); });
    f.window->show();
    if (!QTest::qWaitForWindowExposed(f.window.get())) {
        return {};
    }
    f.enter(orvane::testing::kBulbasaurAt10);
    f.click(f.calculate());
    return f.window->grab().toImage();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--check")) {
        const QImage reference(args[1]);
        const QImage rendered = Render();
        if (reference.isNull() || rendered.convertToFormat(reference.format()) != reference) {
            std::fprintf(stderr, "the window no longer looks as %s shows\n", qPrintable(args[1]));
            const QString saved = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshot_rendered.png");
            if (rendered.save(saved)) {
                std::fprintf(stderr, "it looks as %s shows\n", qPrintable(saved));
            }
            return 1;
        }
        return 0;
    }
    if (args.isEmpty() || args.size() > 3 || args[0].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: screenshot OUTPUT.png [POINTS [LANGUAGE]] | screenshot --check REFERENCE.png\n");
        return 2;
    }
    if (args.size() == 3) {
        orvane::i18n::Use(orvane::i18n::Choose({args[2]}));
    }
    if (args.size() >= 2 && args[1].toDouble() > 0) {
        QFont font = QApplication::font();
        font.setPointSizeF(args[1].toDouble());
        QApplication::setFont(font);
    }
    return Render().save(args[0]) ? 0 : 1;
}
