#include "product/src/logic/ending/windows_process_ender.h"

#include <windows.h>

#include <memory>
#include <utility>

#include "product/src/logic/ending/windows/wsl_process_ending.h"
#include "runtime/async/background.h"

namespace velkin {

namespace {

// A request for processes inside a WSL distribution, which wsl.exe ends there.
bool insideWsl(const std::vector<EndTarget>& targets) {
  return !targets.empty() && !targets.front().distribution.empty();
}

}  // namespace

runtime::Future<std::vector<EndTarget>> WindowsProcessEnder::childrenOf(
    std::vector<EndTarget> parents) const {
  // Only the listening process itself is offered inside WSL.
  if (insideWsl(parents)) return runtime::makeReadyFuture(std::vector<EndTarget>());
  return runtime::runInBackground(
      [parents = std::move(parents)] { return windows_ending::descendantsOf(parents); });
}

runtime::Future<EndReport> WindowsProcessEnder::end(EndRequest request) const {
  if (insideWsl(request.targets)) {
    return windows_ending::endInWsl(std::move(request), windows_relays::runWsl,
                                    windows_ending::pauseInBackground);
  }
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
