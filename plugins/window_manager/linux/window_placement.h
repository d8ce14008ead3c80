#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

namespace velkin::window_manager {

// Where a window goes, given its frame now (`frame`, outer rectangle) and its frame margins:
// its outer size becomes `size` (when given), never less than `minimum`, and it is centred on
// `workArea` when `center` holds. Returns the client rectangle (the frame minus its margins).
QRect placeWindow(const QRect& frame, const QMargins& margins, const std::optional<QSize>& size,
                  const std::optional<QSize>& minimum, bool center, const QRect& workArea);

// The client size that gives an outer size of `outer` with these frame margins.
QSize clientSizeFor(const QSize& outer, const QMargins& margins);

}  // namespace velkin::window_manager
