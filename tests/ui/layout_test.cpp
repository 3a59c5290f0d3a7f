// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Where the window's controls sit and what they show whole: their twip
// positions at the default font, the layout at other fonts, and the window's
// place on the screen.
#include <QFontInfo>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QtTest>

#include "window_fixture.h"

using orvane::testing::Indexed;
using orvane::testing::kBulbasaurAt10;
using orvane::testing::kBulbasaurAt10Wild;
using orvane::testing::kDvArrays;
using orvane::testing::WindowFixture;

namespace {

// How a control may differ from its box to fit its caption.
enum Growth { kNone, kRight, kLeft };

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f.open(); }
    void cleanup() {
        f.close();
        QApplication::setFont(defaultFont_);
    }
    void initTestCase() { defaultFont_ = QApplication::font(); }

    void windowFrameAndClientArea();
    void controlsSitAtTheirTwipPositions_data();
    void controlsSitAtTheirTwipPositions();
    void layoutFollowsTheFont_data();
    void layoutFollowsTheFont();
    void layoutFollowsAFontChangeWhileOpen();

private:
    WindowFixture f;
    QFont defaultFont_;
};

void LayoutTest::windowFrameAndClientArea() {
    const QWidget* client = f.window->centralWidget();
    QCOMPARE(client->size(), QSize(660, 213));
    QCOMPARE(client->y(), f.window->menuBar()->height());
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!f.window->windowIcon().pixmap(32, 32).isNull());

    // Centred on the screen it opened on. The frame that the platform adds
    // when the window is first shown is not known before, so the centre may
    // be off by the frame's margins.
    const QRect screen = f.window->screen()->geometry();
    const QRect outer = f.window->frameGeometry();
    const QRect inner = f.window->geometry();
    QVERIFY(qAbs(outer.center().x() - screen.center().x()) <= outer.width() - inner.width());
    QVERIFY(qAbs(outer.center().y() - screen.center().y()) <= outer.height() - inner.height());
}

namespace {

// Every named control of the client area with its box in twips and how it may grow.
struct Placement {
    QString name;
    QRect twips;
    Growth growth;
};

QList<Placement> Placements() {
    QList<Placement> all = {
        {"pokemonlbl", {120, 120, 1695, 255}, kRight},  {"pokemoncmb", {120, 360, 1695, 315}, kNone},
        {"levellbl", {2280, 120, 615, 255}, kRight},    {"leveltxt", {2280, 360, 615, 285}, kNone},
        {"Option1(0)", {3360, 240, 1215, 195}, kRight}, {"Option1(1)", {3360, 480, 1215, 195}, kRight},
        {"orvanecmd", {7440, 120, 1335, 615}, kLeft},   {"resetcmd", {8880, 240, 975, 375}, kNone},
        {"dvlbl", {6120, 840, 1335, 255}, kRight},      {"statlbl(5)", {1680, 1080, 975, 255}, kRight},
        {"statlbl(6)", {2880, 1080, 975, 255}, kRight},
    };
    for (int k = 0; k < 5; ++k) {
        const int top = 1320 + 360 * k;
        all.append({Indexed("statlbl", k), {120, top, 1215, 255}, kRight});
        all.append({Indexed("stattxt", k), {1680, top, 615, 285}, kNone});
        all.append({Indexed("efforttxt", k), {2880, top, 615, 285}, kNone});
        for (int d = 0; d < 16; ++d) {
            all.append({Indexed(kDvArrays[static_cast<std::size_t>(k)], d), {4080 + 360 * d, top, 255, 255}, kRight});
        }
    }
    return all;
}

// A control sits at its box scaled by pixels per twip; labels and option
// buttons may be wider than their box when their caption needs it, and
// option buttons taller, around the same middle; the calculate button may be
// wider to its left, keeping its right edge. Nothing else may differ.
QString Misplaced(const QWidget* widget, const Placement& at, int numerator, int denominator) {
    const auto px = [&](int twips) { return twips * numerator / denominator; };
    const QRect expected(px(at.twips.left()), px(at.twips.top()), px(at.twips.width()), px(at.twips.height()));
    const QRect actual = widget->geometry();
    const auto fault = [&](const char* what) {
        return QStringLiteral("%1 %2: at %3,%4 %5x%6, box %7,%8 %9x%10")
            .arg(at.name, QLatin1String(what))
            .arg(actual.x())
            .arg(actual.y())
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.x())
            .arg(expected.y())
            .arg(expected.width())
            .arg(expected.height());
    };
    switch (at.growth) {
    case kNone:
        return actual == expected ? QString() : fault("moved");
    case kLeft:
        return actual.right() == expected.right() && actual.top() == expected.top() &&
                       actual.height() == expected.height() && actual.width() >= expected.width()
                   ? QString()
                   : fault("grew other than leftwards");
    case kRight:
        break;
    }
    if (actual.left() != expected.left() || actual.width() < expected.width() || actual.height() < expected.height()) {
        return fault("grew other than rightwards");
    }
    if (actual.height() == expected.height() ? actual.top() != expected.top()
                                             : qAbs(actual.center().y() - expected.center().y()) > 1) {
        return fault("left its middle line");
    }
    return {};
}

