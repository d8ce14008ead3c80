#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "product/src/logic/elevation/administrator_helper.h"

namespace velkin {

// The administrator's helper run through polkit: `pkexec HELPER REQUEST...`, which asks the
// user's authentication agent for the rights of the action that the installed policy names for
// the helper (auth_admin_keep: asked once, then kept for a few minutes). pkexec's own answers
// are read by its exit code: 126, the user dismissed the prompt; 127, no rights were given, with
// its words telling a missing agent or polkit from a refusal. The helper itself answers with
// exit code 0 and its answer on standard output.
class PkexecHelper : public AdministratorHelper {
 public:
  // `pkexec`: the program to run it through, by name or path; `helper`: the helper's full path.
  PkexecHelper(std::string pkexec, std::string helper);

  runtime::Future<HelperRun> run(std::vector<std::string> request) const override;

 private:
  std::string pkexec_;
  std::string helper_;
};

// What pkexec's exit code and standard error, or the helper's, say of a run that did not answer.
HelperRun runOutcome(int exitCode, std::string_view output, std::string_view errors);

// The helper installed beside this program: "velkin-helper" in the folder of the running
// executable.
std::string installedHelperPath();

}  // namespace velkin
