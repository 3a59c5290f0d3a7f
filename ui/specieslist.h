// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The species list: a pick-only drop-down list of the 251 names.
#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/species.h"

namespace orvane {

// A pick-only drop-down list in which typing a name selects it while the list
// is closed: each key, and each text an input method commits, extends the
// name typed so far. When that is a whole name, that item is selected ("Mew",
// though "Mewtwo" comes first), else the first item that starts with it
// ("Mewt"). An item is found by its text and by its further names, those in
// its kSearchKeysRole data and, for the species that showSpecies() lists,
// those of the language (a Japanese name's romanisation, "Hitokage" for
// ヒトカゲ; "Nidoran m" for Nidoran♂). Both sides are compared as
// SearchFolded() folds them: letter case, accents, width, hiragana and
// katakana, long vowels, and the spaces and punctuation left out. In a list
// of Japanese names, Latin letters are also read as the romaji of kana names
// ("rizaado" and "riza-do" find リザード).
//
// A pause longer than kTypingPause (or the desktop's keyboard input
// interval, if longer) starts a new name; an input method composing text
// keeps the name going, but what it has not committed selects nothing. A key
// that only changes the next one (Shift, Control, Alt, AltGr, Meta and the
// like, Caps Lock, Num Lock, a dead accent) neither extends nor ends the
// name; any other key that types nothing, and any key with Ctrl, Alt or
// Meta, ends it and is the list's own (the arrow keys, Home, End, Alt+Down,
// F4). Space, or a space an input method commits, opens the popup only when
// no name is being typed. A key that extends the name to none of the items
// keeps the selection; typing one letter again and again steps through the
// items that start with it.
//
// While an input method composes text (ひと of ひとかげ, before it is
// committed), the box shows it in place of the chosen item, underlined as a
// text box shows it (its end in view when it is wider than the box), and
// tells the input method, at each change, where the text cursor is in it:
// the input method's own windows (its candidates) open at the box.
//
// The open list is a plain list just below the box (above it where the
// screen has no room below), at most maxVisibleItems() rows tall, with the
// chosen item in view, in every style: styles that open a pick-only list as
// a menu over its box (Fusion) show every item at once and would make the
// 251 names as tall as the screen. It has a vertical scroll bar, within the
// width that shows every name whole. The list takes that style as it first
// opens: changing a list's style makes its popup and view, which a list
// that is never opened does without.
class SpeciesList final : public QComboBox {
public:
    // Milliseconds of a steady clock: the pauses between keys are measured on it.
    using Clock = std::function<qint64()>;

    explicit SpeciesList(QWidget* parent);

    static constexpr int kTypingPause = 1000;  // milliseconds
    // Item data: a QStringList of further names that find the item.
    static constexpr int kSearchKeysRole = Qt::UserRole + 1;

    // Measures the pauses on `clock` instead of the system's steady clock.
    void setClock(Clock clock);

    // The species' names in `language`, in table order.
    [[nodiscard]] static QStringList Names(Language language);

    // Adds the species' names in `language`, in table order, found also by
    // the further names the language types for each (SpeciesSearchKeys);
    // those are made for each item once, as the first name is typed, so that
    // a list nobody types into never makes them.
    void showSpecies(Language language);

    // The English name, the engine's, of the chosen species; empty when none is.
    [[nodiscard]] std::string chosenSpecies() const;

    void showPopup() override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] bool searchUnderWay() const;
    // The item's text and further names, folded.
    [[nodiscard]] const QStringList& foldedNames(int index) const;
    [[nodiscard]] bool startsWith(int index, const QString& folded) const;
    void search(const QString& text);
    void usePlainList();
    void compose(const QString& preedit, int cursor);
    [[nodiscard]] QRect textField() const;
    [[nodiscard]] QString shownPreedit() const;

    Clock clock_;
    QString typed_;
    qint64 lastKey_ = 0;                       // on clock_
    std::optional<Language> language_;         // of the species shown
    mutable std::vector<QStringList> folded_;  // by index, made when first needed
    QString preedit_;                          // what the input method is composing
    int preeditCursor_ = 0;
};

}  // namespace orvane
