// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Where the window's controls sit and what they show whole: their twip
// positions at the default font, the layout at other fonts, and the window's
// place on the screen.
#include <QAbstractItemView>
#include <QFontInfo>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QtMath>
#include <QtTest>

#include <algorithm>

#include "ui/formlayout.h"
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
    void speciesPopupShowsEveryNameWhole();
    void controlsOnePixelTooSmallGrow();
    void scaleFitsTheRoom();
    void layoutFollowsAFontChangeWhileOpen();
    void shownWindowResizesInStepsOfTheScale();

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
        {"pokemonlbl", {120, 120, 1695, 255}, kRight},  {"pokemoncmb", {120, 360, 1695, 315}, kRight},
        {"levellbl", {2280, 120, 615, 255}, kRight},    {"leveltxt", {2280, 360, 615, 285}, kRight},
        {"Option1(0)", {3360, 240, 1215, 195}, kRight}, {"Option1(1)", {3360, 480, 1215, 195}, kRight},
        {"orvanecmd", {7440, 120, 1335, 615}, kLeft},   {"resetcmd", {8880, 240, 975, 375}, kNone},
        {"dvlbl", {6120, 840, 1335, 255}, kRight},      {"statlbl(5)", {1680, 1080, 975, 255}, kRight},
        {"statlbl(6)", {2880, 1080, 975, 255}, kRight},
    };
    for (int k = 0; k < 5; ++k) {
        const int top = 1320 + 360 * k;
        all.append({Indexed("statlbl", k), {120, top, 1215, 255}, kRight});
        all.append({Indexed("stattxt", k), {1680, top, 615, 285}, kRight});
        all.append({Indexed("efforttxt", k), {2880, top, 615, 285}, kRight});
        for (int d = 0; d < 16; ++d) {
            all.append({Indexed(kDvArrays[static_cast<std::size_t>(k)], d), {4080 + 360 * d, top, 255, 255}, kRight});
        }
    }
    return all;
}

// A control sits at its box scaled by pixels per twip; labels, option
// buttons, text boxes and the species list may be wider than their box when
// what they show needs it, and option buttons taller, around the same
// middle; the calculate button may be wider to its left, keeping its right
// edge. Nothing else may differ.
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

// A text box shows a text whole when it needs no scrolling: drawn with the
// cursor at its start and at its end, the box looks the same. No box has the
// focus, so no cursor is drawn.
bool ShowsWhole(QLineEdit* box, const QString& text) {
    const QString held = box->text();
    box->setText(text);
    box->setCursorPosition(0);
    const QImage atStart = box->grab().toImage();
    box->setCursorPosition(static_cast<int>(text.size()));
    const QImage atEnd = box->grab().toImage();
    box->setText(held);
    return atStart == atEnd;
}

// The room the closed list has for the chosen name: the style's edit field,
// less the pixel that the label keeps free on either side.
int NameRoom(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    option.frame = true;
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width() - 2;
}

int TextWidth(const QWidget* widget, const QString& text) {
    return qCeil(QFontMetricsF(widget->font()).horizontalAdvance(text));
}

// The widest text each box is meant to hold.
QString WidestText(const QString& box) {
    if (box.startsWith(QLatin1String("efforttxt"))) {
        return QStringLiteral("65025");
    }
    return box.startsWith(QLatin1String("stattxt")) ? QStringLiteral("999") : QStringLiteral("100");
}

// Everything a control cannot show whole in its size: its caption (both, for
// the calculate button), the widest text its box is meant to hold, every
// species name in the closed list.
QStringList Clipped(const QWidget* client) {
    QStringList clipped;
    const auto short_ = [&](const QString& name, const QString& what, QSize needed, QSize has) {
        clipped << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                       .arg(name, what)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(has.width())
                       .arg(has.height());
    };
    for (QWidget* widget : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name == QLatin1String("announcer")) {
            continue;
        }
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            // The text's line and a frame of two pixels above and below.
            const QString text = WidestText(name);
            const int lineHeight = box->fontMetrics().height() + 4;
            if (!ShowsWhole(box, text) || lineHeight > box->height()) {
                short_(name, text, {TextWidth(box, text), lineHeight}, box->size());
            }
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            const int room = NameRoom(list);
            for (int i = 0; i < list->count(); ++i) {
                const QString item = list->itemText(i);
                if (TextWidth(list, item) > room || list->fontMetrics().height() > list->height() - 4) {
                    short_(name, item, {TextWidth(list, item), list->fontMetrics().height()}, {room, list->height()});
                }
            }
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // The caption within the style's contents of the button (both
            // captions of the calculate button).
            const QStringList captions =
                name == QLatin1String("orvanecmd")
                    ? QStringList{QStringLiteral("Calculate DV"), QStringLiteral("Recalculate DV")}
                    : QStringList{button->text()};
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            for (const QString& caption : captions) {
                const QSize needed(TextWidth(button, caption), button->fontMetrics().height());
                if (needed.width() > room.width() || needed.height() > room.height()) {
                    short_(name, caption, needed, room.size());
                }
            }
        } else if (widget->sizeHint().width() > widget->width() || widget->sizeHint().height() > widget->height()) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            const auto* option = qobject_cast<const QAbstractButton*>(widget);
            short_(name,
                   label != nullptr    ? label->text()
                   : option != nullptr ? option->text()
                                       : QString(),
                   widget->sizeHint(), widget->size());
        }
    }
    return clipped;
}

