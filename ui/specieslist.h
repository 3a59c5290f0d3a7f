// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The species list: a pick-only drop-down list of the 251 names.
#pragma once

#include <QComboBox>
#include <QString>

#include <functional>

namespace orvane {

// A pick-only drop-down list in which typing a name selects it while the list
// is closed, spaces and punctuation included ("Nidoran Female", "Mr. Mime",
// "Farfetch'd"): each key, and each text an input method commits, extends
// the name typed so far, and the first item that starts with it is selected.
// An item is found by its text and by each name in its kSearchKeysRole data
// (a Japanese name's romanisation, "Hitokage" for ヒトカゲ). Both sides are
// compared folded: compatibility forms as their plain letters (NFKD: the
// full-width "２" is a "2", half-width katakana are katakana), accents left
// out ("Salameche" finds "Salamèche"; the kana's voicing marks stay, "ハ" is
// not "バ"), hiragana as katakana, and letter case ignored by Unicode's case
// folding.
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

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    [[nodiscard]] bool searchUnderWay() const;
    [[nodiscard]] bool startsWith(int index, const QString& folded) const;
    void search(const QString& text);
    void usePlainList();

    Clock clock_;
    QString typed_;
    qint64 lastKey_ = 0;  // on clock_
};

}  // namespace orvane
