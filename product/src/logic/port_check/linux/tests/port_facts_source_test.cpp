#include "product/src/logic/port_check/linux_port_facts_source.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "product/src/logic/port_check/port_check.h"
#include "product/src/logic/service/linux/socket_tables.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using ::testing::ElementsAre;

struct Tried {
  PortProtocol protocol;
  AddressFamily family;
  std::uint16_t port;
};

class LinuxPortFactsSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root_ / "net" / "ipv4");
    write("ip_unprivileged_port_start", "1024\n");
    write("ip_local_port_range", "32768\t60999\n");
    write("ip_local_reserved_ports", "48270-48279\n");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void write(const char* name, const char* text) {
    std::ofstream(root_ / "net" / "ipv4" / name) << text;
  }

  std::filesystem::path root_ =
      std::filesystem::temp_directory_path() / ("velkin-port-facts-" + std::to_string(::getpid()));
  runtime::RunLoop loop_;
};

TEST_F(LinuxPortFactsSourceTest, EachProtocolIsTriedInBothFamiliesAgainstTheKernelsSettings) {
  auto tried = std::make_shared<std::vector<Tried>>();
  const LinuxPortFactsSource source(
      root_, [tried](PortProtocol protocol, AddressFamily family, std::uint16_t port) {
        tried->push_back({protocol, family, port});
        return BindResult{
            family == AddressFamily::ipv6 ? BindOutcome::inUse : BindOutcome::free, 0, {}};
      });
  const PortFacts facts = loop_.wait(source.facts({48275, {PortProtocol::udp}, false}));
  ASSERT_EQ(tried->size(), 2u);
  EXPECT_EQ((*tried)[0].protocol, PortProtocol::udp);
  EXPECT_EQ((*tried)[1].family, AddressFamily::ipv6);
  EXPECT_EQ((*tried)[1].port, 48275);
  EXPECT_EQ(facts.port, 48275);
  EXPECT_EQ(facts.unprivilegedStart, 1024);
  EXPECT_THAT(facts.keptFromAutomatic, ElementsAre(PortRange{48270, 48279}));
  ASSERT_EQ(facts.families.size(), 2u);
  EXPECT_EQ(facts.families[1].bind.outcome, BindOutcome::inUse);
  EXPECT_EQ(facts.families[0].dynamicRange, (PortRange{32768, 60999}));
  EXPECT_FALSE(facts.httpService);
}

// A listener of this test, checked through the real scan and binds: it is named, with this
// process's PID, in its protocol and family only.
TEST_F(LinuxPortFactsSourceTest, AListenerOfThisTestIsNamedByTheCheck) {
  const LinuxPortFactsSource source;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(fd, 4), 0);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  const std::uint16_t port = ntohs(address.sin_port);

  const std::vector<PortRow> rows = linux_sockets::socketRows({});
  const PortCheckReport report = loop_.wait(checkPort(source, port, std::nullopt, rows));
  ::close(fd);
  ASSERT_EQ(report.checks.size(), 4u);
  const FamilyVerdicts& tcp4 = report.checks[0];
  ASSERT_FALSE(tcp4.verdicts.empty());
  EXPECT_EQ(tcp4.verdicts[0].kind, VerdictKind::usedByProcess);
  EXPECT_EQ(tcp4.verdicts[0].pid, ::getpid());
  EXPECT_TRUE(report.checks[1].free());
  EXPECT_TRUE(report.checks[2].free());
  EXPECT_FALSE(report.free());
}

}  // namespace
}  // namespace velkin
