// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Renders the application icon from its one SVG source at build time:
//   iconrender [--rgba] SOURCE.svg OUTPUT_DIR NAME SIZE...
// writes OUTPUT_DIR/hicolor/<n>x<n>/apps/NAME.png for each SIZE n (pixels,
// 1 to 1024), and OUTPUT_DIR/NAME.ico for Windows. The .ico holds the three
// classic images (32 x 32 in 2 colours, 32 x 32 in 16 colours, 16 x 16 in 16
// colours) and 32-bit images of 16, 32, 48 and 256 pixels beside them. Where
// Qt can write ICNS (on macOS), OUTPUT_DIR/NAME.icns as well. With --rgba it
// writes only the pixels of each size as they are, for the program to show
// without decoding them: OUTPUT_DIR/hicolor/<n>x<n>/apps/NAME.rgba, rows from
// the top, four bytes a pixel (red, green, blue, alpha, not premultiplied),
// nothing else.
//   iconrender --bitmap SOURCE.svg OUTPUT.bmp WIDTH HEIGHT SIZE
// writes a picture for the Windows installer's pages: the icon at SIZE pixels
// in the middle of WIDTH x HEIGHT white pixels, as a 24-bit BMP.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

QImage Render(QSvgRenderer& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

// The 16 colours of the classic Windows palette.
QList<QRgb> SixteenColours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

void PutU16(QByteArray& out, quint16 v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}
void PutU32(QByteArray& out, quint32 v) {
    PutU16(out, static_cast<quint16>(v & 0xFFFF));
    PutU16(out, static_cast<quint16>(v >> 16));
}

// One icon image as a device-independent bitmap: the header (with the
// height doubled for the mask), the palette, the colour rows bottom-up and
// the 1-bit transparency mask, every row padded to four bytes.
QByteArray Dib(const QImage& argb, int bits) {
    const int size = argb.width();
    QImage indexed;
    QList<QRgb> palette;
    if (bits == 1) {
        palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    } else if (bits == 4) {
        palette = SixteenColours();
    }
    if (bits <= 8) {
        QImage opaque(argb.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, argb);
        indexed = opaque.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    }
    QByteArray out;
    PutU32(out, 40);
    PutU32(out, static_cast<quint32>(size));
    PutU32(out, static_cast<quint32>(size * 2));
    PutU16(out, 1);
    PutU16(out, static_cast<quint16>(bits));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, static_cast<quint32>(palette.size()));
    PutU32(out, 0);
    for (const QRgb c : palette) {
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
    const int rowBytes = ((size * bits + 31) / 32) * 4;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < size; ++x) {
            if (bits == 32) {
                const QRgb c = argb.pixel(x, y);
                const qsizetype at = qsizetype{x} * 4;
                row[at] = static_cast<char>(qBlue(c));
                row[at + 1] = static_cast<char>(qGreen(c));
                row[at + 2] = static_cast<char>(qRed(c));
                row[at + 3] = static_cast<char>(qAlpha(c));
            } else {
                const int index = indexed.pixelIndex(x, y);
                const int bit = x * bits;
                row[bit / 8] = static_cast<char>(row[bit / 8] | index << (8 - bits - bit % 8));
            }
        }
        out.append(row);
    }
    const int maskBytes = ((size + 31) / 32) * 4;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskBytes, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(argb.pixel(x, y)) < 128) {
                row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> (x % 8));
            }
        }
        out.append(row);
    }
    return out;
}

