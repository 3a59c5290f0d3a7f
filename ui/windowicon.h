// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The window's icon, made so that it costs nothing at start-up.
#pragma once

#include <QIcon>

namespace orvane {

// The application icon from the resources compiled in. Builds with Qt's SVG
// support carry the SVG, and the pixels of the sizes a window manager asks
// for; Windows builds have no SVG support and carry PNGs of every size, from
// which the toolkit scales.
QIcon WindowIcon();

}  // namespace orvane