// What a control cannot show in its size: its caption, the text it holds, or
// a species name. Each is named, so that sizes can be compared by the set.
QSet<QString> Clipped(const QWidget* client) {
    QSet<QString> clipped;
    for (const QWidget* widget : client->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name == QLatin1String("announcer")) {
            continue;
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            // The text's line and a frame of two pixels above and below.
            if (edit->fontMetrics().height() + 4 > edit->height()) {
                clipped << name;
            }
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = false;
            option.frame = true;
            const int room =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
            for (int i = 0; i < list->count(); ++i) {
                if (list->fontMetrics().horizontalAdvance(list->itemText(i)) > room) {
                    clipped << name + QLatin1Char(':') + list->itemText(i);
                }
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            // The calculate button must fit both its captions.
            const QStringList captions =
                name == QLatin1String("orvanecmd")
                    ? QStringList{QStringLiteral("Calculate DV"), QStringLiteral("Recalculate DV")}
                    : QStringList{button->text()};
            QPushButton probe;
            probe.setFont(button->font());
            for (const QString& caption : captions) {
                probe.setText(caption);
                if (probe.sizeHint().width() > button->width() || probe.sizeHint().height() > button->height()) {
                    clipped << name + QLatin1Char(':') + caption;
                }
            }
        } else if (widget->sizeHint().width() > widget->width() || widget->sizeHint().height() > widget->height()) {
            clipped << name;
        }
    }
    return clipped;
}

// The pairs of named controls whose boxes overlap.
QSet<QString> Overlaps(const QWidget* client) {
    QList<const QWidget*> named;
    for (const QWidget* widget : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!widget->objectName().isEmpty() && widget->objectName() != QLatin1String("announcer")) {
            named << widget;
        }
    }
    QSet<QString> pairs;
    for (int i = 0; i < named.size(); ++i) {
        for (int j = i + 1; j < named.size(); ++j) {
            if (named[i]->geometry().intersects(named[j]->geometry())) {
                pairs << named[i]->objectName() + QLatin1String(" & ") + named[j]->objectName();
            }
        }
    }
    return pairs;
}

}  // namespace

// At the default font every control sits at its twips, 15 a pixel.
void LayoutTest::controlsSitAtTheirTwipPositions_data() {
    QTest::addColumn<int>("index");
    const QList<Placement> all = Placements();
    for (int i = 0; i < all.size(); ++i) {
        QTest::newRow(qPrintable(all[i].name)) << i;
    }
}

void LayoutTest::controlsSitAtTheirTwipPositions() {
    QFETCH(int, index);
    const Placement at = Placements()[index];
    const QString fault = Misplaced(f.find<QWidget>(at.name), at, 1, 15);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A larger font scales the layout the way a larger resolution would, so that
// nothing overlaps or is cut off that is not at the default font.
void LayoutTest::layoutFollowsTheFont_data() {
    QTest::addColumn<qreal>("points");
    QTest::newRow("9 pt") << 9.0;
    QTest::newRow("10 pt") << 10.0;
    QTest::newRow("11 pt") << 11.0;
    QTest::newRow("14 pt") << 14.0;
}

void LayoutTest::layoutFollowsTheFont() {
    QFETCH(qreal, points);
    QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), 12);  // the design font: 9 points at 96 dots per inch
    f.enter(kBulbasaurAt10);
    const QSet<QString> clippedAtDefault = Clipped(f.window->centralWidget());
    const QSet<QString> overlapsAtDefault = Overlaps(f.window->centralWidget());
    QCOMPARE(overlapsAtDefault.contains(QStringLiteral("Option1(0) & Option1(1)")), true);
    QVERIFY2(!clippedAtDefault.contains(QStringLiteral("pokemoncmb:Bulbasaur")), "Bulbasaur fits at the default font");

    f.close();
    QFont font = defaultFont_;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    f.open();
    f.enter(kBulbasaurAt10);
    const int fontPixels = QFontInfo(QApplication::font()).pixelSize();
    QVERIFY(fontPixels >= 12);

    QWidget* client = f.window->centralWidget();
    QCOMPARE(client->size(), QSize(9900 * fontPixels / 180, 3195 * fontPixels / 180));
    for (const Placement& at : Placements()) {
        const QString fault = Misplaced(f.find<QWidget>(at.name), at, fontPixels, 180);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    f.click(f.calculate());
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);
    const QSet<QString> newlyClipped = Clipped(client) - clippedAtDefault;
    QVERIFY2(newlyClipped.isEmpty(), qPrintable(QStringList(newlyClipped.values()).join(QStringLiteral(", "))));
    const QSet<QString> newOverlaps = Overlaps(client) - overlapsAtDefault;
    QVERIFY2(newOverlaps.isEmpty(), qPrintable(QStringList(newOverlaps.values()).join(QStringLiteral(", "))));
}

// The desktop's font changes while the window is open: every control moves
// to where a window opened with that font has it, and back again.
void LayoutTest::layoutFollowsAFontChangeWhileOpen() {
    const auto geometries = [](const QWidget* window) {
        QMap<QString, QRect> all;
        for (const Placement& at : Placements()) {
            all[at.name] = window->findChild<QWidget*>(at.name)->geometry();
        }
        all[QStringLiteral("client")] = window->findChild<QWidget*>(QStringLiteral("client"))->geometry();
        return all;
    };
    const QMap<QString, QRect> atDefault = geometries(f.window.get());
    const QSize sizeAtDefault = f.window->size();

    QFont large = defaultFont_;
    large.setPointSizeF(14);
    QApplication::setFont(large);
    QTRY_COMPARE(f.window->centralWidget()->width(), 9900 * QFontInfo(large).pixelSize() / 180);
    orvane::OrvaneForm opened;
    opened.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opened));
    QCOMPARE(geometries(f.window.get()), geometries(&opened));
    QTRY_COMPARE(f.window->size(), opened.size());

    QApplication::setFont(defaultFont_);
    QTRY_COMPARE(f.window->centralWidget()->width(), 660);
    QCOMPARE(geometries(f.window.get()), atDefault);
    QTRY_COMPARE(f.window->size(), sizeAtDefault);
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
