#include "product/src/logic/elevation/linux/pkexec_helper.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "product/src/logic/service/linux/process_reader.h"
#include "runtime/process/process.h"
#include "runtime/system/unique_fd.h"

namespace velkin {
namespace {

constexpr int kDismissed = 126;      // pkexec: the user dismissed the authentication dialog
constexpr int kNotAuthorized = 127;  // pkexec: not authorized, or it could not ask at all

bool says(std::string_view errors, std::string_view words) {
  return errors.find(words) != std::string_view::npos;
}

std::string trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.remove_suffix(1);
  }
  return std::string(text.substr(0, 2000));
}

}  // namespace

PkexecHelper::PkexecHelper(std::string pkexec, std::string helper)
    : pkexec_(std::move(pkexec)), helper_(std::move(helper)) {}

HelperRun runOutcome(int exitCode, std::string_view output, std::string_view errors) {
  if (exitCode == 0) return {.failure = HelperFailure::none, .answer = std::string(output)};
  if (exitCode == kDismissed) return {.failure = HelperFailure::cancelled};
  if (exitCode == kNotAuthorized) {
    // pkexec says which: no agent to ask the user, no polkit to ask at all, or a plain no.
    if (says(errors, "authentication agent")) return {.failure = HelperFailure::noAgent};
    if (says(errors, "Error getting authority") || says(errors, "Could not connect")) {
      return {.failure = HelperFailure::noPolkit, .systemText = trimmed(errors)};
    }
    return {.failure = HelperFailure::notAuthorized, .systemText = trimmed(errors)};
  }
  // The helper's own refusal or failure, in its own words.
  return {.failure = HelperFailure::failed,
          .systemText = trimmed(errors.empty() ? output : errors)};
}

runtime::Future<HelperRun> PkexecHelper::run(std::vector<std::string> request) const {
  auto output = std::make_shared<std::string>();
  auto errors = std::make_shared<std::string>();
  runtime::ProcessOptions options;
  options.program = pkexec_;
  // No text agent of pkexec's own: it would ask on a terminal that the user of a window does not
  // see. Without an agent of the desktop's, pkexec says so.
  options.arguments = {"--disable-internal-agent", helper_};
  options.arguments.insert(options.arguments.end(), std::make_move_iterator(request.begin()),
                           std::make_move_iterator(request.end()));
  options.onStdout = [output](std::string_view chunk) { output->append(chunk); };
  options.onStderr = [errors](std::string_view chunk) { errors->append(chunk); };
  int exitCode = 0;
  try {
    // The run is made before the co_await: g++ 12 destroys a temporary of a co_await expression
    // twice.
    runtime::Future<int> exited = runtime::runProcess(std::move(options));
    exitCode = co_await exited;
  } catch (const runtime::ProcessStartError&) {
    co_return HelperRun{.failure = HelperFailure::noPolkit};
  } catch (const std::exception& failure) {
    co_return HelperRun{.failure = HelperFailure::failed, .systemText = failure.what()};
  }
  co_return runOutcome(exitCode, *output, *errors);
}

std::string installedHelperPath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "velkin-helper";
  return (program.parent_path() / "velkin-helper").string();
}

bool stillRunsAsStarted(std::int64_t pid, std::optional<std::uint64_t> startMark) {
  const runtime::UniqueFd proc{::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  const auto stat = linux_sockets::processStatOf(proc.get(), pid);
  return stat && stat->state != 'Z' && (!startMark || stat->startTicks == *startMark);
}

std::shared_ptr<const AdministratorHelper> platformAdministratorHelper() {
  // Root needs no helper: it sees every owner and may end and close everything itself.
  if (::geteuid() == 0) return nullptr;
  static const auto kHelper = std::make_shared<const PkexecHelper>("pkexec", installedHelperPath());
  return kHelper;
}

}  // namespace velkin
