// Runs one request through polkit's pkexec as the window does, and prints what came of it: the
// failure's number on the first line, then the helper's answer or the words of the failure.
//
//   velkin_elevation_probe PKEXEC HELPER REQUEST...
#include <iostream>
#include <string>
#include <vector>

#include "product/src/logic/elevation/linux/pkexec_helper.h"
#include "runtime/async/run_loop.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: velkin_elevation_probe PKEXEC HELPER REQUEST...\n";
    return 2;
  }
  runtime::RunLoop loop;
  const velkin::PkexecHelper helper(argv[1], argv[2]);
  const velkin::HelperRun run =
      loop.wait(helper.run(std::vector<std::string>(argv + 3, argv + argc)));
  std::cout << static_cast<int>(run.failure) << "\n"
            << (run.failure == velkin::HelperFailure::none ? run.answer : run.systemText) << "\n";
  return 0;
}
