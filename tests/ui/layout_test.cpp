// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Where the window's controls sit and what they show whole: their twip
// positions at the default font, the layout at other fonts and in every
// language, and the window's place on the screen.
#include <QAbstractItemView>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QtMath>
#include <QtTest>

#include <algorithm>
#include <utility>

#include "engine/species.h"
#include "tests/support/testsupport.h"
#include "ui/captionlabel.h"
#include "ui/commandbutton.h"
#include "ui/language.h"
#include "ui/specieslist.h"
#include "ui/textbox.h"
#include "ui/twiplayout.h"

using orvane::testing::Indexed;
using orvane::testing::kBulbasaurAt10;
using orvane::testing::kBulbasaurAt10Wild;
using orvane::testing::kDvArrays;
using orvane::testing::LanguageCodes;
using orvane::testing::WindowFixture;

namespace {

// How a control may differ from its box to fit its caption: kCaption is
// exactly its box where that shows its caption whole, wider to the right
// where not.
enum Growth { kNone, kRight, kLeft, kCaption };

// Wayland lets the compositor, not the program, place a window.
bool Wayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
const char* const kCompositorPlaces = "on Wayland the compositor places the window";

// The languages, by their codes, as rows of a test's data.
void AddLanguageColumn() {
    QTest::addColumn<QString>("language");
}

// Opens the list and names each name that its open list shows cut, with
// the width it needs; empty when all are whole.
QString ClippedInPopup(QComboBox* list) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); })) {
        return QStringLiteral("the open list never shows");
    }
    QStringList clipped;
    for (int i = 0; i < list->count(); ++i) {
        const int needed = view->sizeHintForIndex(view->model()->index(i, 0)).width();
        if (needed > view->viewport()->width()) {
            clipped << QStringLiteral("%1 needs %2").arg(list->itemText(i)).arg(needed);
        }
    }
    const int width = view->viewport()->width();
    list->hidePopup();
    return clipped.isEmpty() ? QString() : clipped.join(QStringLiteral(", ")) + QStringLiteral(" of %1").arg(width);
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f.open(); }
    void cleanup() {
        f.close();
        QApplication::setFont(defaultFont_);
        orvane::i18n::Use(orvane::Language::English);
        if (QApplication::style()->name() != defaultStyle_) {
            QApplication::setStyle(defaultStyle_);
        }
    }
    void initTestCase() {
        defaultFont_ = QApplication::font();
        defaultStyle_ = QApplication::style()->name();
    }

    void windowFrameAndClientArea_data();
    void windowFrameAndClientArea();
    void windowIconIsItsSvg();
    void controlsSitAtTheirTwipPositions_data();
    void controlsSitAtTheirTwipPositions();
    void layoutFollowsTheFont_data();
    void layoutFollowsTheFont();
    void speciesListIsAsWideAsItsNames_data();
    void speciesListIsAsWideAsItsNames();
    void speciesPopupShowsEveryNameWhole_data();
    void speciesPopupShowsEveryNameWhole();
    void speciesPopupShowsEveryNameWholeBesideANarrowBox();
    void speciesPopupOpensAtTheBox_data();
    void speciesPopupOpensAtTheBox();
    void speciesPopupShowsItScrolls_data();
    void speciesPopupShowsItScrolls();
    void aMenuOverTheBoxShowsEveryItem();
    void controlsOnePixelTooSmallGrow();
    void labelsGrowToTheirSizeHint_data();
    void labelsGrowToTheirSizeHint();
    void columnsMoveByWhatIsNeeded_data();
    void columnsMoveByWhatIsNeeded();
    void designCaptionsKeepTheirRoom();
    void designCaptionsKeepTheirRoomAtEveryFont();
    void aDeletedControlLeavesTheLayout();
    void scaleFitsTheRoom();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void layoutFollowsAFontChangeWhileOpen_data();
    void layoutFollowsAFontChangeWhileOpen();
    void shownWindowResizesInStepsOfTheScale();
    void optionsMenuDrawsEveryItemWhole_data();
    void optionsMenuDrawsEveryItemWhole();
    void fusionCutsMenuItemsAtLargeFonts();

private:
    // Opens the window again, in the language of the row's data and at a
    // font of `points` (0: the default font).
    void reopen(qreal points = 0);
    // The desktop's font family at the design size, 9 points: 12 pixels at
    // 96 dots per inch (the desktop's own may be larger, as GNOME's is).
    void useDesignFont();
    [[nodiscard]] static bool english();

    WindowFixture f;
    QFont defaultFont_;
    QString defaultStyle_;
};

bool LayoutTest::english() {
    return orvane::i18n::Current() == orvane::Language::English;
}

void LayoutTest::reopen(qreal points) {
    f.close();
    QFETCH(QString, language);
    orvane::i18n::Use(orvane::i18n::Choose({language}));
    QFont font = defaultFont_;
    if (points > 0) {
        font.setPointSizeF(points);
    }
    QApplication::setFont(font);
    f.open();
}

void LayoutTest::useDesignFont() {
    QFont font = defaultFont_;
    font.setPointSizeF(9);
    QApplication::setFont(font);
}

// The window's icon is its SVG as the toolkit draws it, at every size,
// scale and mode, the sizes whose pixels the build carries ready (those an
// X11 window manager asks for) among them.
void LayoutTest::windowIconIsItsSvg() {
    const QString svg = QStringLiteral(":/orvane/orvane.svg");
    if (!QFile::exists(svg)) {
        QSKIP("a build without SVG support carries PNGs alone");
    }
    const QIcon drawn(svg);
    const QIcon icon = f.window->windowIcon();
    QStringList differ;
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        for (const int side : {16, 22, 24, 32, 48, 64, 96, 128, 256}) {
            for (const auto& [mode, name] : {std::pair{QIcon::Normal, "normal"}, std::pair{QIcon::Disabled, "disabled"},
                                             std::pair{QIcon::Selected, "selected"}}) {
                const QPixmap expected = drawn.pixmap(QSize(side, side), scale, mode);
                const QPixmap actual = icon.pixmap(QSize(side, side), scale, mode);
                if (actual.devicePixelRatio() != expected.devicePixelRatio() ||
                    actual.toImage().convertToFormat(QImage::Format_ARGB32) !=
                        expected.toImage().convertToFormat(QImage::Format_ARGB32)) {
                    differ << QStringLiteral("%1 px at %2, %3").arg(side).arg(scale).arg(QLatin1String(name));
                }
            }
        }
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral(", "))));
}

