// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/formlayout.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QWidget>

#include <QtMath>

#include <algorithm>
#include <limits>
#include <map>

namespace orvane::layout {

namespace {

QRect Scaled(const Box& box, const TwipScale& scale) {
    return {scale.toPixels(box.left), scale.toPixels(box.top), scale.toPixels(box.width), scale.toPixels(box.height)};
}

// A label's size for its caption, as QLabel::sizeHint() gives it for a line
// of plain text: the text's bounding rectangle at the label's font (tabs
// expanded, an ampersand's letter underlined in the label of a buddy),
// within its contents margins. The text is laid out once here; sizeHint()
// lays it out three times, for its size, the height of one line and its
// narrowest width, which are the same for a line that does not wrap. Any
// other label (one that wraps, shows rich text or a picture, lets its text
// be selected, or has a margin or an indent) takes its sizeHint().
QSize CaptionSize(QLabel* label, const QString& text) {
    const bool plain =
        label->textFormat() == Qt::PlainText || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    const bool selectable =
        (label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) != 0;
    if (text.isEmpty() || !plain || selectable || label->wordWrap() || label->margin() != 0 || label->indent() > 0 ||
        (label->indent() < 0 && label->frameWidth() > 0)) {
        return text == label->text() ? label->sizeHint() : QSize();
    }
    label->ensurePolished();
    int flags = static_cast<int>(label->alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    if (label->buddy() != nullptr && text.contains(u'&')) {
        flags |= Qt::TextShowMnemonic;
    }
    const QMargins margins = label->contentsMargins();
    const QSize size = label->fontMetrics().boundingRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, flags, text).size();
    return (size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
        .expandedTo(label->minimumSize());
}

int WidestCaption(QPushButton* button, const QStringList& captions) {
    const QString current = button->text();
    int needed = 0;
    for (const QString& caption : captions) {
        button->setText(caption);
        needed = std::max(needed, button->sizeHint().width());
    }
    button->setText(current);
    return needed;
}

// The advance of a button's caption (one without a mnemonic).
int CaptionAdvance(const QPushButton* button, const QString& caption) {
    return qCeil(QFontMetricsF(button->font()).horizontalAdvance(caption));
}

// The narrowest button that shows its caption whole within the style's
// contents rectangle.
int ButtonWidthShowing(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 1000, 100);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int text = qCeil(QFontMetricsF(button->font()).size(Qt::TextShowMnemonic, button->text()).width());
    return text + option.rect.width() - contents.width();
}

// The lowest button that shows a line of its font within the style's
// contents rectangle (a CJK font's line is tall for its size: on a small
// screen, where the font and boxes shrink together, a box of the design's
// height can be too low for it).
int ButtonHeightShowing(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 1000, 100);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->fontMetrics().height() + option.rect.height() - contents.height();
}

// A text box shows a text whole, unscrolled, when the text and the cursor
// after it fit inside the margin of two pixels within the style's frame.
int LineEditWidthFor(const QLineEdit* edit, const QString& text) {
    constexpr int kMargin = 2;
    constexpr int kCursor = 1;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const int textWidth = qCeil(QFontMetricsF(edit->font()).horizontalAdvance(text));
    const QSize content(textWidth + kCursor + 2 * kMargin, edit->height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, edit).width();
}

// It shows its line whole when the line fits inside a margin of one pixel
// within the style's contents rectangle.
int LineEditHeight(const QLineEdit* edit) {
    constexpr int kMargin = 1;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.rect = QRect(0, 0, 100, 100);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return edit->fontMetrics().height() + 2 * kMargin + option.rect.height() - contents.height();
}

int WidestText(const QLineEdit* edit, const QStringList& texts) {
    int needed = 0;
    for (const QString& text : texts) {
        needed = std::max(needed, LineEditWidthFor(edit, text));
    }
    return needed;
}

// The widest of the texts' bounding widths at the font, as
// QFontMetrics::boundingRect gives them. Measuring a text shapes it, which
// for the 251 names costs more than the rest of the layout, so the texts
// are measured from the widest down by a bound that needs no shaping: a
// text of letters is no wider than its letters' advances less the first
// one's left and the last one's right side bearing, but for kerning and
// rounding, which add less than half an em (a third at most in Debian's
// fonts); measuring stops where the next text's bound, with that margin,
// falls short of the widest measured. A text with another character (a
// space, a digit, a sign), which the text may draw in another font than the
// character alone, and every text at a font that spaces or capitalizes its
// letters, is measured.
int WidestBoundingWidth(const QFont& font, const QStringList& texts) {
    const QFontMetrics exact(font);
    const QFontMetricsF metrics(font);
    const bool plain =
        font.letterSpacing() == 0 && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase;
    // The texts share most of their letters: each letter's metrics are looked up once.
    QHash<QChar, qreal> advances;
    QHash<QChar, qreal> leftBearings;
    QHash<QChar, qreal> rightBearings;
    const auto cached = [](QHash<QChar, qreal>& cache, QChar c, const auto& measure) {
        auto known = cache.constFind(c);
        if (known == cache.cend()) {
            known = cache.insert(c, measure(c));
        }
        return *known;
    };
    const auto advance = [&](QChar c) { return metrics.horizontalAdvance(c); };
    const auto leftBearing = [&](QChar c) { return metrics.leftBearing(c); };
    const auto rightBearing = [&](QChar c) { return metrics.rightBearing(c); };
    struct Candidate {
        qreal bound;
        const QString* text;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) {
        qreal bound = std::numeric_limits<qreal>::infinity();
        if (plain && !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) {
            bound = -cached(leftBearings, text.front(), leftBearing) - cached(rightBearings, text.back(), rightBearing);
            for (const QChar c : text) {
                bound += cached(advances, c, advance);
            }
        }
        candidates.push_back({bound, &text});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.bound > b.bound; });
    const qreal margin = 1 + QFontInfo(font).pixelSize() / 2.0;
    int widest = 0;
    for (const Candidate& candidate : candidates) {
        if (candidate.bound + margin < widest) {
            break;
        }
        widest = std::max(widest, exact.boundingRect(*candidate.text).width());
    }
    return widest;
}

