#include "product/src/logic/ending/windows_process_ender.h"

#include <memory>
#include <utility>

#include "runtime/async/background.h"

namespace velkin {

runtime::Future<std::vector<EndTarget>> WindowsProcessEnder::childrenOf(EndTarget parent) const {
  return runtime::runInBackground(
      [parent = std::move(parent)] { return windows_ending::descendantsOf(parent); });
}

runtime::Future<EndReport> WindowsProcessEnder::end(EndRequest request) const {
  return runtime::runInBackground([request = std::move(request), calls = calls_] {
    return windows_ending::endRequested(request, calls);
  });
}

std::shared_ptr<const ProcessEnder> platformProcessEnder() {
  static const auto kEnder = std::make_shared<const WindowsProcessEnder>();
  return kEnder;
}

}  // namespace velkin
