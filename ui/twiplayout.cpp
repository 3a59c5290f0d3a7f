// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/twiplayout.h"

#include <QFontInfo>
#include <QWidget>
#include <QWidgetItem>

#include <algorithm>
#include <map>

namespace orvane::layout {

namespace {

// Turns boxes given in twips into pixel rectangles, grows them to what their controls ask for and
// pushes columns right where a grown control would crowd its neighbour. A placement measures the
// controls once, tries scales from the largest down until the resulting client area fits the room,
// then stores each rectangle in its entry and the client size in the layout. The size hints and
// setGeometry() only hand out those stored results, so place() has to run before they mean
// anything, and again after a control's needs change. Measurements, rectangles and entries are
// matched by index, so all three keep the order in which controls were added.
QRect Scaled(const Box& box, const TwipScale& scale) {
    return {scale.toPixels(box.left), scale.toPixels(box.top), scale.toPixels(box.width), scale.toPixels(box.height)};
}

void GrowRightTo(QRect& box, int width) {
    box.setWidth(std::max(box.width(), width));
}

// Taller around the same middle line.
void GrowTallerTo(QRect& box, int height) {
    // The odd pixel goes below: a box 17 high grown to 24 moves its top up by 7 / 2 = 3 and its
    // bottom down by 4. setTop() alone keeps the bottom edge and so changes the height, which is
    // why the height is set after it.
    if (height > box.height()) {
        box.setTop(box.top() - (height - box.height()) / 2);
        box.setHeight(height);
    }
}

// Whether two boxes of the design share a row, and whether the first ends
// where the second begins or left of it.
bool ShareRows(const Box& a, const Box& b) {
    // Strict comparisons: boxes that merely touch, one ending at 435 where the other begins at
    // 435, share no row and do not push each other.
    return a.top < b.top + b.height && b.top < a.top + a.height;
}
bool EndsLeftOf(const Box& a, const Box& b) {
    return a.left + a.width <= b.left;
}

}  // namespace

// QFontInfo gives the pixel size even for a font set in points, for which QFont::pixelSize()
// returns -1.
TwipScale::TwipScale(const QFont& font) : fontPixels_(std::max(kDesignFontPixels, QFontInfo(font).pixelSize())) {}

TwipScale TwipScale::shrunkTo(const QFont& font) {
    TwipScale scale;
    // At least 1, since a scale of 0 would turn every length into 0 pixels.
    scale.fontPixels_ = std::max(1, QFontInfo(font).pixelSize());
    return scale;
}

TwipScale TwipScale::fitting(int width, int height, const QSize& room) const {
    return fitting([=](const TwipScale& scale) { return QSize(scale.toPixels(width), scale.toPixels(height)); }, room);
}

TwipScale TwipScale::fitting(const std::function<QSize(const TwipScale&)>& clientSize, const QSize& room) const {
    TwipScale scale = *this;
    // One font pixel less at each step. A width of 9900 twips is 880 pixels at 16, 825 at 15 and
    // 770 at 14, so a room 800 wide ends at 14 if the height fits too. A scale already at or below
    // the design's comes back as it is, without a call to clientSize, and the result at the design
    // scale may still exceed the room.
    while (scale.fontPixels_ > kDesignFontPixels) {
        const QSize size = clientSize(scale);
        if (size.width() <= room.width() && size.height() <= room.height()) {
            break;
        }
        --scale.fontPixels_;
    }
    return scale;
}

TwipLayout::TwipLayout(int clientWidth, int clientHeight, QWidget* parent)
    : QLayout(parent), clientWidth_(clientWidth), clientHeight_(clientHeight) {
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetFixedSize);
}

TwipLayout::~TwipLayout() {
    for (const Entry& entry : entries_) {
        // The layout owns its items, but deleting a QWidgetItem leaves its widget alone; the
        // widgets belong to their parent.
        delete entry.item;
    }
}

void TwipLayout::add(QWidget* widget, const Box& box, Growth growth, const QStringList& captions, QWidget* model) {
    addChildWidget(widget);
    // The position in entries_ matters: a LikeModel control looks for its model only among the
    // entries before its own.
    entries_.push_back({new QWidgetItem(widget), box, growth, captions, model, {}});
    invalidate();
}

