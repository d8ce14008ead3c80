#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tools/velkin_scan/close_command.h"
#include "tools/velkin_scan/free_port_command.h"

namespace velkin::scan_tool {
namespace {

using ::testing::HasSubstr;

// Answers each scan with the next list the test gave, the last one again when they run out.
class ScriptedSource final : public PortScanSource {
 public:
  mutable std::deque<std::vector<PortRow>> scans;
  mutable int scanned = 0;
  runtime::Future<std::vector<PortRow>> scan(ScanTimings*) const override {
    ++scanned;
    std::vector<PortRow> rows = scans.front();
    if (scans.size() > 1) scans.pop_front();
    return runtime::makeReadyFuture(std::move(rows));
  }
};

class FakeEnder final : public ProcessEnder {
 public:
  EndReport report{.outcome = EndOutcome::ended};
  mutable std::vector<EndRequest> requests;
  runtime::Future<std::vector<EndTarget>> childrenOf(std::vector<EndTarget>) const override {
    return runtime::makeReadyFuture(std::vector<EndTarget>{});
  }
  runtime::Future<EndReport> end(EndRequest request) const override {
    requests.push_back(request);
    EndReport answer = report;
    if (answer.about.empty()) {
      for (const EndTarget& target : request.targets) answer.about.push_back(target.pid);
    }
    return runtime::makeReadyFuture(answer);
  }
};

std::shared_ptr<const ProcessDetails> detailsOf(std::uint64_t start, std::int64_t parent) {
  return std::make_shared<const ProcessDetails>(ProcessDetails{.path = "/usr/sbin/nginx",
                                                               .user = "www-data",
                                                               .parentPid = parent,
                                                               .startMark = start,
                                                               .programMark = "2049:7"});
}

// nginx's master (812) and its worker (813) share the listener of :8080; the worker holds a
// connection on it too.
std::vector<PortRow> nginxRows() {
  const auto name = std::make_shared<const std::string>("nginx");
  const auto worker = std::make_shared<const std::vector<SocketHolder>>(
      std::vector<SocketHolder>{{813, name, detailsOf(101, 812)}});
  return {PortRow("TCP", "0.0.0.0:8080", 8080, 812, "LISTENING", name, "0.0.0.0:0",
                  detailsOf(100, 1), OwnerStatus::known, worker),
          PortRow("TCP", "10.0.0.5:8080", 8080, 813, "ESTABLISHED", name, "203.0.113.7:51000",
                  detailsOf(101, 812)),
          PortRow("UDP", "0.0.0.0:5353", 5353, 900, std::nullopt,
                  std::make_shared<const std::string>("avahi"), "*:*")};
}

struct CommandRun {
  int exitCode;
  std::string out;
  std::string err;
};

class FreePortTest : public ::testing::Test {
 protected:
  CommandRun free(const std::vector<std::string>& arguments, const std::string& typed = "",
                  bool terminal = true) {
    std::ostringstream out, err;
    std::istringstream answers(typed);
    const FreePortSystem system{source, ender, EndRules{.ownPid = 4000, .windows = false}};
    const int code = runFreePortCommand(arguments, out, err, terminal ? &answers : nullptr, system);
    return {code, out.str(), err.str()};
  }

  std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
  std::shared_ptr<FakeEnder> ender = std::make_shared<FakeEnder>();
};

TEST_F(FreePortTest, AMalformedCommandLineShowsItsUsage) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--free"},
                                             {"--free", "0"},
                                             {"--free", "65536"},
                                             {"--free", "80x"},
                                             {"--free", "-1"},
                                             {"--free", "80", "--format", "json"},
                                             {"--free", "80", "--free", "81"}}) {
    const CommandRun run = free(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments.back();
    EXPECT_THAT(run.err, HasSubstr("usage: velkin-scan --free PORT [--force] [--yes]"));
  }
  // Without a terminal to ask, it asks for --yes and ends nothing.
  source->scans = {nginxRows()};
  const CommandRun piped = free({"--free", "8080"}, "y\n", false);
  EXPECT_EQ(piped.exitCode, 2);
  EXPECT_THAT(piped.err, HasSubstr("add --yes"));
  EXPECT_TRUE(ender->requests.empty());
}

TEST_F(FreePortTest, EveryHolderEndsTogetherOnceTheUserSaysYesAndTheScanShowsThePortFree) {
  source->scans = {nginxRows(), nginxRows()};
  const CommandRun no = free({"--free", "8080"}, "n\n");
  EXPECT_EQ(no.exitCode, 1);
  EXPECT_THAT(no.out, HasSubstr("  nginx (812) /usr/sbin/nginx\n  nginx (813) /usr/sbin/nginx\n"));
  EXPECT_THAT(no.out, HasSubstr("End these processes? [y/N] Nothing was ended."));
  EXPECT_TRUE(ender->requests.empty());

  source->scans = {nginxRows(), {nginxRows()[2]}};
  const CommandRun yes = free({"--free", "8080"}, "y\n");
  EXPECT_EQ(yes.exitCode, 0) << yes.out;
  ASSERT_EQ(ender->requests.size(), 1u);
  const EndRequest& request = ender->requests[0];
  EXPECT_EQ(request.manner, EndManner::ask);
  ASSERT_EQ(request.targets.size(), 2u);
  EXPECT_EQ(request.targets[0].pid, 812);
  EXPECT_EQ(request.targets[0].startMark, 100u);
  EXPECT_EQ(request.targets[0].programMark, "2049:7");
  EXPECT_EQ(request.targets[1].pid, 813);
  EXPECT_THAT(yes.out, HasSubstr("Ended nginx (812) /usr/sbin/nginx\n"));
  EXPECT_THAT(yes.out, HasSubstr("Port 8080 is free now.\n"));

  source->scans = {nginxRows(), {}};
  EXPECT_EQ(free({"--free", "8080", "--yes", "--force"}).exitCode, 0);
  EXPECT_EQ(ender->requests.back().manner, EndManner::force);
}

