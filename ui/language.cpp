// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/language.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QTranslator>

#include <array>
#include <memory>
#include <string>

namespace orvane::i18n {
namespace {

// Only Use() writes this; Current() and FontFamilies() read it.
Language current = Language::English;

// Orvane's translations and Qt's, in the resources under :/i18n.
std::array<std::unique_ptr<QTranslator>, 2>& Installed() {
    // Slot 0 holds Orvane's translator and slot 1 Qt's, the order of files in Use(). A slot is
    // null for English or when its file did not load.
    static std::array<std::unique_ptr<QTranslator>, 2> translators;
    return translators;
}

}  // namespace

// The first name in the list that matches a code wins, and English is the answer when none does. A
// code's index is cast to Language, so kLanguageCodes must keep the enum's order.
Language Choose(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // "de-DE" and "de_DE.UTF-8" alike: the language is the first subtag.
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        for (std::size_t i = 0; i < kLanguageCount; ++i) {
            if (code == QLatin1String(kLanguageCodes[i].data(), static_cast<qsizetype>(kLanguageCodes[i].size()))) {
                return static_cast<Language>(i);
            }
        }
    }
    return Language::English;
}

// Needs the application object, without which Qt installs no translator. The old pair goes first,
// so that texts of two languages never mix.
void Use(Language language) {
    for (std::unique_ptr<QTranslator>& translator : Installed()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator.get());
            translator.reset();
        }
    }
    current = language;
    if (language == Language::English) {
        return;
    }
    const std::string_view code = kLanguageCodes[static_cast<std::size_t>(language)];
    const std::array<QString, 2> files = {QStringLiteral(":/i18n/orvane_"), QStringLiteral(":/i18n/qtbase_")};
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto translator = std::make_unique<QTranslator>();
        // Each file loads on its own: if one fails, the other still serves. Qt keeps only a
        // pointer to an installed translator, so Installed() must own it until it is removed.
        if (translator->load(files[i] + QLatin1String(code.data(), static_cast<qsizetype>(code.size())))) {
            QCoreApplication::installTranslator(translator.get());
            Installed()[i] = std::move(translator);
        }
    }
}

Language Current() {
    return current;
}

QString Translated(const char* context, std::string_view english) {
    // The copy adds the terminating null that translate() needs and a string_view need not have.
    return QCoreApplication::translate(context, std::string(english).c_str());
}

QStringList FontFamilies(const QFont& font) {
    QString sample;
    if (current == Language::Japanese) {
        sample = QStringLiteral("ポケモン");
    } else if (current == Language::Korean) {
        sample = QStringLiteral("포켓몬");
    } else {
        return {};
    }
    // The family the toolkit falls back to for the language's letters.
    QTextLayout layout(sample, font);
    // The layout has no glyph runs until a line is created.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    if (!runs.isEmpty()) {
        const QString own = runs.front().rawFont().familyName();
        // Moved to the front without a duplicate: families A, B with B drawing the sample become
        // B, A.
        families.removeAll(own);
        families.prepend(own);
    }
    return families;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orvane::i18n