// The list's size for its widest item, closed, as the list sizes itself to
// its contents: the widest item's bounding width and a line, in the
// style's frame for them. Measured on the list itself, which may not hold
// its items yet.
int ClosedListWidth(const QComboBox* list, const QStringList& items) {
    if (items.isEmpty()) {
        return 0;
    }
    const QFontMetrics metrics = list->fontMetrics();
    constexpr int kLeastLine = 14;
    const QSize contents(WidestBoundingWidth(list->font(), items),
                         std::max(qCeil(QFontMetricsF(metrics).height()), kLeastLine) + 2);
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.iconSize = list->iconSize();
    option.subControls = QStyle::SC_All;
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, list).width();
}

// The open list is as wide as its widest item as the style draws it there:
// its view's widest row, with the view's frame. A list makes its view when
// it first opens, and making it (or a list of the same kind to measure on)
// sooner would cost every start for a list that may never open. So a list
// whose popup exists gets its width at once; one whose popup does not is
// watched, and its popup gets the width when it is polished: the popup is a
// child window of the list, and its layout polishes it, as it first opens,
// just before it reads the view's minimum width.
// The vertical scroll bar is counted in too: the names stand left of it.
void SetOpenWidth(QAbstractItemView* view) {
    const int scrollBar =
        view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
            ? 0
            : view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth() + scrollBar);
}

class OpenListWidth final : public QObject {
public:
    explicit OpenListWidth(QComboBox* list) : QObject(list) { list->installEventFilter(this); }

