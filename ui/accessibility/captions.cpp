// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Menu captions as a reader says them, for the menu bar's items, the menus
// and their items.
#include "ui/accessibility/workarounds.h"

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QAction>
#include <QKeySequence>

namespace orvane::accessibility {
namespace {

// Whether `caption` has the mnemonic in brackets at `i`, "(&R)" or "（&R）",
// as Japanese and Korean captions carry it after the word: their letter is
// not part of the word.
bool BracketedMnemonicAt(const QString& caption, qsizetype i) {
    const auto opening = [](QChar c) { return c == QLatin1Char('(') || c == QChar(u'\uff08'); };
    const auto closing = [](QChar c) { return c == QLatin1Char(')') || c == QChar(u'\uff09'); };
    return i + 3 < caption.size() && opening(caption[i]) && caption[i + 1] == QLatin1Char('&') &&
           caption[i + 2] != QLatin1Char('&') && !caption[i + 2].isSpace() && closing(caption[i + 3]);
}

}  // namespace

// The bracketed mnemonic goes with the blanks before it, or a reader would
// say "bracket R bracket".
QString WithoutMnemonic(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (BracketedMnemonicAt(caption, i)) {
            while (!plain.isEmpty() && plain.back().isSpace()) {
                plain.chop(1);
            }
            i += 3;
            continue;
        }
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        plain += caption[i];
    }
    return plain;
}

QString MnemonicKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&')) {
                return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(caption[i + 1].toUpper().unicode())))
                    .toString(QKeySequence::NativeText);
            }
            ++i;
        }
    }
    return {};
}

QString AcceleratorOf(const QAction* action) {
    return action->shortcut().isEmpty() ? MnemonicKey(action->text())
                                        : action->shortcut().toString(QKeySequence::NativeText);
}

}  // namespace orvane::accessibility
#endif