QByteArray Png(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

struct IcoImage {
    int size;
    int bits;
    QByteArray data;
};

QByteArray Ico(const std::vector<IcoImage>& images) {
    QByteArray out;
    PutU16(out, 0);
    PutU16(out, 1);  // an icon, not a cursor
    PutU16(out, static_cast<quint16>(images.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (const IcoImage& image : images) {
        out.append(static_cast<char>(image.size >= 256 ? 0 : image.size));
        out.append(static_cast<char>(image.size >= 256 ? 0 : image.size));
        out.append(static_cast<char>(image.bits < 8 ? 1 << image.bits : 0));
        out.append('\0');
        PutU16(out, 1);
        PutU16(out, static_cast<quint16>(image.bits));
        PutU32(out, static_cast<quint32>(image.data.size()));
        PutU32(out, offset);
        offset += static_cast<quint32>(image.data.size());
    }
    for (const IcoImage& image : images) {
        out.append(image.data);
    }
    return out;
}

bool Write(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Rows from the top, red, green, blue and alpha bytes, whatever the machine's byte order.
QByteArray Pixels(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray out;
    for (int y = 0; y < rgba.height(); ++y) {
        out.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), qsizetype{rgba.width()} * 4);
    }
    return out;
}

// The sizes given from FIRST on, each 1 to 1024 pixels; empty if one is not.
std::vector<int> Sizes(int argc, char* argv[], int first) {
    std::vector<int> sizes;
    for (int i = first; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || size < 1 || size > 1024) {
            std::fprintf(stderr, "iconrender: not a size from 1 to 1024 pixels: %s\n", argv[i]);
            return {};
        }
        sizes.push_back(size);
    }
    return sizes;
}

int Bitmap(QSvgRenderer& svg, const QString& path, int width, int height, int size) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).drawImage((width - size) / 2, (height - size) / 2, Render(svg, size));
    if (!picture.save(path, "BMP")) {
        std::fprintf(stderr, "iconrender: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const bool rgba = argc > 1 && std::strcmp(argv[1], "--rgba") == 0;
    if (rgba) {
        --argc;
        ++argv;
    }
    const bool bitmap = !rgba && argc > 1 && std::strcmp(argv[1], "--bitmap") == 0;
    if (bitmap ? argc != 7 : argc < 5) {
        std::fprintf(stderr,
                     "usage: iconrender [--rgba] SOURCE.svg OUTPUT_DIR NAME SIZE...\n"
                     "       iconrender --bitmap SOURCE.svg OUTPUT.bmp WIDTH HEIGHT SIZE\n");
        return 2;
    }
    // The sizes come fourth on in both.
    const std::vector<int> sizes = Sizes(argc, argv, 4);
    if (sizes.empty()) {
        return 2;
    }
    const char* source = argv[bitmap ? 2 : 1];
    QSvgRenderer svg(QString::fromLocal8Bit(source));
    if (!svg.isValid()) {
        std::fprintf(stderr, "iconrender: cannot read %s\n", source);
        return 1;
    }
    if (bitmap) {
        return Bitmap(svg, QString::fromLocal8Bit(argv[3]), sizes[0], sizes[1], sizes[2]);
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);

    for (const int size : sizes) {
        const QString dir = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QImage image = Render(svg, size);
        const bool written = out.mkpath(dir) && (rgba ? Write(out.filePath(dir + "/" + name + ".rgba"), Pixels(image))
                                                      : image.save(out.filePath(dir + "/" + name + ".png")));
        if (!written) {
            std::fprintf(stderr, "iconrender: cannot write the %d pixel image\n", size);
            return 1;
        }
    }
    if (rgba) {
        return 0;
    }

    const std::vector<IcoImage> images = {
        {32, 1, Dib(Render(svg, 32), 1)},   {32, 4, Dib(Render(svg, 32), 4)},   {16, 4, Dib(Render(svg, 16), 4)},
        {16, 32, Dib(Render(svg, 16), 32)}, {32, 32, Dib(Render(svg, 32), 32)}, {48, 32, Dib(Render(svg, 48), 32)},
        {256, 32, Png(Render(svg, 256))},
    };
    if (!Write(out.filePath(name + ".ico"), Ico(images))) {
        std::fprintf(stderr, "iconrender: cannot write the .ico\n");
        return 1;
    }
    // The macOS bundle icon, where Qt has its ICNS writer (it ships it on macOS).
    if (QImageWriter::supportedImageFormats().contains("icns") &&
        !Render(svg, 512).save(out.filePath(name + ".icns"), "icns")) {
        std::fprintf(stderr, "iconrender: cannot write the .icns\n");
        return 1;
    }
    return 0;
}
