// The scan source of this system under Wine: the real tables and snapshot, off the loop, sorted.
#include "product/src/logic/service/windows_port_scan_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/windows/tests/test_sockets.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

TEST(WindowsPortScanSourceTest, ScansOffTheLoopIntoSortedRowsWithEveryStage) {
  const windows_sockets::testing::WinsockSession winsock;
  const auto listener = windows_sockets::testing::openBound("127.0.0.1", SOCK_STREAM);
  const auto udp = windows_sockets::testing::openBound("127.0.0.1", SOCK_DGRAM);
  ASSERT_TRUE(listener && udp);

  runtime::RunLoop loop;
  ScanTimings timings;
  const auto source = platformPortScanSource();
  EXPECT_EQ(source, platformPortScanSource()) << "one instance";
  EXPECT_NE(dynamic_cast<const WindowsPortScanSource*>(source.get()), nullptr);
  const std::vector<PortRow> rows = loop.wait(source->scan(&timings), 60s);

  std::vector<std::string> found;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].localAddress() == "127.0.0.1:" + std::to_string(listener->port) ||
        rows[i].localAddress() == "127.0.0.1:" + std::to_string(udp->port)) {
      found.push_back(rows[i].protocol() + " " + rows[i].state().value_or("-"));
    }
    if (i > 0) {
      EXPECT_GE(rows[i - 1].isListening(), rows[i].isListening()) << "listening first";
    }
  }
  // Both are listening rows; the one with the lower port comes first.
  if (listener->port < udp->port) {
    EXPECT_THAT(found, ElementsAre("TCP LISTENING", "UDP -"));
  } else {
    EXPECT_THAT(found, ElementsAre("UDP -", "TCP LISTENING"));
  }

  std::vector<std::string> stages;
  for (const ScanStage& stage : timings) stages.push_back(stage.name);
  EXPECT_THAT(stages, ElementsAre("sockets", "processes", "rows", "sort"));
}

}  // namespace
}  // namespace velkin
