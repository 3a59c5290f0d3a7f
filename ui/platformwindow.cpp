// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/platformwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QWidget>
#include <QWindow>

namespace orvane::platformwindow {
namespace {

// Qt 6.4's own title bar on Wayland (its "bradient" decoration, drawn where
// the compositor leaves the frame to the program, as GNOME's and weston do)
// offers a maximise button on every window, a fixed-size one and a message
// box too, and a compositor may grant it (weston does). Qt then keeps the
// window at its fixed size although it has acknowledged a maximised state,
// whose size the protocol makes binding: the compositor ends the program at
// its next repaint ("xdg_surface geometry does not match the configured
// maximized state"). So a fixed-size window takes the size the compositor
// names while it is maximised or full screen, its contents drawn at their
// fixed size in its top left corner, and becomes fixed again once the
// compositor has restored it. Its bounds are lifted as the state is asked
// for (QWindow::windowStateChanged, before the compositor answers: Qt sizes
// the window within its bounds as it takes the answer) and set again only
// when the restored state has arrived (the widget's state change), so that
// the window never commits a size the compositor has not granted. Layout
// requests wait while the bounds are lifted: a message box answers each by
// fixing its size again (QMessageBox::event in Qt 6.4). Only on
// Wayland: X11 window managers and Windows offer no maximising for a
// fixed-size window (the window test shows the fault, and can tell when
// this can go).
class MaximisedSurfaceFiller final : public QObject {
public:
    explicit MaximisedSurfaceFiller(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && !connected_ && window_->windowHandle() != nullptr) {
            connected_ = true;
            connect(window_->windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
                if (Large(state)) {
                    lift();
                }
            });
        } else if (watched == window_ && event->type() == QEvent::WindowStateChange && !Large(window_->windowState())) {
            restore();
        } else if (watched == window_ && event->type() == QEvent::LayoutRequest && lifted_) {
            // A message box fixes its size again at every layout request.
            pending_ = true;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool Large(Qt::WindowStates state) { return (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0; }

    void lift() {
        if (lifted_) {
            return;
        }
        lifted_ = true;
        maximum_ = window_->maximumSize();
        if (QLayout* layout = window_->layout(); layout != nullptr) {
            constraint_ = layout->sizeConstraint();
            if (constraint_ == QLayout::SetFixedSize) {
                layout->setSizeConstraint(QLayout::SetMinimumSize);
            }
        }
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void restore() {
        if (!lifted_) {
            return;
        }
        lifted_ = false;
        window_->setMaximumSize(maximum_);
        if (QLayout* layout = window_->layout(); layout != nullptr) {
            layout->setSizeConstraint(constraint_);
        }
        if (pending_) {
            pending_ = false;
            QCoreApplication::postEvent(window_, new QEvent(QEvent::LayoutRequest));
        }
    }

    QWidget* window_;
    bool connected_ = false;
    bool lifted_ = false;
    bool pending_ = false;  // a layout request held back while lifted
    QSize maximum_;
    QLayout::SizeConstraint constraint_ = QLayout::SetDefaultConstraint;
};

}  // namespace

void UseFixedFrame([[maybe_unused]] QWidget* window) {
#ifdef Q_OS_WIN
    // The fixed dialog frame, without the resizing border and cursors of a
    // window that cannot be resized.
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
#endif
}

// Qt 6.4's xcb platform asks the window manager to size every window in
// steps of one logical pixel, in device pixels and rounded, from a base size
// of none: steps of 2 at a scale of 1.5. A window manager that keeps to the
// steps (openbox does) makes a window resized while shown to an odd number
// of device pixels one device pixel smaller than its fixed size, cutting off
// the client area's last column or row. A base size equal to the fixed size
// makes that size a whole number of steps. Only on xcb at a scale that is
// not whole and rounds to 2 or more: a whole scale's steps divide every size
// (the layout test shows the fault).
void KeepFixedSizeInWholeSteps(QWidget* window) {
    const qreal scale = window->devicePixelRatioF();
    const int step = qRound(scale);
    if (QGuiApplication::platformName() == QLatin1String("xcb") && step > 1 &&
        !qFuzzyCompare(scale, static_cast<qreal>(step))) {
        window->setBaseSize(window->size());
    }
}

void FillMaximisedSurface(QWidget* window) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        new MaximisedSurfaceFiller(window);
    }
}

}  // namespace orvane::platformwindow
