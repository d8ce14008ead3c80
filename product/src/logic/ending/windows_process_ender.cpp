#include "product/src/logic/ending/windows_process_ender.h"

#include <windows.h>

#include <memory>
#include <utility>

#include "runtime/async/background.h"

namespace velkin {

runtime::Future<std::vector<EndTarget>> WindowsProcessEnder::childrenOf(
    std::vector<EndTarget> parents) const {
  return runtime::runInBackground(
      [parents = std::move(parents)] { return windows_ending::descendantsOf(parents); });
}

runtime::Future<EndReport> WindowsProcessEnder::end(EndRequest request) const {
  return runtime::runInBackground([request = std::move(request), calls = calls_] {
    return windows_ending::endRequested(request, calls);
  });
}

std::vector<EndTarget> thisProgramsAncestors() {
  return windows_ending::ancestorsOf(::GetCurrentProcessId());
}

std::shared_ptr<const ProcessEnder> platformProcessEnder() {
  static const auto kEnder = std::make_shared<const WindowsProcessEnder>();
  return kEnder;
}

}  // namespace velkin
