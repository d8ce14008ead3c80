#pragma once

#include <optional>

// Where a top-level window goes and how large it is, as desktop programs do it: the size asked
// for, but never larger than the work area of its display (the screen less its task bars), never
// smaller than its minimum unless even that does not fit, and on the screen as a whole, frame
// and title bar included. Without Qt and without any system call, so that both systems' window
// code shares one rule.
namespace velkin::window_manager {

// A length pair in logical pixels (96 DPI).
struct LogicalSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const LogicalSize&, const LogicalSize&) = default;
};

// Lengths in the window system's own pixels (physical on Windows; Qt's on Linux).
struct SystemPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(const SystemPoint&, const SystemPoint&) = default;
};

struct SystemSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const SystemSize&, const SystemSize&) = default;
};

struct SystemRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const SystemRect&, const SystemRect&) = default;
};

// What the window system draws around the rectangle a program sets: none on Windows, whose
// window rectangle is the outer one; the window manager's frame on Linux.
struct FrameExtents {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

struct FitRequest {
  LogicalSize wanted;   // outer size, frame included
  LogicalSize minimum;  // outer size, frame included
  // The work area of the display the window opens on; an empty one (not known) limits nothing.
  SystemRect workArea;
  FrameExtents frame;
  double scale = 1.0;  // system pixels per logical pixel
  // The outer corner to keep, moved only as far as the work area needs; none: centred in the
  // work area (at the origin when that is not known).
  std::optional<SystemPoint> corner;
};

struct WindowFit {
  SystemRect outer;  // frame and title bar included
  SystemRect inner;  // the outer rectangle less the frame: what is set where only that is set
  // The outer minimum the window is held to: the minimum, or the work area where that is smaller.
  SystemSize minimum;
};

// Logical pixels in the system's pixels, cut toward zero.
int systemPixels(int logical, double scale);

// The outer minimum of `minimum` (logical) within `workArea` at `scale`.
SystemSize fittedMinimum(LogicalSize minimum, const SystemRect& workArea, double scale);

WindowFit fitWindow(const FitRequest& request);

}  // namespace velkin::window_manager