void TwipLayout::addItem(QLayoutItem* item) {
    entries_.push_back({item, {0, 0, 0, 0}, Growth::None, {}, nullptr, {}});
    invalidate();
}

QLayoutItem* TwipLayout::itemAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < entries_.size()
               ? entries_[static_cast<std::size_t>(index)].item
               : nullptr;
}

QLayoutItem* TwipLayout::takeAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) {
        return nullptr;
    }
    // The caller owns the returned item from here on; the destructor no longer reaches it once its
    // entry is erased.
    const auto taken = entries_.begin() + index;
    QLayoutItem* item = taken->item;
    // A control grown like the one taken keeps its box from now on.
    for (Entry& entry : entries_) {
        if (entry.model != nullptr && entry.model == item->widget()) {
            entry.model = nullptr;
        }
    }
    entries_.erase(taken);
    invalidate();
    return item;
}

int TwipLayout::count() const {
    return static_cast<int>(entries_.size());
}

QSize TwipLayout::sizeHint() const {
    return client_;
}

QSize TwipLayout::minimumSize() const {
    return client_;
}

Qt::Orientations TwipLayout::expandingDirections() const {
    return {};
}

void TwipLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    for (const Entry& entry : entries_) {
        if (QWidget* widget = entry.item->widget()) {
            // Placed rectangles are relative to the client area's corner, so only the position of
            // rect counts; its size neither stretches nor shrinks a control.
            widget->setGeometry(entry.placed.translated(rect.topLeft()));
        }
    }
}

std::vector<TwipLayout::Need> TwipLayout::measure() const {
    std::vector<Need> needs;
    needs.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        Need need;
        const QWidget* widget = entry.item->widget();
        // Controls that keep their box or copy a model are not asked, but still get an entry in
        // the result so that the indexes match.
        if (widget != nullptr && entry.growth != Growth::None && entry.growth != Growth::LikeModel) {
            need.hint = widget->sizeHint();
            if (entry.growth == Growth::RightWhenCut) {
                need.least = widget->minimumSizeHint();
            }
            if (const auto* shows = dynamic_cast<const ShowsCaption*>(widget); shows != nullptr) {
                need.caption = shows->captionWidth();
                for (const QString& caption : entry.captions) {
                    need.designCaption = std::max(need.designCaption, shows->captionWidth(caption));
                }
            }
        }
        needs.push_back(need);
    }
    return needs;
}

