// The rows of the listing commands with the details of their processes, as the command source of
// this system gives them.
#include "product/src/logic/service/describing_port_scan_source.h"

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "product/src/logic/service/command_port_scan_source.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/tests/fake_command_output_source.h"
#include "product/src/logic/service/windows/tests/fake_detail_readers.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using testing::FakeCommandOutputSource;
using ::testing::HasSubstr;
using windows_sockets::ProcessEntry;

std::string netstatText(const std::vector<std::pair<int, std::uint32_t>>& listeners) {
  std::string text =
      "\r\nActive Connections\r\n\r\n"
      "  Proto  Local Address          Foreign Address        State           PID\r\n";
  for (const auto& [port, pid] : listeners) {
    text += "  TCP    0.0.0.0:" + std::to_string(port) + "            0.0.0.0:0              " +
            "LISTENING       " + std::to_string(pid) + "\r\n";
  }
  return text;
}

std::string tasklistText(const std::vector<ProcessEntry>& processes) {
  std::string text;
  for (const ProcessEntry& process : processes) {
    text += "\"" + process.name + "\",\"" + std::to_string(process.pid) +
            "\",\"Console\",\"1\",\"9,000 K\"\r\n";
  }
  return text;
}

// The recorded listing names a PID that the system has since given to another program
// (postgres.exe's 3280 is now other.exe's): only the rows whose process the snapshot names alike
// are described, and a next scan reads no known process again.
TEST(DescribingPortScanSourceTest, DescribesTheListedProcessesThatRunAsListedOncePerProcess) {
  windows_sockets::testing::FakeDetailSystem details;
  details.run(1012, 10, "C:\\Windows\\System32\\svchost.exe", "svchost.exe -k RPCSS", "S-1-5-20");
  details.run(3280, 20, "C:\\other.exe", "other", "S-1-5-20");
  details.services = {{1012, {"RpcEptMapper", "RpcSs"}}};
  const auto commands = std::make_shared<FakeCommandOutputSource>();
  const DescribingPortScanSource source(
      std::make_shared<const CommandPortScanSource>(commands),
      [] {
        return std::vector<ProcessEntry>{{1012, "svchost.exe", 700}, {3280, "other.exe", 700}};
      },
      details.readers());
  const std::string netstat = netstatText({{135, 1012}, {5432, 3280}});
  const std::string tasklist = tasklistText({{1012, "svchost.exe", 0}, {3280, "postgres.exe", 0}});

  runtime::RunLoop loop;
  ScanTimings timings;
  commands->answer(netstat, tasklist);
  const std::vector<PortRow> first = loop.wait(source.scan(&timings), 60s);
  ASSERT_EQ(first.size(), 2u);
  ASSERT_TRUE(first[0].details());
  EXPECT_THAT(first[0].details()->services, ElementsAre("RpcEptMapper", "RpcSs"));
  EXPECT_EQ(*first[1].processName(), "postgres.exe") << "the listing's name stays";
  EXPECT_EQ(first[1].details(), nullptr);
  EXPECT_EQ(details.count("start", "3280"), 0);
  std::vector<std::string> stages;
  for (const ScanStage& stage : timings) stages.push_back(stage.name);
  EXPECT_THAT(stages, ElementsAre("commands", "parse", "join and sort", "details"));

  details.reads.clear();
  commands->answer(netstat, tasklist);
  const std::vector<PortRow> second = loop.wait(source.scan(nullptr), 60s);
  EXPECT_EQ(details.count("facts"), 0);
  EXPECT_EQ(second[0].details(), first[0].details());

  // A failed listing fails the scan as before, and reads nothing.
  details.reads.clear();
  commands->netstatAnswers.push_back(runtime::makeFailedFuture<std::string>(
      std::make_exception_ptr(std::runtime_error("netstat -ano failed"))));
  EXPECT_THROW(loop.wait(source.scan(nullptr), 60s), std::runtime_error);
  EXPECT_TRUE(details.reads.empty());
}

// The system's own snapshot and readers: a listing that names this test program by its PID and
// image name gets its path.
TEST(DescribingPortScanSourceTest, TheSystemsReadersDescribeThisProgram) {
  const auto commands = std::make_shared<FakeCommandOutputSource>();
  const DescribingPortScanSource source(std::make_shared<const CommandPortScanSource>(commands));
  const std::uint32_t self = ::GetCurrentProcessId();
  commands->answer(netstatText({{8080, self}}),
                   tasklistText({{self, "velkin_windows_port_scan_source_test.exe", 0}}));

  runtime::RunLoop loop;
  const std::vector<PortRow> rows = loop.wait(source.scan(nullptr), 60s);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(rows[0].details());
  EXPECT_THAT(rows[0].details()->path.value_or(""),
              EndsWith("\\velkin_windows_port_scan_source_test.exe"));
  EXPECT_THAT(rows[0].details()->path.value_or(""), HasSubstr(":\\")) << "a full path";
  EXPECT_TRUE(rows[0].details()->startTime);
}

TEST(DescribingPortScanSourceTest, IsTheCommandSourceOfThisSystem) {
  EXPECT_NE(dynamic_cast<const DescribingPortScanSource*>(platformCommandPortScanSource().get()),
            nullptr);
}

}  // namespace
}  // namespace velkin
