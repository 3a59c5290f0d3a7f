// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/optionbutton.h"

namespace orvane {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(true);
}

void OptionButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    if (partner_ != nullptr) {
        partner_->setFocusPolicy(Qt::StrongFocus);
    }
}

}  // namespace orvane
