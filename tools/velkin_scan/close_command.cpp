#include "tools/velkin_scan/close_command.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "product/src/logic/closing/close_offer.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "runtime/async/run_loop.h"
#include "runtime/text/visible_text.h"

namespace velkin::scan_tool {
namespace {

constexpr const char* kUsage =
    "usage: velkin-scan --close LOCAL REMOTE\n"
    "  Closes the TCP connection from LOCAL to REMOTE, written as the list writes them\n"
    "  (10.0.0.5:51000 203.0.113.7:443, [::1]:5000 [::1]:8080), without ending its program.\n"
    "  Exit code 0 when it is closed, 1 when it is not, 2 for a malformed command line.\n";

CloseTarget parseCloseArguments(const std::vector<std::string>& arguments) {
  if (arguments.size() != 3 || arguments[0] != "--close") {
    throw std::invalid_argument("--close takes the two ends of one connection and nothing more");
  }
  const auto local = parseEndpoint(arguments[1]);
  const auto remote = parseEndpoint(arguments[2]);
  if (!local) throw std::invalid_argument("not an address and port: " + arguments[1]);
  if (!remote) throw std::invalid_argument("not an address and port: " + arguments[2]);
  if (local->family != remote->family || remote->port == 0) {
    throw std::invalid_argument("not the two ends of one connection: " + arguments[1] + " " +
                                arguments[2]);
  }
  return {*local, *remote};
}

}  // namespace

bool asksToCloseConnection(const std::vector<std::string>& arguments) {
  return std::find(arguments.begin(), arguments.end(), "--close") != arguments.end();
}

int runCloseCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                    std::shared_ptr<const ConnectionCloser> closer,
                    std::shared_ptr<const PortScanSource> source) {
  CloseTarget target;
  try {
    target = parseCloseArguments(arguments);
  } catch (const std::invalid_argument& invalid) {
    err << "velkin-scan: " << runtime::visibleText(invalid.what()) << "\n" << kUsage;
    return 2;
  }
  if (!closer) closer = platformConnectionCloser();
  if (!source) source = platformPortScanSource();
  const std::string ends = endpointText(target.local) + " \u2192 " + endpointText(target.remote);
  const std::string again =
      "velkin-scan --close " + endpointText(target.local) + " " + endpointText(target.remote);
  runtime::RunLoop loop;
  const Rescan rescan = [source] { return source->scan(nullptr); };
  CloseReport report;
  try {
    report = loop.wait(closeAndConfirm(closer, rescan, target));
  } catch (const std::exception& failure) {
    err << "velkin-scan: " << runtime::visibleText(failure.what()) << "\n";
    return 1;
  }
  switch (report.outcome) {
    case CloseOutcome::closed:
      out << "Closed the connection " << ends << ".\n";
      return 0;
    case CloseOutcome::stillThere:
      out << "The system said it closed the connection " << ends << ", but it is still there.\n";
      break;
    case CloseOutcome::alreadyGone:
      out << "There is no connection " << ends << ". Nothing was closed.\n";
      break;
    case CloseOutcome::notAllowed:
      if (report.obstacle == CloseObstacle::needsAdministrator) {
        out << "Closing a connection needs administrator rights: run " << again
            << " from an administrator's prompt.\n";
      } else {
        out << "Closing a connection needs the CAP_NET_ADMIN capability: sudo " << again << "\n";
      }
      break;
    case CloseOutcome::notSupported:
      if (report.obstacle == CloseObstacle::ipv6) {
        out << "Windows cannot close an IPv6 connection by itself; ending the program that holds "
               "it closes it.\n";
      } else {
        out << "This kernel cannot close connections: it was built without "
               "CONFIG_INET_DIAG_DESTROY. Ending the program that holds it closes it.\n";
      }
      break;
    case CloseOutcome::failed:
      out << "Could not close the connection " << ends << ": "
          << runtime::visibleText(report.systemText) << "\n";
      break;
  }
  return 1;
}

}  // namespace velkin::scan_tool
