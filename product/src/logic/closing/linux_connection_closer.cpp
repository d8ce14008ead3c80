#include "product/src/logic/closing/linux_connection_closer.h"

#include "product/src/logic/closing/linux/socket_destroy.h"
#include "runtime/async/background.h"

namespace velkin {

runtime::Future<CloseReport> LinuxConnectionCloser::close(CloseTarget target) const {
  return runtime::runInBackground([target] { return linux_closing::destroyConnection(target); });
}

std::shared_ptr<const ConnectionCloser> platformConnectionCloser() {
  static const auto kCloser = std::make_shared<const LinuxConnectionCloser>();
  return kCloser;
}

}  // namespace velkin