void LayoutTest::windowFrameAndClientArea_data() {
    AddLanguageColumn();
    for (const QString& code : LanguageCodes()) {
        QTest::newRow(qPrintable(code)) << code;
    }
}

// In English the client area is the design's, 9900 by 3195 twips: 15 twips
// a pixel at the design font of 12 pixels, proportionally fewer at the
// desktop's larger font (GNOME's, 15 pixels, on Wayland). Another
// language's captions may widen it, never narrow it.
void LayoutTest::windowFrameAndClientArea() {
    reopen();
    const int fontPixels = std::max(12, QFontInfo(defaultFont_).pixelSize());
    const QSize design(9900 * fontPixels / 180, 3195 * fontPixels / 180);
    const QWidget* client = f.window->centralWidget();
    if (english()) {
        QCOMPARE(client->size(), design);
    } else {
        QCOMPARE(client->height(), design.height());
        QVERIFY2(client->width() >= design.width(), qPrintable(QString::number(client->width())));
    }
    QCOMPARE(client->y(), f.window->menuBar()->height());
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!f.window->windowIcon().pixmap(32, 32).isNull());

    if (Wayland()) {
        QSKIP(kCompositorPlaces);
    }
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
        {"orvanecmd", {7440, 120, 1335, 615}, kLeft},   {"resetcmd", {8880, 240, 975, 375}, kCaption},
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

// The English captions that the design's boxes were made for.
const char* const kResetCaption = "Reset";
const QStringList kEnglishStatNames = {"Attack", "Defense", "Special Attack", "Special Defense", "Speed"};

int TextWidth(const QWidget* widget, const QString& text);

// Whether a button of `size` shows `caption` whole within the style's
// contents rectangle.
bool ShowsCaption(const QPushButton* button, const QString& caption, const QSize& size);

// A control sits at its box scaled by pixels per twip, moved right by
// `moved` pixels with its column; labels, option buttons, text boxes and the
// species list may be wider than their box when what they show needs it,
// and labels and option buttons taller, around the same middle; the
// calculate button may be wider to its left, keeping its right edge; the
// reset button is its box when that shows its caption, otherwise it is
// wider to the right, at the style's size for its caption. Nothing else may
// differ.
QString Misplaced(const QWidget* widget, const Placement& at, int numerator, int denominator, int moved = 0) {
    const auto px = [&](int twips) { return twips * numerator / denominator; };
    const QRect expected(px(at.twips.left()) + moved, px(at.twips.top()), px(at.twips.width()), px(at.twips.height()));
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
    case kCaption: {
        // Its caption keeps the room that the English one has in the box.
        const auto* button = qobject_cast<const QPushButton*>(widget);
        const int padded = TextWidth(button, button->text()) + expected.width() - TextWidth(button, kResetCaption);
        if (ShowsCaption(button, button->text(), expected.size()) && padded <= expected.width()) {
            return actual == expected ? QString() : fault("moved");
        }
        const QRect grown(expected.topLeft(),
                          QSize(std::max({button->sizeHint().width(), expected.width(), padded}), expected.height()));
        return actual == grown ? QString() : fault("is not its caption with the English room, nor the style's size");
    }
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

bool ShowsCaption(const QPushButton* button, const QString& caption, const QSize& size) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(), size);
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return TextWidth(button, caption) <= room.width() && button->fontMetrics().height() <= room.height();
}

