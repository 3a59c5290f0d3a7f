// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The fixed-size main window and its message box on each platform, maximised
// by Wayland's title bar, through the real widgets and, on a compositor with
// a pointer, a real pointer's clicks.
#include <QAbstractItemView>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <optional>

#include "tests/support/testsupport.h"
#include "ui/language.h"

using orvane::testing::WindowFixture;

class PlatformWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f.openIn(orvane::Language::English); }
    void cleanup() { f.close(); }

    void aFixedSizeWindowCanBeMaximisedOnWayland();
    void theMaximisedWindowFillsItsSurface();
    void theMaximiseButtonClickedWithAPointer();
    void theMessageBoxMaximisedWithAPointer();
    void theMaximisedMessageBoxFillsItsSurface();

private:
    WindowFixture f;
};

// The toolkit's fault that the window answers by filling the surface while
// maximised: on Wayland, Qt 6.4 lets a fixed-size window be maximised, as the
// maximise button of its own title bar asks (weston grants it), and keeps it
// at its fixed size, which breaks the protocol at its next repaint. Once
// this fails, the window's answer can go.
void PlatformWindowTest::aFixedSizeWindowCanBeMaximisedOnWayland() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QSKIP("X11 window managers and Windows offer no maximising for a fixed-size window");
    }
    QWidget plain;
    plain.setFixedSize(300, 200);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    plain.windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(plain.isMaximized());
    QCOMPARE(plain.size(), QSize(300, 200));
}

namespace {

// What the maximise button of Qt's title bar on Wayland does.
void ToggleMaximised(QWidget* window) {
    window->windowHandle()->setWindowStates(window->windowHandle()->windowStates() ^ Qt::WindowMaximized);
}

// Waits until the compositor has shown the window's last frame: Qt's Wayland
// client delivers an update request once that frame's callback has come.
// A window closed while its frame callback is still on the way can also
// meet a race of Qt 6.4's Wayland client, whose frame thread and the closing
// window both destroy that callback (an abort in wl_proxy_unref).
bool FrameShown(QWidget* window) {
    struct Watch : QObject {
        bool updated = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            updated = updated || event->type() == QEvent::UpdateRequest;
            return QObject::eventFilter(watched, event);
        }
    } watch;
    QWindow* handle = window->windowHandle();
    handle->installEventFilter(&watch);
    handle->requestUpdate();
    const bool shown = QTest::qWaitFor([&] { return watch.updated; });
    handle->removeEventFilter(&watch);
    return shown;
}

// Opens and closes the species list: the popup is shown once the compositor
// has answered, after every request sent before it, a commit that broke the
// protocol among them (which would have ended the program by then); it
// closes once the compositor has shown it.
bool ListOpensAfterTheCompositorAnswered(QComboBox* list) {
    list->showPopup();
    QWidget* popup = list->view()->window();
    const bool shown = QTest::qWaitForWindowExposed(popup) && FrameShown(popup);
    list->hidePopup();
    return shown;
}

}  // namespace

// Where the maximise button of Qt's title bar is granted, the window fills
// the size the compositor names, its controls drawn at their own size, and
// repaints and takes clicks there; the button again makes it as it was.
void PlatformWindowTest::theMaximisedWindowFillsItsSurface() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QSKIP("X11 window managers and Windows offer no maximising for a fixed-size window");
    }
    QWidget* window = f.window.get();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize size = window->size();
    const QRect client = window->findChild<QWidget*>(QStringLiteral("client"))->geometry();

    ToggleMaximised(window);
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->width() > size.width() && window->height() > size.height());
    window->repaint();
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("client"))->geometry(), client);
    f.enter(orvane::testing::kBulbasaurAt10);
    f.click(f.calculate());
    QCOMPARE(f.rows(), orvane::testing::kBulbasaurAt10Wild);
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));

    // A repaint before the compositor's answer: the window is still maximised.
    ToggleMaximised(window);
    window->repaint();
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    window->repaint();
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));
    QCOMPARE(f.rows(), orvane::testing::kBulbasaurAt10Wild);
}

namespace {

// Where a shown window's client area is on a compositor with a real pointer
// (run_on_weston.sh --pointer): the pointer is moved over the screen, in
// steps smaller than the window and from `near` outwards, until the window
// sees it; the window's own position is unknown on Wayland.
std::optional<QPoint> FindWithThePointer(QWidget* window, QPoint near = {}) {
    struct Watch : QObject {
        std::optional<QPointF> local;
        bool eventFilter(QObject* watched, QEvent* event) override {
            // The compositor's motion: Qt's own enter and move events may
            // carry a position from before the window moved.
            if (event->type() == QEvent::MouseMove && event->spontaneous()) {
                local = static_cast<QSinglePointEvent*>(event)->position();
            }
            return QObject::eventFilter(watched, event);
        }
    } watch;
    window->windowHandle()->installEventFilter(&watch);
    const QRect screen = window->screen()->geometry();
    const int stepX = std::max(1, window->width() / 2);
    const int stepY = std::max(1, window->height() / 2);
    QList<QPoint> points;
    for (int y = screen.top() + stepY / 2; y < screen.bottom(); y += stepY) {
        for (int x = screen.left() + stepX / 2; x < screen.right(); x += stepX) {
            points << QPoint(x, y);
        }
    }
    std::stable_sort(points.begin(), points.end(),
                     [&](QPoint a, QPoint b) { return (a - near).manhattanLength() < (b - near).manhattanLength(); });
    const auto seenAt = [&](QPoint at) -> std::optional<QPoint> {
        watch.local.reset();
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        if (!QTest::qWaitFor([&] { return watch.local.has_value(); }, 200)) {
            return std::nullopt;
        }
        return watch.local->toPoint();
    };
    // Right after a window has changed its size, the first positions it
    // reports may be from before: a position counts once a second one, a
    // few pixels on, agrees with it.
    const QPoint nudge(3, 2);
    for (const QPoint point : points) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const std::optional<QPoint> first = seenAt(point);
            if (!first) {
                break;
            }
            const std::optional<QPoint> second = seenAt(point + nudge);
            if (second && *second - *first == nudge) {
                return point - *first;
            }
        }
    }
    return std::nullopt;
}

