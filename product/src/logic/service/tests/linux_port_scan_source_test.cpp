#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "product/src/logic/service/linux_port_scan_source.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using namespace std::chrono_literals;

TEST(LinuxPortScanSourceTest, ReadsBothListingsOffTheLoop) {
  runtime::RunLoop loop;
  const LinuxPortScanSource source;
  const std::string netstat = loop.wait(source.netstat(), 60s);
  EXPECT_NE(netstat.find("Proto  Local Address"), std::string::npos) << netstat.substr(0, 200);
  const std::string tasklist = loop.wait(source.tasklist(), 60s);
  EXPECT_NE(tasklist.find("\",\"" + std::to_string(::getpid()) + "\","), std::string::npos);
}

}  // namespace
}  // namespace velkin
