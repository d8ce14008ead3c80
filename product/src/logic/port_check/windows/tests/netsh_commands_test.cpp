#include "product/src/logic/port_check/windows/netsh_commands.h"

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "runtime/async/run_loop.h"

namespace velkin::windows_ports {
namespace {

using namespace std::chrono_literals;
using ::testing::EndsWith;

TEST(NetshCommandsTest, NetshIsRunByItsFullPath) {
  const std::string program = netshProgram();
  EXPECT_THAT(program, EndsWith("\\netsh.exe"));
  EXPECT_EQ(program[1], ':');
}

TEST(NetshCommandsTest, ConsoleOutputIsDecodedInTheConsolesCodePage) {
  // German netsh in code page 850: "ü" is 0x81.
  EXPECT_EQ(decodeConsoleOutput("Verwaltete Portausschl\x81sse.", 850),
            "Verwaltete Portausschl\xC3\xBCsse.");
  EXPECT_EQ(decodeConsoleOutput("f\xC3\xBCr", 850), "f\xC3\xBCr");  // UTF-8 stays
  EXPECT_EQ(decodeConsoleOutput("", 850), "");
}

// The real netsh of this system starts and ends; under Wine it prints nothing.
TEST(NetshCommandsTest, TheSystemsNetshRuns) {
  runtime::RunLoop loop;
  EXPECT_NO_THROW((void)loop.wait(
      runNetsh({"interface", "ipv4", "show", "excludedportrange", "protocol=tcp"}), 60s));
}

struct FakeNetsh {
  int runs = 0;
  bool fail = false;
  std::chrono::steady_clock::time_point now{};
};

TEST(NetshCommandsTest, WhatNetshPrintedIsKeptForAShortWhile) {
  runtime::RunLoop loop;
  const auto netsh = std::make_shared<FakeNetsh>();
  NetshOutputs outputs(
      [netsh](std::vector<std::string> arguments) {
        ++netsh->runs;
        if (netsh->fail) {
          return runtime::makeFailedFuture<std::string>(
              std::make_exception_ptr(std::runtime_error("cannot start")));
        }
        return runtime::makeReadyFuture(arguments.back() + " " + std::to_string(netsh->runs));
      },
      [netsh] { return netsh->now; }, 10s);

  EXPECT_EQ(loop.wait(outputs.output({"show", "tcp"})), "tcp 1");
  netsh->now += 9s;
  EXPECT_EQ(loop.wait(outputs.output({"show", "tcp"})), "tcp 1");  // the same run
  EXPECT_EQ(loop.wait(outputs.output({"show", "udp"})), "udp 2");  // another command
  netsh->now += 2s;
  EXPECT_EQ(loop.wait(outputs.output({"show", "tcp"})), "tcp 3");  // too old: again
  EXPECT_EQ(netsh->runs, 3);

  // A run that fails reads as nothing and is not kept.
  netsh->fail = true;
  netsh->now += 11s;
  EXPECT_EQ(loop.wait(outputs.output({"show", "tcp"})), "");
  netsh->fail = false;
  EXPECT_EQ(loop.wait(outputs.output({"show", "tcp"})), "tcp 5");
}

TEST(NetshCommandsTest, ChecksAtTheSameTimeShareOneRun) {
  runtime::RunLoop loop;
  int runs = 0;
  runtime::Promise<std::string> printed;
  NetshOutputs outputs(
      [&](std::vector<std::string>) {
        ++runs;
        return printed.future();
      },
      [] { return std::chrono::steady_clock::time_point{}; });
  runtime::Future<std::string> first = outputs.output({"show"});
  runtime::Future<std::string> second = outputs.output({"show"});
  printed.resolve("ranges");
  EXPECT_EQ(loop.wait(first), "ranges");
  EXPECT_EQ(loop.wait(second), "ranges");
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace velkin::windows_ports
