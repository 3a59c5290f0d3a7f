// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// What a screen reader hears of the answer: a summary of each row's DVs, and
// an announcement after every calculation and Reset.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

#include "engine/dvpossibilities.h"

namespace orvane {

// "Attack DVs: 3, 7, 11", or "Attack DVs: none" for a row with no DV shown.
QString RowSummary(int stat, std::uint16_t row);

// The five row summaries of an answer, one sentence each.
QString AnswerSummary(const DvPossibilities& dvs);

#ifdef Q_OS_WASM
// In a browser the window is pixels on a canvas that a screen reader cannot
// read: what the window announces, and its messages, go to the page's live
// region (the element "said") too.
void SayOnPage(const QString& message);
#endif

// A part of the window that only assistive technology perceives: it paints
// nothing and takes no input or focus. Each announcement hides it and shows it
// again with the new message, which clients see as a notification being shown
// (screen readers speak it) whose name is the message. It stands in for
// QAccessibleAnnouncementEvent, which Qt has only since 6.8.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);
    [[nodiscard]] const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace orvane
