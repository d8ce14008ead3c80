#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "product/src/logic/parser/netstat_parser.h"
#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/parser/tasklist_parser.h"
#include "product/src/logic/service/command_port_scan_source.h"
#include "product/src/logic/service/tests/fake_command_output_source.h"
#include "product/src/logic/service/velkin_service.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using testing::FakeCommandOutputSource;

// The service over the text of the listing commands that `commands` scripts.
VelkinService commandService(std::shared_ptr<const FakeCommandOutputSource> commands) {
  return VelkinService(std::make_shared<const CommandPortScanSource>(std::move(commands)));
}

const std::string kNetstat =
    "\r\nActive Connections\r\n\r\n"
    "  Proto  Local Address          Foreign Address        State           PID\r\n"
    "  TCP    192.168.1.5:50000      20.1.2.3:443           ESTABLISHED     7\r\n"
    "  TCP    0.0.0.0:445            0.0.0.0:0              LISTENING       4\r\n"
    "  UDP    0.0.0.0:5353           *:*                                    9\r\n"
    "  TCP    [::]:135               [::]:0                 LISTENING       1000\r\n";
// A stray legacy-code-page byte in one name: the decoder's replacement leaves the rest intact.
const std::string kTasklist =
    "\"System\",\"4\",\"Services\",\"0\",\"144 K\"\r\n"
    "\"svchost.exe\",\"1000\",\"Services\",\"0\",\"12,480 K\"\r\n"
    "\"caf\xEF\xBF\xBD.exe\",\"7\",\"Console\",\"1\",\"9,000 K\"\r\n";

std::vector<std::string> copyTexts(const std::vector<PortRow>& rows) {
  std::vector<std::string> texts;
  for (const PortRow& row : rows) texts.push_back(row.copyText());
  return texts;
}

TEST(VelkinServiceTest, ReturnsExactlyWhatTheParsersAndTheJoinMakeOfTheTwoTexts) {
  runtime::RunLoop loop;
  auto source = std::make_shared<FakeCommandOutputSource>();
  source->answer(kNetstat, kTasklist);

  const std::vector<PortRow> rows = loop.wait(commandService(source).load());

  const auto expected = buildPortRows(parseNetstat(kNetstat), parseTasklist(kTasklist));
  EXPECT_EQ(copyTexts(rows), copyTexts(expected));
  EXPECT_EQ(copyTexts(rows),
            (std::vector<std::string>{"TCP :135 — svchost.exe (1000)", "TCP :445 — System (4)",
                                      "UDP :5353 — PID 9 (9)", "TCP :50000 — caf\uFFFD.exe (7)"}));
  EXPECT_EQ(source->calls, (std::vector<std::string>{"netstat", "tasklist"}));
}

TEST(VelkinServiceTest, AsksForTheTaskListOnlyAfterTheSocketListArrived) {
  runtime::RunLoop loop;
  auto source = std::make_shared<FakeCommandOutputSource>();
  runtime::Promise<std::string> netstat;
  source->netstatAnswers.push_back(netstat.future());
  source->tasklistAnswers.push_back(runtime::makeReadyFuture(std::string()));

  auto scan =
      commandService(source).load();  // the service and its source are gone; the scan goes on
  loop.runUntilIdle();
  EXPECT_EQ(source->calls, std::vector<std::string>{"netstat"});

  netstat.resolve(std::string());
  EXPECT_TRUE(loop.wait(scan).empty());
  EXPECT_EQ(source->calls, (std::vector<std::string>{"netstat", "tasklist"}));
}

TEST(VelkinServiceTest, AFailureOfTheFirstCommandPassesThroughUntouched) {
  runtime::RunLoop loop;
  auto source = std::make_shared<FakeCommandOutputSource>();
  struct ScanFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  source->netstatAnswers.push_back(runtime::makeFailedFuture<std::string>(
      std::make_exception_ptr(ScanFailure("Cannot start \"cmd\": access denied"))));

  auto scan = commandService(source).load();
  EXPECT_THROW(loop.wait(scan), ScanFailure);
  EXPECT_EQ(runtime::errorText(scan.error()), "Cannot start \"cmd\": access denied");
  EXPECT_EQ(source->calls, std::vector<std::string>{"netstat"});
}

// Without the process list the sockets are still listed, by their process identifiers; any
// other failure of the task list still fails the scan.
TEST(VelkinServiceTest, AFailedTaskListCommandLeavesTheRowsWithoutNames) {
  runtime::RunLoop loop;
  auto source = std::make_shared<FakeCommandOutputSource>();
  source->netstatAnswers.push_back(runtime::makeReadyFuture(kNetstat));
  source->tasklistAnswers.push_back(runtime::makeFailedFuture<std::string>(std::make_exception_ptr(
      CommandFailedError("The command \"tasklist /fo csv /nh\" failed with exit code 1: ERROR"))));
  EXPECT_EQ(copyTexts(loop.wait(commandService(source).load())),
            (std::vector<std::string>{"TCP :135 — PID 1000 (1000)", "TCP :445 — PID 4 (4)",
                                      "UDP :5353 — PID 9 (9)", "TCP :50000 — PID 7 (7)"}));

  source->netstatAnswers.push_back(runtime::makeReadyFuture(kNetstat));
  source->tasklistAnswers.push_back(runtime::makeFailedFuture<std::string>(
      std::make_exception_ptr(std::runtime_error("The command timed out"))));
  EXPECT_THROW(loop.wait(commandService(source).load()), std::runtime_error);

  source->netstatAnswers.push_back(runtime::makeFailedFuture<std::string>(std::make_exception_ptr(
      CommandFailedError("The command \"netstat -ano\" failed with exit code 1: Access denied"))));
  auto scan = commandService(source).load();
  EXPECT_THROW(loop.wait(scan), CommandFailedError);
  EXPECT_EQ(runtime::errorText(scan.error()),
            "The command \"netstat -ano\" failed with exit code 1: Access denied");
}

TEST(VelkinServiceTest, RecordsTheTimeOfEachStage) {
  runtime::RunLoop loop;
  auto source = std::make_shared<FakeCommandOutputSource>();
  source->answer(kNetstat, kTasklist);
  ScanTimings timings;
  loop.wait(commandService(source).load(timings));
  ASSERT_EQ(timings.size(), 3u);
  EXPECT_EQ(timings[0].name, "commands");
  EXPECT_EQ(timings[1].name, "parse");
  EXPECT_EQ(timings[2].name, "join and sort");
  for (const ScanStage& stage : timings) EXPECT_GE(stage.duration.count(), 0) << stage.name;
}

}  // namespace
}  // namespace velkin