TwipLayout::Arrangement TwipLayout::arrange(const TwipScale& scale, const std::vector<Need>& needs) const {
    const std::size_t count = entries_.size();
    Arrangement result;
    std::vector<QRect>& boxes = result.geometries;
    boxes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        const Need& need = needs[i];
        QRect box = Scaled(entry.box, scale);
        switch (entry.growth) {
        case Growth::None:
            break;
        case Growth::Right:
            GrowRightTo(box, need.hint.width());
            GrowTallerTo(box, need.hint.height());
            break;
        case Growth::Left:
            // QRect::right() is x + width - 1, hence the + 1. A box at 100, 40 wide, with a hint
            // of 50 gets the left edge 140 - 50 = 90, and setLeft() keeps the right edge where it
            // is.
            box.setLeft(std::min(box.left(), box.right() + 1 - need.hint.width()));
            GrowTallerTo(box, need.hint.height());
            break;
        case Growth::RightWhenCut: {
            // Its caption with the room its box leaves around the design's.
            const int padded = entry.captions.isEmpty() ? 0 : need.caption + box.width() - need.designCaption;
            // For example, a box of 81 around a design caption of 50 leaves 31; a caption of 70
            // then needs 101 and the box grows, while one of 45 needs 76 and it stays.
            if (need.least.width() > box.width() || padded > box.width()) {
                GrowRightTo(box, std::max({need.least.width(), need.hint.width(), padded}));
            }
            GrowTallerTo(box, need.hint.height());
            break;
        }
        case Growth::LikeModel:
            // The model grew from a box of the same size: this one grows alike, around its own middle.
            for (std::size_t m = 0; m < i; ++m) {
                if (entry.model != nullptr && entries_[m].item->widget() == entry.model) {
                    GrowRightTo(box, boxes[m].width());
                    GrowTallerTo(box, boxes[m].height());
                }
            }
            break;
        }
        boxes.push_back(box);
    }

    // Each column, from the left, moves as far as the one before it, or as
    // far as one of its controls needs to keep the gap from a control left of
    // it in its rows, once that one has moved with its own column.
    const int gap = scale.toPixels(kNarrowestGap);
    // The map is sorted, so when a column is handled, the moves of the columns left of it are
    // final and can be added to their controls' right edges.
    std::map<int, int> moves;  // by the column's left edge in the design
    for (const Entry& entry : entries_) {
        moves[entry.box.left] = 0;
    }
    int previous = 0;
    for (auto& [left, move] : moves) {
        move = previous;
        for (std::size_t b = 0; b < count; ++b) {
            if (entries_[b].box.left != left) {
                continue;
            }
            for (std::size_t a = 0; a < count; ++a) {
                const Box& design = entries_[a].box;
                if (EndsLeftOf(design, entries_[b].box) && ShareRows(design, entries_[b].box)) {
                    const int right = boxes[a].x() + boxes[a].width() + moves.at(design.left);
                    // A control at 152 grown to 80 wide ends at 232; with a gap of 3, a neighbour
                    // at 224 must move 232 + 3 - 224 = 11. The maximum keeps the largest demand of
                    // all pairs.
                    move = std::max(move, right + gap - boxes[b].x());
                    // A caption keeps at least the room that the widest of its design's leaves.
                    if (entries_[a].growth == Growth::Right && !entries_[a].captions.isEmpty()) {
                        const int room =
                            Scaled(entries_[b].box, scale).x() - Scaled(design, scale).x() - needs[a].designCaption;
                        const int end = boxes[a].x() + needs[a].hint.width() + moves.at(design.left);
                        // With the left control at 8, its neighbour at 152 and a widest design
                        // caption of 100, the room is 44. A hint of 120 ends at 128, so the
                        // neighbour moves 128 + 44 - 152 = 20.
                        move = std::max(move, end + room - boxes[b].x());
                    }
                }
            }
        }
        // Handing the move on keeps the columns further right from being overrun, even those that
        // share no row with the grown control.
        previous = move;
    }

    // Starts from the design's width, so the client area gets wider but not narrower than that.
    // Its height is only scaled, whatever the controls grew to.
    int width = scale.toPixels(clientWidth_);
    for (std::size_t i = 0; i < count; ++i) {
        boxes[i].translate(moves.at(entries_[i].box.left), 0);
        width = std::max(width, boxes[i].x() + boxes[i].width() + gap);
    }
    result.client = QSize(width, scale.toPixels(clientHeight_));
    return result;
}

QSize TwipLayout::place(const TwipScale& largest, const QSize& room) {
    // Measured once, as the needs do not depend on the scale; each candidate scale below only
    // arranges them anew.
    const std::vector<Need> needs = measure();
    const TwipScale scale =
        largest.fitting([&](const TwipScale& candidate) { return arrange(candidate, needs).client; }, room);
    const Arrangement arrangement = arrange(scale, needs);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].placed = arrangement.geometries[i];
    }
    client_ = arrangement.client;
    // The client area takes its size and the controls their places now,
    // not once the toolkit gets round to it.
    invalidate();
    // activate() asks sizeHint() for the fixed size, so client_ has to be set before it. It
    // returns false when it did not redo the layout, as in one without a parent, and the controls
    // are then placed directly.
    if (!activate()) {
        setGeometry(QRect(QPoint(), client_));
    }
    return client_;
}

QSize TwipLayout::place(const TwipScale& scale) {
    // QWIDGETSIZE_MAX is the largest size a widget can have, so the first scale tried fits and is
    // kept.
    return place(scale, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX});
}

}  // namespace orvane::layout
