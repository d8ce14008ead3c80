#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/async/future.h"

namespace velkin {

// Why a request to the administrator's helper was not answered.
enum class HelperFailure : std::uint8_t {
  none,           // it ran and answered
  noPolkit,       // the system has no way to ask for the rights (pkexec is not installed)
  noAgent,        // no authentication agent runs in the session to ask the user
  notAuthorized,  // the rights were not granted
  cancelled,      // the user cancelled the authentication
  failed,         // the helper could not run, refused the request or gave no answer it reads
};

struct HelperRun {
  HelperFailure failure = HelperFailure::failed;
  std::string answer{};      // the helper's standard output, when it answered
  std::string systemText{};  // for failed: what went wrong, in the words it came with
};

// Runs the small helper that does the acts which need administrator rights (reading the owners
// of every socket, ending another user's process, closing a connection), with those rights,
// after the system has asked the user for them. Implementations are immutable and shared; a run
// completes on the loop.
class AdministratorHelper {
 public:
  virtual ~AdministratorHelper() = default;

  // Runs the helper with the words of one request (helperArguments).
  virtual runtime::Future<HelperRun> run(std::vector<std::string> request) const = 0;
};

// This system's helper: on Linux through polkit's pkexec, for a user who is not root; null where
// there is none (Windows restarts the whole program instead, and root needs none).
std::shared_ptr<const AdministratorHelper> platformAdministratorHelper();

// Whether process `pid` still runs and started at `startMark` (absent: at any time), as this
// system tells any user. Synchronous: a small read per process.
bool stillRunsAsStarted(std::int64_t pid, std::optional<std::uint64_t> startMark);

}  // namespace velkin
