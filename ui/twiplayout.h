// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The window's layout: where every control sits, in twips, the rule that
// turns twips into pixels, and the layout that places each control in its
// box, grown to what the control says it needs, moving the columns right of
// it when it needs their room.
#pragma once

#include <QLayout>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QFont;
class QWidget;

namespace orvane::layout {

// A position and size in twips (1/1440 inch), relative to the client area
// below the menu bar.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kClientWidth = 9900;
inline constexpr int kClientHeight = 3195;

inline constexpr Box kPokemonLabel{120, 120, 1695, 255};
inline constexpr Box kPokemonList{120, 360, 1695, 315};
inline constexpr Box kLevelLabel{2280, 120, 615, 255};
inline constexpr Box kLevelText{2280, 360, 615, 285};
inline constexpr std::array<Box, 2> kOptions{{{3360, 240, 1215, 195}, {3360, 480, 1215, 195}}};
inline constexpr Box kCalculateButton{7440, 120, 1335, 615};
inline constexpr Box kResetButton{8880, 240, 975, 375};
inline constexpr Box kDvHeading{6120, 840, 1335, 255};
inline constexpr Box kAbilityHeading{1680, 1080, 975, 255};
inline constexpr Box kEffortHeading{2880, 1080, 975, 255};

constexpr int RowTop(int stat) {
    return 1320 + 360 * stat;
}
constexpr Box StatLabelBox(int stat) {
    return {120, RowTop(stat), 1215, 255};
}
constexpr Box StatTextBox(int stat) {
    return {1680, RowTop(stat), 615, 285};
}
constexpr Box EffortTextBox(int stat) {
    return {2880, RowTop(stat), 615, 285};
}
constexpr Box DvLabelBox(int stat, int dv) {
    return {4080 + 360 * dv, RowTop(stat), 255, 255};
}

// The narrowest space the design leaves right of a control: the reset
// button's to the client area's right edge. A control grown to what it shows
// keeps at least this much from its right neighbour and from that edge.
inline constexpr int kNarrowestGap = 45;

// How twips become pixels. A twip is a physical unit and a larger font is what
// a larger logical resolution means, so, as with dialog units, the scale comes
// from the font: 15 twips a pixel at the design font of 12 pixels (9 points at
// 96 dots per inch), proportionally more at a larger one. A smaller font keeps
// the design scale, so that the style's fixed parts (indicators, frames) still
// fit.
class TwipScale {
public:
    TwipScale() = default;  // the design scale
    explicit TwipScale(const QFont& font);
    // The scale of the font even where it is smaller than the design font:
    // for a window whose design does not fit the screen, shrunk with its
    // font. The style's fixed parts may then need more than their boxes,
    // and the controls grow to them.
    [[nodiscard]] static TwipScale shrunkTo(const QFont& font);

    // Rounded down; at the design font exactly twips / 15.
    [[nodiscard]] int toPixels(int twips) const { return twips * fontPixels_ / (kTwipsPerPixel * kDesignFontPixels); }

    // The largest scale, up to this one, at which a client area of width x
    // height twips takes no more than room pixels; never below the design
    // scale, whose pixels the style's fixed parts need.
    [[nodiscard]] TwipScale fitting(int width, int height, const QSize& room) const;
    // The same for a client area of clientSize(scale) pixels at a scale.
    [[nodiscard]] TwipScale fitting(const std::function<QSize(const TwipScale&)>& clientSize, const QSize& room) const;

    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kDesignFontPixels = 12;

private:
    int fontPixels_ = kDesignFontPixels;
};

// A control whose box the design made for other captions than the one it
// may show (the English ones, in another language) says how much room a
// caption takes in it, so that the layout can keep the room that the design
// leaves around them.
class ShowsCaption {
public:
    ShowsCaption() = default;
    ShowsCaption(const ShowsCaption&) = delete;
    ShowsCaption& operator=(const ShowsCaption&) = delete;
    virtual ~ShowsCaption() = default;

    // The room its own caption takes, and the room `caption` would take.
    [[nodiscard]] virtual int captionWidth() const = 0;
    [[nodiscard]] virtual int captionWidth(const QString& caption) const = 0;
};

// How a control may differ from its box to show what it holds whole: it grows
// towards the free space beside it in the design, to the size its own
// sizeHint() asks for where that is larger than the box, taller around its
// middle. A control given the design's `captions` keeps, in every language
// and scale, the room the design leaves around the widest of them.
enum class Growth {
    None,          // exactly its box
    Right,         // wider to the right; with captions, keeping from the control right of it the room the design's
                   // widest caption keeps
    Left,          // wider to the left, keeping its right edge
    RightWhenCut,  // its box while that holds its minimumSizeHint() and keeps around its caption the room it leaves
                   // around the design's; else wider to the right, to its sizeHint() or to that room
    LikeModel,     // grown as a model control placed before it, from a box of the same size (one of many alike)
};

// The controls of a client area in their boxes. The layout measures its
// controls and places them when asked to, at a scale (place()): when the form
// is made and when its font changes; the geometry the toolkit gives it (as the
// client area is shown or resized) keeps each control where it was placed,
// and a control whose need changes in between (a caption other than those it
// says it shows) is measured again at the next placement, not before. A
// control that would come closer than kNarrowestGap (or its captions' room)
// to one right of it in its rows moves that one's column (the controls
// sharing its left edge in the design), and every column right of it,
// rightwards by the same amount; the client area widens to hold its rightmost
// control with kNarrowestGap to spare. The client area is as large as the
// layout says (QLayout::SetFixedSize).
class TwipLayout final : public QLayout {
public:
    // A client area of this size in twips in the design.
    TwipLayout(int clientWidth, int clientHeight, QWidget* parent = nullptr);
    TwipLayout(const TwipLayout&) = delete;
    TwipLayout& operator=(const TwipLayout&) = delete;
    ~TwipLayout() override;

    // `captions`: the design's captions of a control that grows to the right
    // or when cut (ShowsCaption). `model`: a control added before, for LikeModel.
    void add(QWidget* widget, const Box& box, Growth growth = Growth::None, const QStringList& captions = {},
             QWidget* model = nullptr);
    // Measures the controls and places them in the order added, at the
    // largest scale, up to `largest`, at which the client area that they
    // need takes no more than room pixels (never below the design scale);
    // returns that client area's size in pixels.
    QSize place(const TwipScale& largest, const QSize& room);
    // Places every control at the scale.
    QSize place(const TwipScale& scale);

    // The client area of the last placement.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

    // A control added through QLayout::addWidget() sits in an empty box.
    void addItem(QLayoutItem* item) override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] int count() const override;

private:
    struct Entry {
        QLayoutItem* item;
        Box box;
        Growth growth;
        QStringList captions;
        QWidget* model;
        QRect placed;
    };
    // What a control asks for, in pixels, whatever the scale.
    struct Need {
        QSize hint;             // its sizeHint(); nothing for a control that keeps its box
        QSize least;            // its minimumSizeHint(), for one that grows when cut
        int caption = 0;        // the room its caption takes
        int designCaption = 0;  // the room the widest of the design's captions takes
    };
    struct Arrangement {
        std::vector<QRect> geometries;
        QSize client;
    };
    [[nodiscard]] std::vector<Need> measure() const;
    [[nodiscard]] Arrangement arrange(const TwipScale& scale, const std::vector<Need>& needs) const;

    int clientWidth_;
    int clientHeight_;
    QSize client_;
    std::vector<Entry> entries_;
};

}  // namespace orvane::layout