// Everything a control cannot show whole in its size: its caption (both, for
// the calculate button: `calculateCaptions`), the widest text its box is
// meant to hold, every species name in the closed list; and every control
// that reaches out of the client area.
QStringList Clipped(const QWidget* client, const QStringList& calculateCaptions) {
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
        if (!client->rect().contains(widget->geometry())) {
            const QRect at = widget->geometry();
            short_(name, QStringLiteral("out of the client area"), {at.right() + 1, at.bottom() + 1}, client->size());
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
                name == QLatin1String("orvanecmd") ? calculateCaptions : QStringList{button->text()};
            for (const QString& caption : captions) {
                if (!ShowsCaption(button, caption, button->size())) {
                    short_(name, caption, {TextWidth(button, caption), button->fontMetrics().height()}, button->size());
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
// area is 3195 twips high, 17.75 of its pixels for each pixel of the font's
// size, rounded down.
int LayoutFontPixels(const QWidget* client) {
    return (client->height() * 180 + 3194) / 3195;
}

// The captions of the calculate button, as the window shows them: the
// Recalculate mode changes it, and back.
QStringList CalculateCaptions(const WindowFixture& f) {
    QStringList captions{f.calculate()->text()};
    f.action("recalcmenu")->trigger();
    captions << f.calculate()->text();
    f.action("recalcmenu")->trigger();
    return captions;
}

// How far each column (the controls whose boxes share a left edge) has
// moved right of its box, by its first control: the calculate button, which
// grows leftwards, by its right edge.
QMap<int, int> ColumnMoves(const QWidget* window, int numerator, int denominator) {
    const auto px = [&](int twips) { return twips * numerator / denominator; };
    QMap<int, int> moves;
    for (const Placement& at : Placements()) {
        if (!moves.contains(at.twips.left())) {
            const QRect actual = window->findChild<QWidget*>(at.name)->geometry();
            moves[at.twips.left()] = at.growth == kLeft
                                         ? actual.right() - (px(at.twips.left()) + px(at.twips.width()) - 1)
                                         : actual.left() - px(at.twips.left());
        }
    }
    return moves;
}

// The room that a stat row's caption keeps from a control right of it, at
// least: what the design leaves between the widest English caption and that
// control's box; 0 for any other control.
int EnglishRoom(const QWidget* window, const Placement& a, const Placement& b, int numerator, int denominator) {
    if (!a.name.startsWith(QLatin1String("statlbl")) || a.twips.left() != 120) {
        return 0;
    }
    QLabel english;
    english.setFont(window->findChild<QLabel*>(a.name)->font());
    int widest = 0;
    for (const QString& name : kEnglishStatNames) {
        english.setText(name);
        widest = std::max(widest, english.sizeHint().width());
    }
    const auto px = [&](int twips) { return twips * numerator / denominator; };
    return px(b.twips.left()) - px(a.twips.left()) - widest;
}

// Columns move right only, each at least as far as the one left of it, and
// no further than needed: a column that moves further than the one before
// it has a control that keeps exactly the design's narrowest gap, 45 twips,
// or a stat caption's English room, from a control left of it in its rows.
QStringList ColumnFaults(const QWidget* window, const QMap<int, int>& moves, int numerator, int denominator) {
    const int gap = 45 * numerator / denominator;
    QStringList faults;
    int previous = 0;
    for (auto column = moves.cbegin(); column != moves.cend(); ++column) {
        if (column.value() < previous) {
            faults << QStringLiteral("column %1 moved %2, less than the one left of it")
                          .arg(column.key())
                          .arg(column.value());
        }
        if (column.value() > previous) {
            bool needed = false;
            for (const Placement& b : Placements()) {
                if (b.twips.left() != column.key()) {
                    continue;
                }
                const QRect right = window->findChild<QWidget*>(b.name)->geometry();
                for (const Placement& a : Placements()) {
                    const bool sharesRows = a.twips.top() <= b.twips.bottom() && b.twips.top() <= a.twips.bottom();
                    if (sharesRows && a.twips.right() < b.twips.left()) {
                        const QWidget* left = window->findChild<QWidget*>(a.name);
                        needed = needed || right.left() - (left->geometry().right() + 1) == gap ||
                                 right.left() - (left->x() + left->sizeHint().width()) ==
                                     EnglishRoom(window, a, b, numerator, denominator);
                    }
                }
            }
            if (!needed) {
                faults << QStringLiteral("column %1 moved %2 needlessly").arg(column.key()).arg(column.value());
            }
        }
        previous = std::max(previous, column.value());
    }
    return faults;
}

}  // namespace

// At the design font every control sits at its twips, 15 a pixel.
void LayoutTest::controlsSitAtTheirTwipPositions_data() {
    QTest::addColumn<int>("index");
    const QList<Placement> all = Placements();
    for (int i = 0; i < all.size(); ++i) {
        QTest::newRow(qPrintable(all[i].name)) << i;
    }
}

void LayoutTest::controlsSitAtTheirTwipPositions() {
    QFETCH(int, index);
    f.close();
    useDesignFont();
    f.open();
    QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), 12);
    const Placement at = Placements()[index];
    const QString fault = Misplaced(f.find<QWidget>(at.name), at, 1, 15);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A larger font scales the layout the way a larger resolution would, as far
// as the screen has room for the window, frame included; a smaller one keeps
// the design scale. At every font and in every language each control shows
// whole what it holds, and no controls overlap that do not in English at
// the default font. In English every control sits at its box, unless the
// window is smaller than its font asks; otherwise a control whose caption
// needs more room moves the columns right of it, and the client area widens
// as far as its controls need.
void LayoutTest::layoutFollowsTheFont_data() {
    AddLanguageColumn();
    QTest::addColumn<qreal>("points");  // 0: the default font
    for (const QString& code : LanguageCodes()) {
        QTest::newRow(qPrintable(code + QStringLiteral(" default font"))) << code << 0.0;
        for (const qreal points : {7.0, 10.0, 11.0, 14.0, 18.0}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 pt").arg(code).arg(points))) << code << points;
        }
    }
}

void LayoutTest::layoutFollowsTheFont() {
    QFETCH(qreal, points);
    // The design's boxes meet at a pixel here and there: those may overlap.
    const QStringList designOverlaps = Overlaps(f.window->centralWidget());
    QVERIFY(designOverlaps.contains(QStringLiteral("Option1(0) & Option1(1)")));
    reopen(points);
    const int fontPixels = QFontInfo(QApplication::font()).pixelSize();
    QWidget* client = f.window->centralWidget();
    const int pixels = LayoutFontPixels(client);
    // At a smaller scale than the font's, English captions too may need more room than their boxes.
    const bool atItsBoxes = english() && pixels >= fontPixels;
    const QMap<int, int> moves = atItsBoxes ? QMap<int, int>() : ColumnMoves(f.window.get(), pixels, 180);
    if (atItsBoxes) {
        QCOMPARE(client->size(), QSize(9900 * pixels / 180, 3195 * pixels / 180));
    } else {
        QCOMPARE(client->height(), 3195 * pixels / 180);
        int rightmost = 0;
        for (const Placement& at : Placements()) {
            rightmost = std::max(rightmost, f.find<QWidget>(at.name)->geometry().right() + 1);
        }
        QCOMPARE(client->width(), std::max(9900 * pixels / 180, rightmost + 45 * pixels / 180));
        const QStringList faults = ColumnFaults(f.window.get(), moves, pixels, 180);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
    QVERIFY2(pixels == std::max(12, fontPixels) || (pixels >= 12 && pixels < fontPixels),
             qPrintable(QStringLiteral("scaled to %1 px at a font of %2 px").arg(pixels).arg(fontPixels)));

    // The window fits the screen's available area, frame included, once the
    // window manager has framed it, unless it is at the design scale, below
    // which it never shrinks; it is smaller than the font asks only when the
    // window at the font's scale would not fit. The window is centred as if
    // it had no frame, so the frame must fit on both sides of the centre.
    const QRect available = f.window->screen()->availableGeometry();
    const auto fitsOrAtTheDesignScale = [&] {
        const QRect frame = f.window->frameGeometry();
        const bool larger = frame.width() > available.width() || frame.height() > available.height();
        // On Wayland the compositor places the window: its size fits.
        const bool fits = Wayland() ? !larger : available.contains(frame);
        return fits || (pixels == 12 && larger);
    };
    QTRY_VERIFY2(fitsOrAtTheDesignScale(), qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                                          .arg(f.window->frameGeometry().x())
                                                          .arg(f.window->frameGeometry().y())
                                                          .arg(f.window->frameGeometry().width())
                                                          .arg(f.window->frameGeometry().height())
                                                          .arg(available.width())
                                                          .arg(available.height())));
    if (pixels < fontPixels) {
        const QSize menu = f.window->geometry().size() - client->size();
        const QSize frame = f.window->frameGeometry().size() - f.window->geometry().size();
        const QSize full = QSize(9900 * fontPixels / 180, 3195 * fontPixels / 180) + menu + 2 * frame;
        QVERIFY2(full.width() > available.width() || full.height() > available.height(),
                 qPrintable(QStringLiteral("shrunk needlessly to %1 px: %2x%3 fits in %4x%5")
                                .arg(pixels)
                                .arg(full.width())
                                .arg(full.height())
                                .arg(available.width())
                                .arg(available.height())));
    }
    for (const Placement& at : Placements()) {
        const QString fault = Misplaced(f.find<QWidget>(at.name), at, pixels, 180, moves.value(at.twips.left()));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // Each stat row's caption keeps from its box at least the room that the
    // widest English caption has there.
    const QList<Placement> all = Placements();
    const auto placement = [&](const QString& name) {
        return *std::find_if(all.begin(), all.end(), [&](const Placement& at) { return at.name == name; });
    };
    for (int k = 0; k < 5; ++k) {
        const Placement caption = placement(Indexed("statlbl", k));
        const Placement box = placement(Indexed("stattxt", k));
        const QLabel* label = f.find<QLabel>(caption.name);
        const int room = f.find<QWidget>(box.name)->x() - (label->x() + label->sizeHint().width());
        const int english = EnglishRoom(f.window.get(), caption, box, pixels, 180);
        QVERIFY2(
            room >= english,
            qPrintable(
                QStringLiteral("%1 keeps %2 px from its box, English %3").arg(label->text()).arg(room).arg(english)));
    }

    // Bulbasaur, the first of the list in every language.
    f.enter(f.species()->itemText(0), kBulbasaurAt10.level, kBulbasaurAt10.stats);
    f.click(f.calculate());
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);
    const QStringList clipped = Clipped(client, CalculateCaptions(f));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    const QStringList overlaps = Overlaps(client);
    for (const QString& pair : overlaps) {
        QVERIFY2(designOverlaps.contains(pair), qPrintable(pair));
    }
}

void LayoutTest::speciesListIsAsWideAsItsNames_data() {
    layoutFollowsTheFont_data();
}

// The closed list is exactly as wide as the toolkit's own list that sizes
// itself to the same names at the same font, where that is wider than the
// list's box.
void LayoutTest::speciesListIsAsWideAsItsNames() {
    QFETCH(qreal, points);
    reopen(points);
    const QComboBox* list = f.species();
    QComboBox sized;
    sized.setFont(list->font());
    sized.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int i = 0; i < list->count(); ++i) {
        sized.addItem(list->itemText(i));
    }
    const int box = 1695 * LayoutFontPixels(f.window->centralWidget()) / 180;
    QCOMPARE(list->width(), std::max(box, sized.sizeHint().width()));
}

void LayoutTest::speciesPopupShowsEveryNameWhole_data() {
    windowFrameAndClientArea_data();
}

// The open list shows every name whole too.
void LayoutTest::speciesPopupShowsEveryNameWhole() {
    reopen();
    QComboBox* list = f.species();
    const QString clipped = ClippedInPopup(list);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

// The open list is as wide as its names need, whatever the width of the
// closed list it opens from (here far narrower than its names).
void LayoutTest::speciesPopupShowsEveryNameWholeBesideANarrowBox() {
    QWidget window;
    auto* list = new orvane::SpeciesList(&window);
    list->showSpecies(orvane::Language::German);
    list->setGeometry(10, 10, 60, 21);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString clipped = ClippedInPopup(list);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

void LayoutTest::speciesPopupOpensAtTheBox_data() {
    QTest::addColumn<QString>("chosen");  // none when empty
    QTest::addColumn<bool>("roomBelow");  // for the open list below the box
    QTest::addColumn<bool>("clicked");    // opened by a click on the box, not by showPopup()
    QTest::newRow("none chosen") << "" << true << false;
    QTest::newRow("the first chosen") << "Bulbasaur" << true << false;
    QTest::newRow("one in the middle chosen") << "Mew" << true << false;
    QTest::newRow("the last chosen") << "Celebi" << true << false;
    QTest::newRow("no room below the box") << "Mew" << false << false;
    // A click makes the popup before it opens it.
    QTest::newRow("opened by a click") << "Mew" << true << true;
}

// The open list is a plain list of maxVisibleItems() whole rows, as wide as
// the box at least, just below it (above it where the screen has no room
// below), with the chosen name in view, on the screen.
void LayoutTest::speciesPopupOpensAtTheBox() {
    QFETCH(QString, chosen);
    QFETCH(bool, roomBelow);
    QFETCH(bool, clicked);
    if (clicked) {
        // A list that has not been opened yet.
        f.close();
        f.open();
    }
    QComboBox* list = f.species();
    const QRect screen = f.window->screen()->availableGeometry();
    if (!roomBelow) {
        if (Wayland()) {
            QSKIP(kCompositorPlaces);
        }
        // The box's bottom edge 100 pixels above the screen's.
        const int up = list->mapToGlobal(QPoint(0, list->height())).y() - (screen.bottom() - 100);
        f.window->move(f.window->pos() - QPoint(0, up));
        QTRY_COMPARE(list->mapToGlobal(QPoint(0, list->height())).y(), screen.bottom() - 100);
    }
    list->setCurrentIndex(list->findText(chosen));
    QCOMPARE(list->currentIndex() >= 0, !chosen.isEmpty());
    if (clicked) {
        QTest::mouseClick(list, Qt::LeftButton);
    } else {
        list->showPopup();
    }
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QRect open = view->window()->geometry();
    const QRect box(list->mapToGlobal(QPoint(0, 0)), list->size());
    const QRect firstRow = view->visualRect(view->model()->index(0, 0));
    const int rowHeight = view->sizeHintForRow(0);
    const int viewportHeight = view->viewport()->height();
    const QRect shown = view->viewport()->rect();
    const QModelIndex current = view->currentIndex();
    const QRect currentRow = view->visualRect(current);
    list->hidePopup();

    const QString where = QStringLiteral("list %1,%2 %3x%4 for the box %5,%6 %7x%8")
                              .arg(open.x())
                              .arg(open.y())
                              .arg(open.width())
                              .arg(open.height())
                              .arg(box.x())
                              .arg(box.y())
                              .arg(box.width())
                              .arg(box.height());
    QVERIFY(rowHeight > 0);
    QVERIFY2(viewportHeight / rowHeight == list->maxVisibleItems(), qPrintable(where));
    QVERIFY2(open.left() == box.left() && open.width() >= box.width(), qPrintable(where));
    // Its edge on the box's, within a pixel.
    if (roomBelow) {
        QVERIFY2(qAbs(open.top() - (box.bottom() + 1)) <= 1, qPrintable(where));
    } else {
        QVERIFY2(qAbs(open.bottom() + 1 - box.top()) <= 1, qPrintable(where));
    }
    QVERIFY2(screen.contains(open), qPrintable(where));
    if (chosen.isEmpty()) {
        QCOMPARE(firstRow.top(), 0);
    } else {
        QCOMPARE(current.row(), list->currentIndex());
        QVERIFY2(shown.contains(currentRow),
                 qPrintable(QStringLiteral("row %1 at %2").arg(chosen).arg(currentRow.y())));
    }
}

void LayoutTest::speciesPopupShowsItScrolls_data() {
    QTest::addColumn<bool>("clicked");  // opened by a click on the box, not by showPopup()
    QTest::newRow("opened by showPopup()") << false;
    QTest::newRow("opened by a click") << true;
}

// The open list shows the rows below its last one through a vertical scroll
// bar, whole, at the popup's right edge, with the names whole left of it.
void LayoutTest::speciesPopupShowsItScrolls() {
    QFETCH(bool, clicked);
    f.close();
    f.open();
    QComboBox* list = f.species();
    if (clicked) {
        QTest::mouseClick(list, Qt::LeftButton);
    } else {
        list->showPopup();
    }
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QScrollBar* bar = view->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    QWidget* popup = view->window();
    const QRect barInPopup(bar->mapTo(popup, QPoint(0, 0)), bar->size());
    const QRect viewportInPopup(view->viewport()->mapTo(popup, QPoint(0, 0)), view->viewport()->size());
    const int range = bar->maximum() - bar->minimum();
    const int rowsOutOfView = list->count() - view->viewport()->height() / view->sizeHintForRow(0);
    const QRect popupRect = popup->rect();
    list->hidePopup();

    const QString where = QStringLiteral("scroll bar %1,%2 %3x%4 in a popup of %5x%6, viewport right edge %7")
                              .arg(barInPopup.x())
                              .arg(barInPopup.y())
                              .arg(barInPopup.width())
                              .arg(barInPopup.height())
                              .arg(popupRect.width())
                              .arg(popupRect.height())
                              .arg(viewportInPopup.right());
    QVERIFY2(popupRect.contains(barInPopup), qPrintable(where));
    QVERIFY2(barInPopup.width() > 0 && barInPopup.height() >= viewportInPopup.height() / 2, qPrintable(where));
    QVERIFY2(barInPopup.left() > viewportInPopup.right(), qPrintable(where));
    QVERIFY2(range > 0 && rowsOutOfView > 200, qPrintable(QStringLiteral("range %1").arg(range)));
}

// Why the species list opens a plain list: a style that opens a pick-only
// list as a menu over its box (Fusion, QStyle::SH_ComboBox_Popup) ignores
// maxVisibleItems() and shows every item, the 251 names as tall as the screen.
void LayoutTest::aMenuOverTheBoxShowsEveryItem() {
    QComboBox plain;
    QStyleOptionComboBox option;
    option.initFrom(&plain);
    option.editable = false;
    if (plain.style()->styleHint(QStyle::SH_ComboBox_Popup, &option, &plain) == 0) {
        QSKIP("this style opens a plain list");
    }
    for (int i = 0; i < f.species()->count(); ++i) {
        plain.addItem(f.species()->itemText(i));
    }
    plain.setCurrentIndex(150);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    plain.showPopup();
    QTRY_VERIFY(plain.view()->isVisible());
    const int height = plain.view()->window()->height();
    const int rows = plain.view()->viewport()->height() / plain.view()->sizeHintForRow(0);
    plain.hidePopup();
    QVERIFY2(rows > plain.maxVisibleItems(), qPrintable(QString::number(rows)));
    QVERIFY2(height >= plain.screen()->availableGeometry().height(), qPrintable(QString::number(height)));
}

void LayoutTest::labelsGrowToTheirSizeHint_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withBuddy");
    QTest::addColumn<QString>("setting");  // what else the label has
    QTest::newRow("a line") << "Special Defense" << false << "";
    QTest::newRow("a line in Japanese") << "とくこう" << false << "";
    QTest::newRow("a tab") << "Level\t100" << false << "";
    QTest::newRow("a buddy's mnemonic") << "&&Level && &Stat" << true << "";
    QTest::newRow("ampersands without a buddy") << "&&Level && &Stat" << false << "";
    QTest::newRow("rich text") << "<b>Level</b> 100" << false << "";
    QTest::newRow("wrapping") << "The DVs that could give each stat, in every row of the window" << false << "wrap";
    QTest::newRow("a margin") << "Special Defense" << false << "margin";
    QTest::newRow("an indent") << "Special Defense" << false << "indent";
    QTest::newRow("a frame") << "Special Defense" << false << "frame";
    QTest::newRow("selectable") << "Level\t100" << false << "selectable";
    QTest::newRow("a picture") << "" << false << "picture";
}

// A label that fits its caption grows to the size the toolkit gives it for
// its text, whatever the text holds.
void LayoutTest::labelsGrowToTheirSizeHint() {
    QFETCH(QString, text);
    QFETCH(bool, withBuddy);
    QFETCH(QString, setting);
    QWidget parent;
    auto* label = new QLabel(text, &parent);
    if (withBuddy) {
        label->setBuddy(new QLineEdit(&parent));
    }
    label->setWordWrap(setting == QLatin1String("wrap"));
    label->setMargin(setting == QLatin1String("margin") ? 3 : 0);
    label->setIndent(setting == QLatin1String("indent") ? 5 : -1);
    label->setFrameShape(setting == QLatin1String("frame") ? QFrame::Box : QFrame::NoFrame);
    if (setting == QLatin1String("selectable")) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    if (setting == QLatin1String("picture")) {
        QPixmap picture(40, 30);
        picture.fill(Qt::black);
        label->setPixmap(picture);
    }
    orvane::layout::TwipLayout layout(0, 0, &parent);
    layout.add(label, orvane::layout::Box{15, 15, 15, 15}, orvane::layout::Growth::Right);
    layout.place(orvane::layout::TwipScale());
    QCOMPARE(label->size(), label->sizeHint());
}

// The grow rules at the pixel: a control one pixel too small for what it
// shows grows to it, at the design scale.
void LayoutTest::controlsOnePixelTooSmallGrow() {
    useDesignFont();
    using orvane::layout::Box;
    using orvane::layout::Growth;
    QWidget parent;
    auto* label = new QLabel(QStringLiteral("Special Defense"), &parent);
    auto* box = new orvane::TextBox(&parent);
    box->setWidestText(QStringLiteral("65025"));
    auto* list = new orvane::SpeciesList(&parent);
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

    orvane::layout::TwipLayout layout(0, 0, &parent);
    const auto oneShort = [](int pixels, int height) { return Box{15, 15, (pixels - 1) * 15, height * 15}; };
    layout.add(label, oneShort(labelWidth, 17), Growth::Right);
    layout.add(box, oneShort(boxWidth, 19), Growth::Right);
    layout.add(list, oneShort(listWidth, 21), Growth::Right);
    layout.place(orvane::layout::TwipScale());
    QVERIFY2(label->width() >= labelWidth, qPrintable(QString::number(label->width())));
    QVERIFY2(ShowsWhole(box, QStringLiteral("65025")), qPrintable(QString::number(box->width())));
    QVERIFY2(NameRoom(list) >= TextWidth(list, widest), qPrintable(QString::number(list->width())));
    QCOMPARE(label->pos(), QPoint(1, 1));
    QCOMPARE(box->pos(), QPoint(1, 1));
    QCOMPARE(list->pos(), QPoint(1, 1));
}

// The column rule at the pixel, at the design scale: a label grown to its
// caption keeps 3 pixels (45 twips) from the box right of it, or that box's
// column, and every column right of it, moves right by what is missing; a
// column left of it stays. A button whose box shows its caption stays; one
// whose box cuts its caption off grows to the style's size for it; the
// client area widens as far as its rightmost control, 3 pixels from its
// edge, needs.
void LayoutTest::columnsMoveByWhatIsNeeded_data() {
    QTest::addColumn<int>("room");  // the label's room beyond its caption and the gap, in pixels
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("moved");
    QTest::addColumn<bool>("buttonGrows");
    QTest::newRow("room to spare") << 4 << "OK" << 0 << false;
    QTest::newRow("exactly the gap") << 0 << "OK" << 0 << false;
    QTest::newRow("one pixel into the gap") << -1 << "OK" << 1 << false;
    QTest::newRow("over the box") << -20 << "OK" << 20 << false;
    QTest::newRow("button cut off") << 0 << "Reset and forget every DV" << 0 << true;
    QTest::newRow("both") << -20 << "Reset and forget every DV" << 20 << true;
}

void LayoutTest::columnsMoveByWhatIsNeeded() {
    QFETCH(int, room);
    QFETCH(QString, caption);
    QFETCH(int, moved);
    QFETCH(bool, buttonGrows);
    useDesignFont();
    using orvane::layout::Box;
    using orvane::layout::Growth;
    QWidget parent;
    auto* label = new QLabel(QStringLiteral("Special Defense"), &parent);
    auto* below = new QLabel(QStringLiteral("Speed"), &parent);  // the label's column, another row
    auto* box = new QLineEdit(&parent);
    auto* heading = new QLabel(QStringLiteral("Ability Value"), &parent);  // the box's column, another row
    auto* far = new QLabel(QStringLiteral("0"), &parent);                  // further right, in another row
    auto* button = new orvane::CommandButton(&parent);
    button->setText(caption);
    const int captionWidth = label->sizeHint().width();

    // In pixels at the design scale: the label's box is 10 wide at 1, its
    // caption ends at 1 + captionWidth.
    const int boxLeft = 1 + captionWidth + 3 + room;
    constexpr int kButtonLeft = 300;
    orvane::layout::TwipLayout layout((kButtonLeft + 65 + 3) * 15, 3195, &parent);
    layout.add(label, {15, 15, 150, 255}, Growth::Right);
    layout.add(below, {15, 600, 150, 255}, Growth::Right);
    layout.add(box, {boxLeft * 15, 15, 615, 285}, Growth::None);
    layout.add(heading, {boxLeft * 15, 600, 975, 255}, Growth::Right);
    layout.add(far, {200 * 15, 1200, 255, 255}, Growth::Right);
    layout.add(button, {kButtonLeft * 15, 1200, 975, 375}, Growth::RightWhenCut);
    const QSize client = layout.place(orvane::layout::TwipScale());

    QCOMPARE(label->geometry(), QRect(1, 1, captionWidth, 17));
    QCOMPARE(below->pos(), QPoint(1, 40));
    QCOMPARE(box->geometry(), QRect(boxLeft + moved, 1, 41, 19));
    QCOMPARE(heading->pos(), QPoint(boxLeft + moved, 40));
    QCOMPARE(far->pos(), QPoint(200 + moved, 80));
    const int buttonWidth = buttonGrows ? button->sizeHint().width() : 65;
    QVERIFY2(buttonGrows == (buttonWidth > 65), qPrintable(QString::number(button->sizeHint().width())));
    QCOMPARE(button->geometry(), QRect(kButtonLeft + moved, 80, buttonWidth, 25));
    QCOMPARE(client, QSize(kButtonLeft + moved + buttonWidth + 3, 213));
}

// The rooms of the design's captions at the pixel, at the design scale: a
// label whose caption is wider than the design's widest keeps from the box
// right of it the room that the design's caption keeps, and that box's
// column moves by the difference; a button keeps around its caption the
// room that its box leaves around the design's.
void LayoutTest::designCaptionsKeepTheirRoom() {
    using orvane::layout::Box;
    using orvane::layout::Growth;
    QWidget parent;
    auto* label = new orvane::CaptionLabel(&parent);
    label->setText(QStringLiteral("Spezialverteidigung"));
    auto* box = new QLineEdit(&parent);
    auto* button = new orvane::CommandButton(&parent);
    button->setText(QStringLiteral("Zurücksetzen"));
    QLabel english(QStringLiteral("Special Defense"));
    const int room = 7;
    const int boxLeft = 1 + english.sizeHint().width() + room;
    orvane::layout::TwipLayout layout(9900, 3195, &parent);
    layout.add(label, {15, 15, 150, 255}, Growth::Right, {QStringLiteral("Attack"), QStringLiteral("Special Defense")});
    layout.add(box, {boxLeft * 15, 15, 615, 285}, Growth::None);
    layout.add(button, {15, 600, 975, 375}, Growth::RightWhenCut, {QStringLiteral("Reset")});
    layout.place(orvane::layout::TwipScale());

    QCOMPARE(box->x() - (label->x() + label->sizeHint().width()), room);
    QCOMPARE(box->x(), boxLeft + label->sizeHint().width() - english.sizeHint().width());
    const QFontMetricsF metrics(button->font());
    QCOMPARE(button->width(), qCeil(metrics.horizontalAdvance(button->text())) + 65 -
                                  qCeil(metrics.horizontalAdvance(QStringLiteral("Reset"))));
}

// The room that a label keeps for the design's captions follows its font:
// placed again at another font, it is the room of the captions at that one.
void LayoutTest::designCaptionsKeepTheirRoomAtEveryFont() {
    using orvane::layout::Growth;
    QWidget parent;
    auto* label = new orvane::CaptionLabel(&parent);
    label->setText(QStringLiteral("Spezialverteidigung"));
    auto* box = new QLineEdit(&parent);
    QLabel english(QStringLiteral("Special Defense"));
    orvane::layout::TwipLayout layout(9900, 3195, &parent);
    layout.add(label, {15, 15, 150, 255}, Growth::Right, {QStringLiteral("Attack"), QStringLiteral("Special Defense")});
    layout.add(box, {3000, 15, 615, 285}, Growth::None);
    for (const int pixels : {12, 24, 12}) {
        QFont font = defaultFont_;
        font.setPixelSize(pixels);
        parent.setFont(font);
        english.setFont(font);
        layout.place(orvane::layout::TwipScale());
        // The box is at 200 pixels in the design: the label keeps from it the
        // room that the English caption has there, or the narrowest gap.
        const int wide = label->sizeHint().width();
        const int designRoom = 200 - 1 - english.sizeHint().width();
        QCOMPARE(box->x() - (label->x() + wide), std::max({3, 200 - 1 - wide, designRoom}));
    }
}

// A control deleted while in the layout leaves it, and one grown like it
// keeps its own box from then on; the others are placed as before.
void LayoutTest::aDeletedControlLeavesTheLayout() {
    using orvane::layout::Growth;
    useDesignFont();
    QWidget parent;
    auto* model = new QLabel(QStringLiteral("Special Defense"), &parent);
    auto* alike = new QLabel(QStringLiteral("0"), &parent);
    auto* other = new QLabel(QStringLiteral("Speed"), &parent);
    orvane::layout::TwipLayout layout(9900, 3195, &parent);
    layout.add(model, {15, 15, 150, 255}, Growth::Right);
    layout.add(alike, {15, 600, 150, 255}, Growth::LikeModel, {}, model);
    layout.add(other, {15, 1200, 150, 255}, Growth::Right);
    layout.place(orvane::layout::TwipScale());
    QCOMPARE(alike->width(), model->width());
    QCOMPARE(layout.count(), 3);

    delete model;
    QCOMPARE(layout.count(), 2);
    layout.place(orvane::layout::TwipScale());
    QCOMPARE(alike->geometry(), QRect(1, 40, 10, 17));
    QCOMPARE(other->geometry(), QRect(1, 80, other->sizeHint().width(), 17));
    layout.activate();
    QCOMPARE(parent.size(), QSize(660, 213));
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

void LayoutTest::windowFitsTheScreen_data() {
    windowFrameAndClientArea_data();
}

// The framed window fits the screen's available area at the desktop's font
// and scale, on any screen: where the design is larger than the screen (a
// small screen at a high scale), the client area's font and boxes shrink
// together, and every control still shows its content whole, inside the
// client area, overlapping no other.
void LayoutTest::windowFitsTheScreen() {
    reopen();
    QWidget* client = f.window->centralWidget();
    const QRect available = f.window->screen()->availableGeometry();
    const auto fits = [&] {
        const QRect frame = f.window->frameGeometry();
        // On Wayland the compositor places the window: its size fits.
        return Wayland() ? frame.width() <= available.width() && frame.height() <= available.height()
                         : available.contains(frame);
    };
    QTRY_VERIFY2(fits(), qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5,%6 %7x%8")
                                        .arg(f.window->frameGeometry().x())
                                        .arg(f.window->frameGeometry().y())
                                        .arg(f.window->frameGeometry().width())
                                        .arg(f.window->frameGeometry().height())
                                        .arg(available.x())
                                        .arg(available.y())
                                        .arg(available.width())
                                        .arg(available.height())));
    const int windowFont = QFontInfo(f.window->font()).pixelSize();
    const int clientFont = QFontInfo(client->font()).pixelSize();
    QVERIFY2(clientFont <= windowFont, qPrintable(QString::number(clientFont)));
    // On a screen with room to spare for the window at the desktop's font
    // (any of 1000x600 logical pixels or more), nothing shrinks.
    if (available.width() >= 1000 && available.height() >= 600) {
        QCOMPARE(clientFont, windowFont);
    }
    // A run on a screen too small for the design says so: there the client
    // area must have shrunk, or the run never had the scale it means.
    if (qEnvironmentVariableIsSet("ORVANE_TEST_SCREEN_TOO_SMALL")) {
        QVERIFY2(clientFont < windowFont, qPrintable(QStringLiteral("%1 px at the window's %2 px on %3x%4")
                                                         .arg(clientFont)
                                                         .arg(windowFont)
                                                         .arg(available.width())
                                                         .arg(available.height())));
    }
    f.enter(f.species()->itemText(0), kBulbasaurAt10.level, kBulbasaurAt10.stats);
    f.click(f.calculate());
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);
    const QStringList clipped = Clipped(client, CalculateCaptions(f));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    // Only the boxes that overlap in the design's twips may overlap; the
    // design's option buttons meet at a pixel.
    QStringList overlaps = Overlaps(client);
    overlaps.removeAll(QStringLiteral("Option1(0) & Option1(1)"));
    const QList<Placement> placements = Placements();
    for (const Placement& a : placements) {
        for (const Placement& b : placements) {
            if (a.twips.intersects(b.twips)) {
                overlaps.removeAll(a.name + QLatin1String(" & ") + b.name);
            }
        }
    }
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(", "))));
}

