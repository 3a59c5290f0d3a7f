// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/captionlabel.h"

#include <QStyle>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace orvane {

namespace {

// What a label's size for a caption depends on.
struct Measured {
    QString caption;
    QString font;
    QStringList families;
    QString style;
    int format;
    int alignment;
    bool wrap;
    int margin;
    int indent;
    int frameStyle;
    int lineWidth;
    QMargins contents;

    bool operator==(const Measured& other) const {
        return std::tie(caption, font, families, style, format, alignment, wrap, margin, indent, frameStyle,
                        lineWidth) == std::tie(other.caption, other.font, other.families, other.style, other.format,
                                               other.alignment, other.wrap, other.margin, other.indent,
                                               other.frameStyle, other.lineWidth) &&
               contents == other.contents;
    }
};

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {}

int CaptionLabel::captionWidth() const {
    return sizeHint().width();
}

// Measured on a label like this one that shows it. The stat rows' labels
// measure the same captions at the same font: each is measured once.
int CaptionLabel::captionWidth(const QString& caption) const {
    if (caption == text()) {
        return captionWidth();
    }
    ensurePolished();
    const Measured measured{
        caption,    font().key(), font().families(), style()->name(), textFormat(), static_cast<int>(alignment()),
        wordWrap(), margin(),     indent(),          frameStyle(),    lineWidth(),  contentsMargins()};
    // A few fonts and captions in a run: the desktop's font may change while the window is open.
    constexpr std::size_t kKept = 64;
    static std::vector<std::pair<Measured, int>> known;
    const auto found =
        std::find_if(known.begin(), known.end(), [&](const auto& entry) { return entry.first == measured; });
    if (found != known.end()) {
        return found->second;
    }
    QLabel other(caption);
    other.setFont(font());
    if (testAttribute(Qt::WA_SetStyle)) {
        other.setStyle(style());
    }
    other.setTextFormat(textFormat());
    other.setAlignment(alignment());
    other.setWordWrap(wordWrap());
    other.setMargin(margin());
    other.setIndent(indent());
    other.setFrameStyle(frameStyle());
    other.setLineWidth(lineWidth());
    other.setContentsMargins(contentsMargins());
    const int width = other.sizeHint().width();
    if (known.size() == kKept) {
        known.clear();
    }
    known.emplace_back(measured, width);
    return width;
}

}  // namespace orvane
