// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// How a fixed-size window meets each platform's window system: one fix a
// platform, each for a fault of Qt 6.4 or of that platform, and each a no-op
// elsewhere (the .cpp says which behaviour each answers).
#pragma once

class QWidget;

namespace orvane::platformwindow {

// Windows: the fixed dialog frame (no resizing border on a fixed-size window).
void UseFixedFrame(QWidget* window);

// xcb at a scale that is not whole: the window manager's resize steps keep
// the fixed size whole. Call after each change of the window's size.
void KeepFixedSizeInWholeSteps(QWidget* window);

// Wayland: a fixed-size window or box that the compositor maximises takes
// the size it names, instead of breaking the protocol at its next repaint.
// Call once, before the window is shown.
void FillMaximisedSurface(QWidget* window);

}  // namespace orvane::platformwindow
