#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "product/src/logic/service/linux_port_scan_source.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "runtime/async/run_loop.h"
#include "runtime/system/unique_fd.h"

namespace velkin {
namespace {

using namespace std::chrono_literals;

// The scan runs off the loop and comes back sorted, with this process's listener among its rows.
TEST(LinuxPortScanSourceTest, ScansOffTheLoopIntoSortedRows) {
  const runtime::UniqueFd listener{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener.get(), 4), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length);
  const std::string local = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));

  runtime::RunLoop loop;
  ScanTimings timings;
  const std::vector<PortRow> rows = loop.wait(platformPortScanSource()->scan(&timings), 60s);
  std::size_t found = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].localAddress() == local && rows[i].pid() == ::getpid()) ++found;
    if (i == 0) continue;
    EXPECT_GE(rows[i - 1].isListening(), rows[i].isListening()) << "listening first";
    if (rows[i - 1].isListening() == rows[i].isListening()) {
      EXPECT_LE(rows[i - 1].port(), rows[i].port()) << "sorted by port";
    }
  }
  EXPECT_EQ(found, 1u) << local;
  std::vector<std::string> stages;
  for (const ScanStage& stage : timings) stages.push_back(stage.name);
  EXPECT_EQ(stages, (std::vector<std::string>{"sockets", "owners", "processes", "rows", "sort"}));
}

// Each scan starts from the owners that the one before found; scans in a row, and two at once,
// hand that memory over without losing or doubling it.
TEST(LinuxPortScanSourceTest, ScansInARowAndAtOnceShareTheirOwners) {
  runtime::RunLoop loop;
  const auto source = std::make_shared<const LinuxPortScanSource>();
  for (int scan = 0; scan < 3; ++scan) EXPECT_FALSE(loop.wait(source->scan(nullptr), 60s).empty());
  auto first = source->scan(nullptr);
  auto second = source->scan(nullptr);
  EXPECT_FALSE(loop.wait(first, 60s).empty());
  EXPECT_FALSE(loop.wait(second, 60s).empty());
  EXPECT_FALSE(loop.wait(source->scan(nullptr), 60s).empty());
}

}  // namespace
}  // namespace velkin
