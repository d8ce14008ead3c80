#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "product/src/logic/elevation/linux/pkexec_helper.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

// A folder of the test's own, removed at its end.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    char name[] = "/tmp/velkin-pkexec-XXXXXX";
    path_ = ::mkdtemp(name);
  }
  ~TemporaryFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A stand-in for pkexec that records its arguments, prints `errors` and exits with `exitCode`,
// or answers for the helper it was given.
std::string fakePkexec(const TemporaryFolder& folder, const std::string& body) {
  const std::string path = folder.path() + "/pkexec";
  std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << folder.path() << "/args'\n"
                      << body << "\n";
  ::chmod(path.c_str(), 0755);
  return path;
}

std::string fileText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(PkexecHelperTest, TheHelperRunsThroughPkexecWithTheRequestAsItsArguments) {
  runtime::RunLoop loop;
  const TemporaryFolder folder;
  const PkexecHelper helper(fakePkexec(folder, "echo '{\"owners\": []}'"),
                            "/usr/lib/velkin/velkin-helper");
  const HelperRun run = loop.wait(helper.run({"close", "10.0.0.5:5", "10.0.0.6:6"}));
  EXPECT_EQ(run.failure, HelperFailure::none);
  EXPECT_EQ(run.answer, "{\"owners\": []}\n");
  // No text agent: it would ask on a terminal the window's user does not see.
  EXPECT_EQ(fileText(folder.path() + "/args"),
            "--disable-internal-agent\n/usr/lib/velkin/velkin-helper\nclose\n10.0.0.5:5\n"
            "10.0.0.6:6\n");
}

TEST(PkexecHelperTest, WhatPkexecSaysTellsWhyNothingWasDone) {
  runtime::RunLoop loop;
  const TemporaryFolder folder;
  struct Case {
    const char* body;
    HelperFailure failure;
  };
  const Case cases[] = {
      {"echo 'Error executing command as another user: Request dismissed' >&2; exit 126",
       HelperFailure::cancelled},
      {"echo 'Error executing command as another user: No authentication agent found.' >&2; "
       "exit 127",
       HelperFailure::noAgent},
      {"echo 'Error getting authority: Error initializing authority: Could not connect: No such "
       "file or directory' >&2; exit 127",
       HelperFailure::noPolkit},
      {"echo 'Error executing command as another user: Not authorized' >&2; exit 127",
       HelperFailure::notAuthorized},
      {"echo '{\"refused\": \"unknown request\"}'; echo 'velkin-helper: unknown request' >&2; "
       "exit 2",
       HelperFailure::failed},
  };
  for (const Case& c : cases) {
    const PkexecHelper helper(fakePkexec(folder, c.body), "/usr/lib/velkin/velkin-helper");
    const HelperRun run = loop.wait(helper.run({"owners"}));
    EXPECT_EQ(run.failure, c.failure) << c.body;
    if (c.failure == HelperFailure::failed) {
      EXPECT_EQ(run.systemText, "velkin-helper: unknown request");
    }
  }
  const PkexecHelper missing(folder.path() + "/no-pkexec-here", "/usr/lib/velkin/velkin-helper");
  EXPECT_EQ(loop.wait(missing.run({"owners"})).failure, HelperFailure::noPolkit);
}

TEST(PkexecHelperTest, TheInstalledHelperLiesBesideTheProgram) {
  char program[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", program, sizeof program - 1), 0);
  std::string folder(program);
  folder.resize(folder.rfind('/'));
  EXPECT_EQ(installedHelperPath(), folder + "/velkin-helper");
  EXPECT_EQ(platformAdministratorHelper() == nullptr, ::geteuid() == 0) << "root needs no helper";
}

}  // namespace
}  // namespace velkin