    static void Fit(QComboBox* list) {
        if (auto* view = list->findChild<QAbstractItemView*>()) {
            SetOpenWidth(view);
        } else if (std::none_of(list->children().begin(), list->children().end(), [](const QObject* child) {
                       return dynamic_cast<const OpenListWidth*>(child) != nullptr;
                   })) {
            new OpenListWidth(list);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow()) {
                if (auto* view = child->findChild<QAbstractItemView*>()) {
                    SetOpenWidth(view);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void GrowRightTo(QRect& box, int width) {
    box.setWidth(std::max(box.width(), width));
}

// Taller around the same middle line.
void GrowTallerTo(QRect& box, int height) {
    if (height > box.height()) {
        box.setTop(box.top() - (height - box.height()) / 2);
        box.setHeight(height);
    }
}

// Whether two boxes of the design share a row, and whether the first ends
// where the second begins or left of it.
bool ShareRows(const Box& a, const Box& b) {
    return a.top < b.top + b.height && b.top < a.top + a.height;
}
bool EndsLeftOf(const Box& a, const Box& b) {
    return a.left + a.width <= b.left;
}

}  // namespace

TwipScale::TwipScale(const QFont& font) : fontPixels_(std::max(kDesignFontPixels, QFontInfo(font).pixelSize())) {}

TwipScale TwipScale::shrunkTo(const QFont& font) {
    TwipScale scale;
    scale.fontPixels_ = std::max(1, QFontInfo(font).pixelSize());
    return scale;
}

TwipScale TwipScale::fitting(int width, int height, const QSize& room) const {
    return fitting([=](const TwipScale& scale) { return QSize(scale.toPixels(width), scale.toPixels(height)); }, room);
}

TwipScale TwipScale::fitting(const std::function<QSize(const TwipScale&)>& clientSize, const QSize& room) const {
    TwipScale scale = *this;
    while (scale.fontPixels_ > kDesignFontPixels) {
        const QSize size = clientSize(scale);
        if (size.width() <= room.width() && size.height() <= room.height()) {
            break;
        }
        --scale.fontPixels_;
    }
    return scale;
}

void FormLayout::add(QWidget* widget, const Box& box, Fit fit, const QStringList& captions, QWidget* model) {
    entries_.push_back({widget, box, fit, captions, model});
}

std::vector<FormLayout::Need> FormLayout::measure() const {
    std::vector<Need> needs;
    needs.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        Need need;
        switch (entry.fit) {
        case Fit::Box:
        case Fit::SizeOfModel:
            break;
        case Fit::Caption:
            if (auto* label = qobject_cast<QLabel*>(entry.widget)) {
                need.size = CaptionSize(label, label->text());
                for (const QString& caption : entry.captions) {
                    need.designCaption = std::max(need.designCaption, CaptionSize(label, caption).width());
                }
            } else {
                need.size = entry.widget->sizeHint();
            }
            break;
        case Fit::LeftToCaptions:
            if (auto* button = qobject_cast<QPushButton*>(entry.widget)) {
                need.size = QSize(WidestCaption(button, entry.captions), ButtonHeightShowing(button));
            }
            break;
        case Fit::ButtonCaption:
            if (const auto* button = qobject_cast<const QPushButton*>(entry.widget)) {
                need.whole = ButtonWidthShowing(button);
                need.size = QSize(std::max(need.whole, button->sizeHint().width()), ButtonHeightShowing(button));
                need.caption = CaptionAdvance(button, button->text());
                for (const QString& caption : entry.captions) {
                    need.designCaption = std::max(need.designCaption, CaptionAdvance(button, caption));
                }
            }
            break;
        case Fit::Texts:
            if (const auto* edit = qobject_cast<const QLineEdit*>(entry.widget)) {
                need.size = QSize(WidestText(edit, entry.captions), LineEditHeight(edit));
            }
            break;
        case Fit::Items:
            if (const auto* list = qobject_cast<const QComboBox*>(entry.widget)) {
                // The chosen name's line within a frame of two pixels above and below.
                constexpr int kFrame = 2;
                need.size = QSize(ClosedListWidth(list, entry.captions), list->fontMetrics().height() + 2 * kFrame);
            }
            break;
        }
        needs.push_back(need);
    }
    return needs;
}

FormLayout::Arrangement FormLayout::arrange(const TwipScale& scale, const std::vector<Need>& needs) const {
    const std::size_t count = entries_.size();
    Arrangement result;
    std::vector<QRect>& boxes = result.geometries;
    boxes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        const Need& need = needs[i];
        QRect box = Scaled(entry.box, scale);
        switch (entry.fit) {
        case Fit::Box:
            break;
        case Fit::Caption:
        case Fit::Texts:
            GrowRightTo(box, need.size.width());
            GrowTallerTo(box, need.size.height());
            break;
        case Fit::LeftToCaptions:
            box.setLeft(std::min(box.left(), box.right() + 1 - need.size.width()));
            GrowTallerTo(box, need.size.height());
            break;
        case Fit::ButtonCaption: {
            // Its caption with the room its box leaves around the design's.
            const int padded = entry.captions.isEmpty() ? 0 : need.caption + box.width() - need.designCaption;
            if (need.whole > box.width() || padded > box.width()) {
                GrowRightTo(box, std::max(need.size.width(), padded));
            }
            GrowTallerTo(box, need.size.height());
            break;
        }
        case Fit::Items:
            GrowRightTo(box, need.size.width());
            GrowTallerTo(box, need.size.height());
            break;
        case Fit::SizeOfModel:
            // The model grew from a box of the same size: this one grows alike, around its own middle.
            for (std::size_t m = 0; m < i; ++m) {
                if (entries_[m].widget == entry.model) {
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
                    move = std::max(move, right + gap - boxes[b].x());
                    // A caption keeps at least the room that the widest of its design's leaves.
                    if (entries_[a].fit == Fit::Caption && !entries_[a].captions.isEmpty()) {
                        const int room =
                            Scaled(entries_[b].box, scale).x() - Scaled(design, scale).x() - needs[a].designCaption;
                        const int end = boxes[a].x() + needs[a].size.width() + moves.at(design.left);
                        move = std::max(move, end + room - boxes[b].x());
                    }
                }
            }
        }
        previous = move;
    }

    int width = scale.toPixels(clientWidth_);
    for (std::size_t i = 0; i < count; ++i) {
        boxes[i].translate(moves.at(entries_[i].box.left), 0);
        width = std::max(width, boxes[i].x() + boxes[i].width() + gap);
    }
    result.client = QSize(width, scale.toPixels(clientHeight_));
    return result;
}

QSize FormLayout::apply(const TwipScale& largest, const QSize& room) const {
    const std::vector<Need> needs = measure();
    const TwipScale scale =
        largest.fitting([&](const TwipScale& candidate) { return arrange(candidate, needs).client; }, room);
    const Arrangement arrangement = arrange(scale, needs);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].widget->setGeometry(arrangement.geometries[i]);
        if (auto* list = qobject_cast<QComboBox*>(entries_[i].widget);
            list != nullptr && entries_[i].fit == Fit::Items) {
            OpenListWidth::Fit(list);
        }
    }
    return arrangement.client;
}

QSize FormLayout::apply(const TwipScale& scale) const {
    return apply(scale, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX});
}

}  // namespace orvane::layout
