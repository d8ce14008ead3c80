#include "product/src/logic/closing/windows_connection_closer.h"

#include "runtime/async/background.h"

namespace velkin {

runtime::Future<CloseReport> WindowsConnectionCloser::close(CloseTarget target) const {
  return runtime::runInBackground(
      [target, calls = calls_] { return windows_closing::closeConnection(target, calls); });
}

std::shared_ptr<const ConnectionCloser> platformConnectionCloser() {
  static const auto kCloser = std::make_shared<const WindowsConnectionCloser>();
  return kCloser;
}

}  // namespace velkin
