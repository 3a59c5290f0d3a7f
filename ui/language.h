// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The language the window speaks: one of the games' languages, chosen as the
// desktop says, with its translations compiled into the program.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <string_view>

#include "engine/species.h"

namespace orvane::i18n {

// The first of the desktop's UI languages (BCP 47 names in its order of
// preference, as QLocale::uiLanguages gives them: "de-DE", "ja", "C") whose
// language Orvane has; English when it has none of them.
Language Choose(const QStringList& uiLanguages);

// Installs the translations of `language` on the application, Orvane's and
// Qt's own (the message box's OK), in place of any installed before; English
// needs none. Windows made afterwards speak it.
void Use(Language language);

// The language last installed by Use; English before.
Language Current();

// An engine text (marked ORVANE_TRANSLATABLE with `context`) in the current
// language.
QString Translated(const char* context, std::string_view english);

// The font families the window draws the current language in, before those
// of `font`: for Japanese and Korean, the font the desktop draws the
// language's own letters from comes first, so that the signs and digits that
// the Latin font has too (the ♀ and ♂ of the species' names) come from the
// same font as the letters beside them. Empty in the other languages, which
// keep `font`.
QStringList FontFamilies(const QFont& font);

// Any UTF-8 text (the engine's names, say) as a QString.
QString FromUtf8(std::string_view text);

}  // namespace orvane::i18n