bool ClickAt(QPoint at) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                              QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

// The centre of the maximise button of Qt 6.4's own title bar ("bradient"),
// from the client area's top left corner: 30 pixels high over a frame of 3
// on either side, the button 18 pixels square, 5 left of the close button,
// which stands 8 from the right edge.
QPoint MaximiseButton(const QWidget* window) {
    return {window->width() - 37, -15};
}

}  // namespace

// The maximise button clicked with a real pointer, and the window clicked
// after it: the window fills the compositor's size and takes the click;
// restored, it takes the next click too.
void PlatformWindowTest::theMaximiseButtonClickedWithAPointer() {
    if (!qEnvironmentVariableIsSet("ORVANE_REAL_POINTER")) {
        QSKIP("needs a compositor with a pointer (run_on_weston.sh --pointer)");
    }
    QWidget* window = f.window.get();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize size = window->size();
    std::optional<QPoint> origin = FindWithThePointer(window);
    QVERIFY2(origin.has_value(), "the pointer found no window");

    QVERIFY(ClickAt(*origin + MaximiseButton(window)));
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->width() > size.width() && window->height() > size.height());
    origin = FindWithThePointer(window);
    QVERIFY2(origin.has_value(), "the pointer found no maximised window");
    QComboBox* list = f.species();
    QVERIFY(ClickAt(*origin + list->mapTo(window, list->rect().center())));
    QTRY_VERIFY(list->view()->isVisible());
    list->hidePopup();
    QTRY_VERIFY(!list->view()->isVisible());

    // Restored as the button asks (where the maximised window sees the
    // pointer after its popup, the positions it reports are not yet reliable).
    ToggleMaximised(window);
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), size);
    origin = FindWithThePointer(window);
    QVERIFY2(origin.has_value(), "the pointer found no restored window");
    QVERIFY(ClickAt(*origin + list->mapTo(window, list->rect().center())));
    QTRY_VERIFY(list->view()->isVisible());
    list->hidePopup();
}

// The same on the message box: maximised by its button, it repaints and its
// OK closes it.
void PlatformWindowTest::theMessageBoxMaximisedWithAPointer() {
    if (!qEnvironmentVariableIsSet("ORVANE_REAL_POINTER")) {
        QSKIP("needs a compositor with a pointer (run_on_weston.sh --pointer)");
    }
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The box opens over the window: it is looked for from there.
    const std::optional<QPoint> window = FindWithThePointer(f.window.get());
    QVERIFY2(window.has_value(), "the pointer found no window");
    const QPoint near = *window + f.window->rect().center();
    f.window->setMessageHandler(&orvane::OrvaneForm::showMessageBox);
    bool maximised = false;
    bool repainted = false;
    bool okClicked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        const QSize before = box->size();
        std::optional<QPoint> origin;
        if (QTest::qWaitForWindowExposed(box) && (origin = FindWithThePointer(box, near)) &&
            ClickAt(*origin + MaximiseButton(box))) {
            maximised = QTest::qWaitFor([&] { return box->isMaximized() && box->width() > before.width(); });
        }
        // The box repaints, the compositor shows it, and its OK closes it.
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (maximised && ok != nullptr) {
            box->repaint();
            repainted = FrameShown(box);
            QTest::mouseClick(ok, Qt::LeftButton);
            okClicked = QTest::qWaitFor([&] { return !box->isVisible(); });
        }
        if (box->isVisible()) {
            box->done(0);
        }
    });
    f.click(f.calculate());
    QVERIFY2(maximised, "the box was not maximised");
    QVERIFY2(repainted, "the compositor did not show the maximised box's repaint");
    QVERIFY2(okClicked, "OK did not close the maximised box");
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));
}

// The message box's title bar has the same button: maximised, the box fills
// its surface, repaints, and its OK closes it.
void PlatformWindowTest::theMaximisedMessageBoxFillsItsSurface() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QSKIP("X11 window managers and Windows offer no maximising for a fixed-size window");
    }
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.window->setMessageHandler(&orvane::OrvaneForm::showMessageBox);
    QSize before;
    QSize maximised;
    bool exposedAgain = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        if (QTest::qWaitForWindowExposed(box)) {
            before = box->size();
            ToggleMaximised(box);
            if (QTest::qWaitFor([&] { return box->isMaximized() && box->width() > before.width(); })) {
                maximised = box->size();
                box->repaint();
                exposedAgain = ListOpensAfterTheCompositorAnswered(f.species()) && FrameShown(box);
            }
        }
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok != nullptr) {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        if (box->isVisible()) {
            box->done(0);
        }
    });
    f.click(f.calculate());
    QVERIFY2(before.isValid(), "no modal box was open");
    QVERIFY2(maximised.isValid(), "the box was not maximised");
    QVERIFY(exposedAgain);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    f.window->repaint();
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));
}

QTEST_MAIN(PlatformWindowTest)
#include "platformwindow_test.moc"
