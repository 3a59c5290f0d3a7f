// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The window's layout: where every control sits, in twips, and the rules that
// turn twips into pixels and let a control grow to fit its caption, moving
// the columns right of it when it needs their room.
#pragma once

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

// How a control may differ from its box to show what it holds whole: it grows
// towards the free space beside it in the design, as each value says. A control
// given the design's English `captions` keeps, in every language and scale, the
// room the design leaves around the widest of them. A control that would come
// closer than kNarrowestGap (or that room) to one right of it in its rows moves
// that one's column (the controls sharing its left edge in the design), and
// every column right of it, rightwards by the same amount; the client area
// widens to hold its rightmost control with kNarrowestGap to spare.
enum class Fit {
    Box,             // exactly its box
    Caption,         // wider to the right and taller around its middle, to its caption (labels, option buttons)
    LeftToCaptions,  // wider to the left, to every caption it takes (the calculate button)
    ButtonCaption,   // wider to the right, to the style's size for its caption when cut off, or to its caption with
                     // the room its box leaves around its design caption (the reset button)
    Texts,           // wider to the right, to the widest of its texts, and taller to its line (text boxes)
    Items,           // wider to the right, to the widest of its items, also in its open list, and taller to its
                     // line (the species list)
    SizeOfModel,     // grown as a model control placed before it, from a box of the same size (DV labels of rows 1
                     // to 4)
};

// The controls of a form with their boxes and fits, so that they can be placed
// again at another scale, when the font changes.
class FormLayout {
public:
    FormLayout() = default;
    // A form whose client area has this size in twips in the design.
    FormLayout(int clientWidth, int clientHeight) : clientWidth_(clientWidth), clientHeight_(clientHeight) {}

    // `captions`: the calculate button's captions, the texts a text box or
    // the list is meant to hold, or the design's captions of a label or the
    // reset button.
    void add(QWidget* widget, const Box& box, Fit fit, const QStringList& captions = {}, QWidget* model = nullptr);
    // Places every control in the order added, at the largest scale, up to
    // `largest`, at which the client area that the controls need takes no
    // more than room pixels (never below the design scale); returns that
    // client area's size in pixels.
    QSize apply(const TwipScale& largest, const QSize& room) const;
    // Places every control at the scale.
    QSize apply(const TwipScale& scale) const;

private:
    struct Entry {
        QWidget* widget;
        Box box;
        Fit fit;
        QStringList captions;
        QWidget* model;
    };
    // What a control's contents need, in pixels, whatever the scale: the
    // size it grows to (0: no need) and the width below which it cannot
    // show them whole.
    struct Need {
        QSize size;
        int whole = 0;
        int caption = 0;        // a button's caption's advance
        int designCaption = 0;  // the width of the widest of its design captions
    };
    struct Arrangement {
        std::vector<QRect> geometries;
        QSize client;
    };
    [[nodiscard]] std::vector<Need> measure() const;
    [[nodiscard]] Arrangement arrange(const TwipScale& scale, const std::vector<Need>& needs) const;

    int clientWidth_ = 0;
    int clientHeight_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace orvane::layout
