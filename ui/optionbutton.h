// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The training choice's option buttons: "Wild" and "Fully Trained".
#pragma once

#include <QRadioButton>

namespace orvane {

// One of a pair of option buttons that form one exclusive group: selecting
// one deselects the other, and nothing (a click, Space, an accessibility
// Toggle) can leave neither selected. Every client sees a radio button. The
// arrow keys move between the two and select, as in any radio group; unlike a
// stock group, each button stays a Tab stop of its own at its place in the
// focus order, selected or not.
class OptionButton final : public QRadioButton {
public:
    explicit OptionButton(QWidget* parent);
    void setPartner(OptionButton* partner) { partner_ = partner; }

protected:
    // Qt takes an unselected exclusive button out of the Tab chain when its
    // partner gains the focus; the partner's Tab stop is given back.
    void focusInEvent(QFocusEvent* event) override;

private:
    OptionButton* partner_ = nullptr;
};

}  // namespace orvane
