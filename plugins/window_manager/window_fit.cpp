#include "plugins/window_manager/window_fit.h"

#include <algorithm>

namespace velkin::window_manager {
namespace {

// Where a length starts on one axis of the work area: `kept` moved in as far as needed, or
// centred when none is kept. `length` is never longer than the area's.
int startWithin(std::optional<int> kept, int length, int areaStart, int areaLength) {
  if (!kept) return areaStart + (areaLength - length) / 2;
  return std::clamp(*kept, areaStart, areaStart + areaLength - length);
}

}  // namespace

int systemPixels(int logical, double scale) {
  return static_cast<int>(logical * scale);
}

SystemSize fittedMinimum(LogicalSize minimum, const SystemRect& workArea, double scale) {
  SystemSize size{systemPixels(minimum.width, scale), systemPixels(minimum.height, scale)};
  if (!workArea.empty()) {
    size.width = std::min(size.width, workArea.width);
    size.height = std::min(size.height, workArea.height);
  }
  return size;
}

WindowFit fitWindow(const FitRequest& request) {
  const SystemRect& area = request.workArea;
  const SystemSize minimum = fittedMinimum(request.minimum, area, request.scale);
  // The minimum is already within the work area, so the work area has the last word.
  int width = std::max(systemPixels(request.wanted.width, request.scale), minimum.width);
  int height = std::max(systemPixels(request.wanted.height, request.scale), minimum.height);
  SystemPoint corner = request.corner.value_or(SystemPoint{});
  if (!area.empty()) {
    width = std::min(width, area.width);
    height = std::min(height, area.height);
    const std::optional<SystemPoint>& kept = request.corner;
    corner.x = startWithin(kept ? std::optional(kept->x) : std::nullopt, width, area.x, area.width);
    corner.y =
        startWithin(kept ? std::optional(kept->y) : std::nullopt, height, area.y, area.height);
  }
  const SystemRect outer{corner.x, corner.y, width, height};
  const FrameExtents& frame = request.frame;
  const SystemRect inner{outer.x + frame.left, outer.y + frame.top,
                         std::max(0, outer.width - frame.left - frame.right),
                         std::max(0, outer.height - frame.top - frame.bottom)};
  return {outer, inner, minimum};
}

}  // namespace velkin::window_manager