// The pairs of named controls whose boxes overlap.
QStringList Overlaps(const QWidget* client) {
    QList<const QWidget*> named;
    for (const QWidget* widget : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!widget->objectName().isEmpty() && widget->objectName() != QLatin1String("announcer")) {
            named << widget;
        }
    }
    QStringList pairs;
    for (int i = 0; i < named.size(); ++i) {
        for (int j = i + 1; j < named.size(); ++j) {
            if (named[i]->geometry().intersects(named[j]->geometry())) {
                pairs << named[i]->objectName() + QLatin1String(" & ") + named[j]->objectName();
            }
        }
    }
    return pairs;
}

// The pixels of the design font that the layout is scaled to: the client
// area is 9900 twips wide, 55 pixels for each of them.
int LayoutFontPixels(const QWidget* client) {
    return client->width() / 55;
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
    QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), 12);  // the design font: 9 points at 96 dots per inch
    const Placement at = Placements()[index];
    const QString fault = Misplaced(f.find<QWidget>(at.name), at, 1, 15);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A larger font scales the layout the way a larger resolution would, as far
// as the screen has room for the window, frame included; a smaller one keeps
// the design scale. At every font each control shows whole what it holds,
// and no controls overlap that do not at the default font.
void LayoutTest::layoutFollowsTheFont_data() {
    QTest::addColumn<qreal>("points");  // 0: the default font
    QTest::newRow("default font") << 0.0;
    QTest::newRow("7 pt") << 7.0;
    QTest::newRow("10 pt") << 10.0;
    QTest::newRow("11 pt") << 11.0;
    QTest::newRow("14 pt") << 14.0;
    QTest::newRow("18 pt") << 18.0;
}

void LayoutTest::layoutFollowsTheFont() {
    QFETCH(qreal, points);
    // The design's boxes meet at a pixel here and there: those may overlap.
    const QStringList designOverlaps = Overlaps(f.window->centralWidget());
    QVERIFY(designOverlaps.contains(QStringLiteral("Option1(0) & Option1(1)")));
    if (points > 0) {
        f.close();
        QFont font = defaultFont_;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        f.open();
    }
    const int fontPixels = QFontInfo(QApplication::font()).pixelSize();
    QWidget* client = f.window->centralWidget();
    const int pixels = LayoutFontPixels(client);
    QCOMPARE(client->size(), QSize(9900 * pixels / 180, 3195 * pixels / 180));
    QVERIFY2(pixels == std::max(12, fontPixels) || (pixels >= 12 && pixels < fontPixels),
             qPrintable(QStringLiteral("scaled to %1 px at a font of %2 px").arg(pixels).arg(fontPixels)));

    // The window fits the screen's available area, frame included, once the
    // window manager has framed it, unless it is at the design scale, below
    // which it never shrinks; it is smaller than the font asks only when the
    // window at the font's scale would not fit.
    const QRect available = f.window->screen()->availableGeometry();
    const auto fitsOrAtTheDesignScale = [&] {
        const QRect frame = f.window->frameGeometry();
        const bool larger = frame.width() > available.width() || frame.height() > available.height();
        return available.contains(frame) || (pixels == 12 && larger);
    };
    QTRY_VERIFY2(fitsOrAtTheDesignScale(), qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                                          .arg(f.window->frameGeometry().x())
                                                          .arg(f.window->frameGeometry().y())
                                                          .arg(f.window->frameGeometry().width())
                                                          .arg(f.window->frameGeometry().height())
                                                          .arg(available.width())
                                                          .arg(available.height())));
    if (pixels < fontPixels) {
        const QSize chrome = f.window->frameGeometry().size() - client->size();
        const QSize full = QSize(9900 * fontPixels / 180, 3195 * fontPixels / 180) + chrome;
        QVERIFY2(full.width() > available.width() || full.height() > available.height(), "shrunk needlessly");
    }
    for (const Placement& at : Placements()) {
        const QString fault = Misplaced(f.find<QWidget>(at.name), at, pixels, 180);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    f.enter(kBulbasaurAt10);
    f.click(f.calculate());
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);
    const QStringList clipped = Clipped(client);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    const QStringList overlaps = Overlaps(client);
    for (const QString& pair : overlaps) {
        QVERIFY2(designOverlaps.contains(pair), qPrintable(pair));
    }
}

