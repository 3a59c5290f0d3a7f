// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/windowicon.h"

#include <QDirIterator>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <map>
#include <utility>

namespace orvane {
namespace {

// The application icon: its SVG, drawn at the size asked, but at the sizes
// whose pixels were drawn from it at build time: those a window manager on
// X11 asks for at a scale of 1 (16 to 128 pixels), which are shown as they
// are. Nothing is read before a size is asked for, and the SVG only for
// another size or mode: drawing it at every start would load Qt's SVG
// support and draw four sizes on X11, and load it on Wayland, which asks
// for none.
class AppIconEngine final : public QIconEngine {
public:
    AppIconEngine(QString svg, std::map<int, QString> pixels) : svg_(std::move(svg)), pixels_(std::move(pixels)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = size.width();
        if (const auto found = pixels_.find(side);
            found != pixels_.end() && size.height() == side && mode == QIcon::Normal) {
            // Rows from the top, four bytes a pixel: red, green, blue, alpha.
            const QByteArray pixels = QResource(found->second).uncompressedData();
            const qsizetype row = qsizetype{side} * 4;
            if (pixels.size() == row * side) {
                return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.constData()), side, side, row,
                                                 QImage::Format_RGBA8888));
            }
        }
        return drawn().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The icon is square.
    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const auto& [side, path] : pixels_) {
                sizes.append(QSize(side, side));
            }
        }
        return sizes;
    }
    [[nodiscard]] QIconEngine* clone() const override { return new AppIconEngine(*this); }

private:
    AppIconEngine(const AppIconEngine&) = default;

    QIcon& drawn() {
        if (drawn_.isNull()) {
            drawn_ = QIcon(svg_);
        }
        return drawn_;
    }

    QString svg_;
    std::map<int, QString> pixels_;  // by their side in pixels
    QIcon drawn_;
};

}  // namespace

QIcon WindowIcon() {
    // Each size lies in a folder named after it: .../16x16/apps/orvane.rgba.
    // No name filter: it would compile a regular expression at every start.
    std::map<int, QString> pixels;
    QIcon pngs;
    QDirIterator file(QStringLiteral(":/orvane"), QDir::Files, QDirIterator::Subdirectories);
    while (file.hasNext()) {
        const QString path = file.next();
        if (path.endsWith(QLatin1String(".rgba"))) {
            pixels.emplace(path.section(QLatin1Char('/'), -3, -3).section(QLatin1Char('x'), 0, 0).toInt(), path);
        } else if (path.endsWith(QLatin1String(".png"))) {
            pngs.addFile(path);
        }
    }
    const QString svg = QStringLiteral(":/orvane/orvane.svg");
    return QFile::exists(svg) ? QIcon(new AppIconEngine(svg, std::move(pixels))) : pngs;
}

}  // namespace orvane
