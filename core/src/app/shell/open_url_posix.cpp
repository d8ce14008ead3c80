#include <utility>

#include "core/src/app/shell/links.h"
#include "runtime/process/process.h"

namespace orvane {

namespace {
constexpr const char* kOpener = "xdg-open";
constexpr int kCouldNotStart = 127;  // the shells' code for a command that cannot be run
}  // namespace

runtime::Future<void> openUrl(std::string url) {
  runtime::ProcessOptions options;
  options.program = kOpener;
  options.arguments = {url};
  int code = 0;
  try {
    code = co_await runtime::runProcess(std::move(options));
  } catch (const runtime::ProcessStartError&) {
    code = kCouldNotStart;
  }
  if (code != 0) {
    throw StateError(std::string(kOpener) + " failed for \"" + url + "\" (code " +
                     std::to_string(code) + ")");
  }
}

}  // namespace orvane
