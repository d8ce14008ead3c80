#include "tools/velkin_helper/helper_program.h"

#include <fcntl.h>
#include <unistd.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <variant>

#include "product/src/logic/closing/linux/socket_destroy.h"
#include "product/src/logic/elevation/helper_answer.h"
#include "product/src/logic/elevation/helper_request.h"
#include "product/src/logic/ending/end_offer.h"
#include "product/src/logic/ending/linux/process_ending.h"
#include "product/src/logic/service/linux/process_reader.h"
#include "product/src/logic/service/linux/socket_tables.h"
#include "runtime/system/unique_fd.h"
#include "runtime/text/visible_text.h"

namespace velkin::helper_tool {
namespace {

// The rules of ending for this helper: it is the program that asked, started in its place by
// pkexec, so its own ancestors are the window and what that runs under.
EndRules helperRules() {
  EndRules rules{.ownPid = ::getpid(), .windows = false};
  for (const EndTarget& ancestor : linux_ending::ancestorsOf(::getpid())) {
    rules.ancestors.push_back({ancestor.pid, ancestor.startMark});
  }
  return rules;
}

// Refuses a request that names a process the window would never offer to end: the system's own
// (init), a kernel thread, this helper or one it runs under.
void checkEndable(const EndRequest& request) {
  const runtime::UniqueFd proc{::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  const EndRules rules = helperRules();
  const auto check = [&](const EndTarget& target) {
    const auto stat = linux_sockets::processStatOf(proc.get(), target.pid);
    if (!stat) return;  // gone: ending says so
    const SocketHolder holder{target.pid, std::make_shared<const std::string>(stat->commandName),
                              std::make_shared<const ProcessDetails>(ProcessDetails{
                                  .parentPid = stat->parentPid, .startMark = stat->startTicks})};
    if (stat->kernelThread || endRefusalFor(holder, rules) != EndRefusal::none) {
      throw std::invalid_argument("process " + std::to_string(target.pid) + " is not ended");
    }
  };
  for (const EndTarget& target : request.targets) check(target);
  for (const EndTarget& child : request.children) check(child);
}

std::string answerTo(const elevation::HelperRequest& request) {
  if (std::holds_alternative<elevation::OwnersRequest>(request)) {
    return elevation::ownersAnswer(linux_sockets::socketRows());
  }
  if (const auto* end = std::get_if<EndRequest>(&request)) {
    checkEndable(*end);
    return elevation::endAnswer(linux_ending::endRequested(*end));
  }
  return elevation::closeAnswer(linux_closing::destroyConnection(std::get<CloseTarget>(request)));
}

}  // namespace

int runHelper(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  try {
    const elevation::HelperRequest request = elevation::parseHelperRequest(arguments);
    out << answerTo(request) << std::flush;
    return 0;
  } catch (const std::invalid_argument& refused) {
    const std::string reason = runtime::visibleText(refused.what());
    out << elevation::refusalAnswer(reason) << std::flush;
    err << "velkin-helper: " << reason << "\n";
    return 2;
  } catch (const std::exception& failure) {
    err << "velkin-helper: " << runtime::visibleText(failure.what()) << "\n";
    return 1;
  }
}

}  // namespace velkin::helper_tool
