#include "product/src/logic/ending/linux_process_ender.h"

#include <unistd.h>

#include <memory>
#include <utility>

#include "product/src/logic/ending/linux/process_ending.h"
#include "runtime/async/background.h"

namespace velkin {

runtime::Future<std::vector<EndTarget>> LinuxProcessEnder::childrenOf(
    std::vector<EndTarget> parents) const {
  return runtime::runInBackground(
      [parents = std::move(parents)] { return linux_ending::descendantsOf(parents); });
}

runtime::Future<EndReport> LinuxProcessEnder::end(EndRequest request) const {
  return runtime::runInBackground(
      [request = std::move(request)] { return linux_ending::endRequested(request); });
}

std::vector<EndTarget> thisProgramsAncestors() {
  return linux_ending::ancestorsOf(::getpid());
}

std::shared_ptr<const ProcessEnder> platformProcessEnder() {
  static const auto kEnder = std::make_shared<const LinuxProcessEnder>();
  return kEnder;
}

}  // namespace velkin