TEST_F(FreePortTest, WhatKeepsThePortIsSaidAndTheExitCodeIsOne) {
  // This program itself holds it: never ended.
  const auto own = std::make_shared<const std::string>("velkin-scan");
  source->scans = {{PortRow("TCP", "0.0.0.0:9000", 9000, 4000, "LISTENING", own, "0.0.0.0:0")}};
  CommandRun run = free({"--free", "9000", "--yes"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.out, HasSubstr("velkin-scan (4000) cannot be ended and keeps port 9000 open."));
  // Another user's process that cannot be seen.
  source->scans = {{PortRow("TCP", "0.0.0.0:22", 22, 0, "LISTENING", nullptr, "0.0.0.0:0",
                            std::make_shared<const ProcessDetails>(ProcessDetails{.user = "root"}),
                            OwnerStatus::notVisible)}};
  run = free({"--free", "22", "--yes"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.out, HasSubstr("A process of root that is not visible to you holds port 22: "
                                 "sudo velkin-scan --free 22"));
  EXPECT_TRUE(ender->requests.empty());

  // Each refusal of the system's.
  struct Case {
    EndOutcome outcome;
    const char* said;
  };
  for (const Case& c : {Case{EndOutcome::notAllowed, "sudo velkin-scan --free 8080"},
                        Case{EndOutcome::stillRunning, "is still running: --force ends it"},
                        Case{EndOutcome::replaced, "now belongs to another program"}}) {
    source->scans = {nginxRows()};
    ender->report = {.outcome = c.outcome, .about = {812}};
    run = free({"--free", "8080", "--yes"});
    EXPECT_EQ(run.exitCode, 1) << c.said;
    EXPECT_THAT(run.out, HasSubstr(c.said));
  }
  // Ended, but something holds it again.
  source->scans = {nginxRows(), nginxRows()};
  ender->report = {.outcome = EndOutcome::ended};
  run = free({"--free", "8080", "--yes"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.out, HasSubstr("Port 8080 is still held:\n  TCP :8080 — nginx (812)"));
}

TEST_F(FreePortTest, APortNothingHoldsIsFree) {
  source->scans = {nginxRows()};
  const CommandRun run = free({"--free", "443", "--yes"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Port 443 is not used by any program.\n");
  EXPECT_EQ(source->scanned, 1);
}

class FakeCloser final : public ConnectionCloser {
 public:
  CloseReport report{.outcome = CloseOutcome::closed};
  mutable std::vector<CloseTarget> asked;
  runtime::Future<CloseReport> close(CloseTarget target) const override {
    asked.push_back(target);
    return runtime::makeReadyFuture(report);
  }
};

TEST(CloseCommandTest, ClosesTheConnectionAndSaysWhatTheScanAfterItShows) {
  auto closer = std::make_shared<FakeCloser>();
  auto source = std::make_shared<ScriptedSource>();
  const auto close = [&](const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int code = runCloseCommand(arguments, out, err, closer, source);
    return CommandRun{code, out.str(), err.str()};
  };
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--close"},
           {"--close", "10.0.0.5:8080"},
           {"--close", "10.0.0.5:8080", "host:1"},
           {"--close", "10.0.0.5:8080", "[::1]:1"},
           {"--close", "10.0.0.5:8080", "203.0.113.7:0"},
           {"--close", "10.0.0.5:8080", "203.0.113.7:51000", "--yes"}}) {
    const CommandRun run = close(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments.back();
    EXPECT_THAT(run.err, HasSubstr("usage: velkin-scan --close LOCAL REMOTE"));
  }
  EXPECT_TRUE(closer->asked.empty());

  const std::vector<std::string> connection = {"--close", "10.0.0.5:8080", "203.0.113.7:51000"};
  source->scans = {{}};
  CommandRun run = close(connection);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Closed the connection 10.0.0.5:8080 \u2192 203.0.113.7:51000.\n");
  ASSERT_EQ(closer->asked.size(), 1u);
  EXPECT_EQ(endpointText(closer->asked[0].remote), "203.0.113.7:51000");

  source->scans = {{nginxRows()[1]}};
  run = close(connection);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.out, HasSubstr("but it is still there"));

  closer->report = {.outcome = CloseOutcome::notAllowed, .obstacle = CloseObstacle::needsNetAdmin};
  run = close(connection);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "Closing a connection needs the CAP_NET_ADMIN capability: sudo velkin-scan --close "
            "10.0.0.5:8080 203.0.113.7:51000\n");
}

}  // namespace
}  // namespace velkin::scan_tool
