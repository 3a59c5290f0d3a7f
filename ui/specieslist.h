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

// A pick-only drop-down list that typing searches while it is closed. Each key
// or committed text extends the name typed; a whole name selects its item
// ("Mew" before "Mewtwo"), else the first item it starts, found by its text
// or its further names (kSearchKeysRole, and for the species showSpecies()
// lists, the language's: "Hitokage" for ヒトカゲ, "Nidoran m" for Nidoran♂),
// compared as SearchFolded() folds them, romaji read as kana in a list of
// Japanese names; a name that starts none keeps the selection, and one letter
// again and again steps through the items it starts. A pause over
// kTypingPause (or the desktop's keyboard interval) starts a new name; a key
// that types nothing, or with Ctrl, Alt or Meta, ends it and is the list's own;
// modifiers and dead keys do neither; Space opens the popup only between names.
// What an input method composes shows underlined in the box, which tells the
// method where its cursor is, and selects nothing until committed. The popup
// is a plain list below the box (above without room), maxVisibleItems() tall,
// with a vertical scroll bar within the width that shows every name whole, in
// every style: Fusion's menu over the box would be as tall as the screen.
// Closed, it asks for the size that shows its widest name whole, as wide as
// the toolkit's own list that sizes itself to its items (AdjustToContents)
// and as tall as the chosen name's line within a frame of two pixels above
// and below.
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
    [[nodiscard]] QSize sizeHint() const override;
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
    void fitOpenList();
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