void LayoutTest::layoutFollowsAFontChangeWhileOpen_data() {
    windowFrameAndClientArea_data();
}

// The desktop's font changes while the window is open: every control moves
// to where a window opened with that font has it, and back again.
void LayoutTest::layoutFollowsAFontChangeWhileOpen() {
    reopen();
    const auto geometries = [](const QWidget* window) {
        QMap<QString, QRect> all;
        for (const Placement& at : Placements()) {
            all[at.name] = window->findChild<QWidget*>(at.name)->geometry();
        }
        all[QStringLiteral("client")] =
            window->findChild<QWidget*>(QLatin1String(orvane::objectname::client))->geometry();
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
    QTRY_COMPARE(f.window->centralWidget()->size(), atDefault[QStringLiteral("client")].size());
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

namespace {

// A menu whose items the test has the style draw.
class ItemsMenu : public QMenu {
public:
    ItemsMenu() = default;
    // Whether the style draws the item of `action` whole in `width` pixels:
    // as it draws it in a far wider item, cut to that width.
    bool drawsWhole(QAction* action, int width) {
        const int height = actionGeometry(action).height();  // lays the items out first
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        option.state &= ~QStyle::State_Selected;
        const auto drawn = [&](int itemWidth) {
            QImage image(itemWidth, height, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            option.rect = QRect(0, 0, itemWidth, height);
            style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
            return image;
        };
        return drawn(width) == drawn(width + 300).copy(0, 0, width, height);
    }
};

}  // namespace

void LayoutTest::optionsMenuDrawsEveryItemWhole_data() {
    AddLanguageColumn();
    QTest::addColumn<qreal>("points");
    for (const QString& code : LanguageCodes()) {
        for (const qreal points : {9.0, 12.0, 13.0, 14.0, 16.0}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 pt").arg(code).arg(points))) << code << points;
        }
    }
}

// The Options menu, open, under Fusion (the style of Qt's own and of
// qt6ct's default), draws every item whole at the width it has.
void LayoutTest::optionsMenuDrawsEveryItemWhole() {
    QFETCH(qreal, points);
    QApplication::setStyle(QStringLiteral("Fusion"));
    reopen(points);
    auto* menu = f.find<QMenu>(orvane::objectname::optionsmnu);
    menu->popup(f.window->mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(menu->isVisible());
    ItemsMenu same;
    same.setFont(menu->font());
    same.addActions(menu->actions());
    QStringList cut;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && !same.drawsWhole(action, menu->actionGeometry(action).width())) {
            cut << action->text();
        }
    }
    menu->hide();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", ")) +
                                       QStringLiteral(" cut in a menu %1 px wide").arg(menu->width())));
}

// The toolkit's fault that the Options menu answers (WholeItemsMenu): Qt
// 6.4's Fusion sizes a menu whose longest item it then draws cut, at 14
// points. Once this test fails because the fault is gone, the answer can go.
void LayoutTest::fusionCutsMenuItemsAtLargeFonts() {
    if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
        QSKIP("no font with Japanese glyphs (the Windows tests have DejaVu Sans alone)");
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font = defaultFont_;
    font.setPointSizeF(14);
    ItemsMenu menu;
    menu.setFont(font);
    for (const char* text : {"再計算モード(&R)", "簡易モード(&S)"}) {
        menu.addAction(QString::fromUtf8(text))->setCheckable(true);
    }
    menu.popup(QPoint(0, 0));
    QTRY_VERIFY(menu.isVisible());
    QAction* longest = menu.actions().value(0);
    const bool whole = menu.drawsWhole(longest, menu.actionGeometry(longest).width());
    menu.hide();
    QVERIFY2(!whole, "Fusion draws the item whole in the menu it sizes");
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