// The open list shows every name whole too.
void LayoutTest::speciesPopupShowsEveryNameWhole() {
    QComboBox* list = f.species();
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    QStringList clipped;
    for (int i = 0; i < list->count(); ++i) {
        const int needed = view->sizeHintForIndex(view->model()->index(i, 0)).width();
        if (needed > view->viewport()->width()) {
            clipped << QStringLiteral("%1 needs %2").arg(list->itemText(i)).arg(needed);
        }
    }
    list->hidePopup();
    QVERIFY2(clipped.isEmpty(),
             qPrintable(clipped.join(QStringLiteral(", ")) + QStringLiteral(" of %1").arg(view->viewport()->width())));
}

// The grow rules at the pixel: a control one pixel too small for what it
// shows grows to it, at the design scale.
void LayoutTest::controlsOnePixelTooSmallGrow() {
    using orvane::layout::Box;
    using orvane::layout::Fit;
    QWidget parent;
    auto* label = new QLabel(QStringLiteral("Special Defense"), &parent);
    auto* box = new QLineEdit(&parent);
    auto* list = new QComboBox(&parent);
    const QString widest = QStringLiteral("Nidoran Female");
    list->addItems({QStringLiteral("Mew"), widest});
    list->setCurrentIndex(1);

    // The narrowest sizes that show each whole.
    const int labelWidth = label->sizeHint().width();
    int boxWidth = 1;
    for (box->resize(boxWidth, 19); !ShowsWhole(box, QStringLiteral("65025")); box->resize(++boxWidth, 19)) {
    }
    int listWidth = 1;
    for (list->resize(listWidth, 21); NameRoom(list) < TextWidth(list, widest); list->resize(++listWidth, 21)) {
    }

    orvane::layout::FormLayout layout;
    const auto oneShort = [](int pixels, int height) { return Box{15, 15, (pixels - 1) * 15, height * 15}; };
    layout.add(label, oneShort(labelWidth, 17), Fit::Caption);
    layout.add(box, oneShort(boxWidth, 19), Fit::Texts, {QStringLiteral("65025")});
    layout.add(list, oneShort(listWidth, 21), Fit::Items, {QStringLiteral("Mew"), widest});
    layout.apply(orvane::layout::TwipScale());
    QVERIFY2(label->width() >= labelWidth, qPrintable(QString::number(label->width())));
    QVERIFY2(ShowsWhole(box, QStringLiteral("65025")), qPrintable(QString::number(box->width())));
    QVERIFY2(NameRoom(list) >= TextWidth(list, widest), qPrintable(QString::number(list->width())));
    QCOMPARE(label->pos(), QPoint(1, 1));
    QCOMPARE(box->pos(), QPoint(1, 1));
    QCOMPARE(list->pos(), QPoint(1, 1));
}

// The scale for a font of 24 pixels, capped by the width or by the height
// of the room, never below the design scale.
void LayoutTest::scaleFitsTheRoom() {
    QFont font = defaultFont_;
    font.setPixelSize(24);
    const orvane::layout::TwipScale scale(font);
    const auto client = [](const orvane::layout::TwipScale& s) { return QSize(s.toPixels(9900), s.toPixels(3195)); };
    QCOMPARE(client(scale), QSize(1320, 426));
    QCOMPARE(client(scale.fitting(9900, 3195, {5000, 5000})), QSize(1320, 426));
    QCOMPARE(client(scale.fitting(9900, 3195, {1320, 426})), QSize(1320, 426));
    QCOMPARE(client(scale.fitting(9900, 3195, {1319, 1000})), QSize(1265, 408));  // 23 pixels
    QCOMPARE(client(scale.fitting(9900, 3195, {2000, 300})), QSize(880, 284));    // 16 pixels
    QCOMPARE(client(scale.fitting(9900, 3195, {100, 100})), QSize(660, 213));     // the design scale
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
    orvane::OrvaneForm opened;
    opened.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opened));
    QTRY_COMPARE(f.window->centralWidget()->size(), opened.centralWidget()->size());
    QCOMPARE(geometries(f.window.get()), geometries(&opened));
    QTRY_COMPARE(f.window->size(), opened.size());

    QApplication::setFont(defaultFont_);
    QTRY_COMPARE(f.window->centralWidget()->width(), 660);
    QCOMPARE(geometries(f.window.get()), atDefault);
    QTRY_COMPARE(f.window->size(), sizeAtDefault);
}

// The toolkit's fault that the window answers when its font changes while
// it is shown, on xcb at a fractional scale of 1.5 or more: a fixed-size
// window resized while shown to an odd number of device pixels ends a device
// pixel smaller, unless its base size is its fixed size. Once this test
// fails because the fault is gone, the window's answer can go too.
void LayoutTest::shownWindowResizesInStepsOfTheScale() {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        !qFuzzyCompare(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5)) {
        QSKIP("shown on xcb at a scale of 1.5");
    }
    QWidget mended;
    QWidget plain;
    for (QWidget* window : {&mended, &plain}) {
        window->setFixedSize(402, 202);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // 897 x 447 device pixels; the window manager handles the two in turn.
    mended.setBaseSize(598, 298);
    mended.setFixedSize(598, 298);
    plain.setFixedSize(598, 298);
    QTRY_COMPARE(plain.size(), QSize(597, 297));
    QCOMPARE(mended.size(), QSize(598, 298));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
