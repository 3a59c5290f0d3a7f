// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLocale>

#ifdef Q_OS_WASM
#include <QDir>
#include <QFontDatabase>
#endif

#include "ui/language.h"
#include "ui/orvaneform.h"

namespace {
// The version as what(1) finds it in the binary, stripped or not; the package
// test reads it there.
[[gnu::used]] constexpr char kWhat[] = "@(#)Orvane " ORVANE_VERSION;
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
#ifdef Q_OS_WASM
    // The fonts the page hands the program for its language (the Japanese or
    // Korean glyphs), which the toolkit falls back to for those scripts.
    const QDir fonts(QStringLiteral("/fonts"));
    for (const QString& name : fonts.entryList(QDir::Files)) {
        QFontDatabase::addApplicationFont(fonts.filePath(name));
    }
#endif
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANE_APP_ID));
    // The desktop's language, if it is one of the games'; nothing is stored.
    orvane::i18n::Use(orvane::i18n::Choose(QLocale::system().uiLanguages()));
    orvane::OrvaneForm window;
#ifdef Q_OS_WASM
    // The browser's platform shows a main window full-screen; Orvane's keeps
    // its size and frame, in the middle of the page, as on a desktop.
    window.showNormal();
#else
    window.show();
#endif
    return QApplication::exec();
}
