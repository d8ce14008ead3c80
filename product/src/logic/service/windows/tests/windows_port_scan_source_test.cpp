// The scan source of this system under Wine: the real tables and snapshot, off the loop, sorted.
#include "product/src/logic/service/windows_port_scan_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/windows/tests/fake_detail_readers.h"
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
  EXPECT_THAT(stages, ElementsAre("sockets", "processes", "details", "rows", "sort"));
}

// Live updates scan every second: the source keeps what it read of each process for the next
// scan, which reads only the start of each owner to know it is still the same process.
TEST(WindowsPortScanSourceTest, ANextScanReadsNoKnownProcessAgain) {
  windows_sockets::testing::FakeDetailSystem details;
  details.run(1044, 10, "C:\\Windows\\System32\\svchost.exe", "svchost.exe -k netsvcs", "S-1-5-18");
  details.run(6024, 20, "C:\\node\\node.exe", "node server.js", "S-1-5-21-1-2-3-1001");
  details.services = {{1044, {"Schedule"}}};
  std::vector<windows_sockets::OwnedSocket> sockets(2);
  sockets[0].socket.localPort = 135;
  sockets[0].pid = 1044;
  sockets[1].socket.localPort = 8080;
  sockets[1].pid = 6024;
  auto source = std::make_unique<WindowsPortScanSource>(
      windows_sockets::ScanReaders{.sockets = [sockets] { return sockets; },
                                   .processes =
                                       [] {
                                         return std::vector<windows_sockets::ProcessEntry>{
                                             {1044, "svchost.exe", 700}, {6024, "node.exe", 3000}};
                                       },
                                   .details = details.readers()});

  runtime::RunLoop loop;
  const std::vector<PortRow> first = loop.wait(source->scan(nullptr), 60s);
  EXPECT_EQ(details.count("facts"), 2);
  details.reads.clear();
  details.services[1044].push_back("Winmgmt");
  // The source may go while its scan runs.
  auto pending = source->scan(nullptr);
  source.reset();
  const std::vector<PortRow> second = loop.wait(std::move(pending), 60s);
  EXPECT_EQ(details.count("facts") + details.count("version") + details.count("account"), 0);
  ASSERT_EQ(second.size(), 2u);
  for (const PortRow& row : second) {
    ASSERT_TRUE(row.details()) << row.copyText();
  }
  EXPECT_THAT(second[0].details()->services, ElementsAre("Schedule", "Winmgmt"));
  EXPECT_EQ(second[1].details(), first[1].details());
}

}  // namespace
}  // namespace velkin
