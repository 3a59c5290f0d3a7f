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
// "Farfetch'd"): each key extends the name typed so far, and the first item
// that starts with it, ignoring case, is selected. A pause longer than
// kTypingPause (or the desktop's keyboard input interval, if longer) starts
// a new name. A key that only changes the next one (Shift, Control, Alt,
// AltGr, Meta and the like, Caps Lock, Num Lock, a dead accent) neither
// extends nor ends the name; any other key that types nothing, and any key
// with Ctrl, Alt or Meta, ends it and is the list's own (the arrow keys,
// Home, End, Alt+Down, F4). Space opens the popup only when no name is being
// typed. A key that extends the name to none of the items keeps the
// selection; typing one letter again and again steps through the items that
// start with it.
class SpeciesList final : public QComboBox {
public:
    // Milliseconds of a steady clock: the pauses between keys are measured on it.
    using Clock = std::function<qint64()>;

    explicit SpeciesList(QWidget* parent);

    static constexpr int kTypingPause = 1000;  // milliseconds

    // Measures the pauses on `clock` instead of the system's steady clock.
    void setClock(Clock clock);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] bool searchUnderWay() const;
    void search(const QString& text);

    Clock clock_;
    QString typed_;
    qint64 lastKey_ = 0;  // on clock_
};

}  // namespace orvane
