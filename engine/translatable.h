// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Marks an English text of the engine that the window shows translated. The
// engine keeps the English text; the window looks it up under `context` in
// its translations, and Qt's lupdate collects it as a QT_TRANSLATE_NOOP.
#pragma once

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): lupdate recognises a macro call only
#define ORVANE_TRANSLATABLE(context, text) text
