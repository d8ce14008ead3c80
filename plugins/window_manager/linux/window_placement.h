#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;

#include "plugins/window_manager/window_fit.h"

// The sizing rule of window_fit.h in Qt's terms: Qt's device-independent pixels are the logical
// pixels of the window options, so the rule runs at a scale of 1.
namespace velkin::window_manager {

SystemRect systemRect(const QRect& rect);
QRect qRect(const SystemRect& rect);
FrameExtents frameExtents(const QMargins& margins);

// The part of `screen` not covered by task bars and docks, in Qt's pixels; at a fractional
// scale one pixel in on each side (see the source).
SystemRect workAreaOf(const QScreen& screen);

// The client size that gives an outer size of `outer` with these frame margins.
QSize clientSizeFor(const QSize& outer, const QMargins& margins);

}  // namespace velkin::window_manager
