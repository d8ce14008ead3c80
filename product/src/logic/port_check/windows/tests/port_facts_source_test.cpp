// The Windows facts source through its calls: netsh's recorded outputs for each command, a bind
// that the test decides (Wine never refuses one), the URL reservations and the rights.
#include "product/src/logic/port_check/windows_port_facts_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "product/src/logic/port_check/port_check.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using ::testing::ElementsAre;

std::string joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += (text.empty() ? "" : " ") + argument;
  return text;
}

struct FakeSystem {
  std::map<std::string, std::string> printed;  // by the command's arguments
  std::vector<std::string> commands;
  BindResult bind{};
  std::vector<UrlReservation> reservations;
  bool elevated = false;
};

WindowsPortFactsSource::Calls callsOf(const std::shared_ptr<FakeSystem>& system) {
  return {[system](std::vector<std::string> arguments) {
            const std::string command = joined(arguments);
            system->commands.push_back(command);
            return runtime::makeReadyFuture(system->printed[command]);
          },
          [system](PortProtocol, AddressFamily, std::uint16_t) { return system->bind; },
          [system] { return system->reservations; }, [system] { return system->elevated; },
          [] { return std::chrono::steady_clock::time_point{}; }};
}

constexpr char kExcluded[] =
    "\r\nProtocol tcp Port Exclusion Ranges\r\n\r\nStart Port    End Port\r\n"
    "----------    --------\r\n     49990       50089\r\n     55000       55000     *\r\n";
constexpr char kDynamic[] = "Start Port      : 49152\r\nNumber of Ports : 16384\r\n";

TEST(WindowsPortFactsSourceTest, TheRangesOfEachProtocolAndFamilyComeFromNetsh) {
  runtime::RunLoop loop;
  const auto system = std::make_shared<FakeSystem>();
  system->printed["interface ipv4 show excludedportrange protocol=tcp"] = kExcluded;
  system->printed["int ipv6 show dynamicport udp"] = kDynamic;
  const WindowsPortFactsSource source(callsOf(system));

  const PortFacts facts = loop.wait(source.facts({50000, {PortProtocol::tcp, PortProtocol::udp}}));
  EXPECT_THAT(
      system->commands,
      ElementsAre(
          "interface ipv4 show excludedportrange protocol=tcp", "int ipv4 show dynamicport tcp",
          "interface ipv6 show excludedportrange protocol=tcp", "int ipv6 show dynamicport tcp",
          "interface ipv4 show excludedportrange protocol=udp", "int ipv4 show dynamicport udp",
          "interface ipv6 show excludedportrange protocol=udp", "int ipv6 show dynamicport udp"));
  ASSERT_EQ(facts.families.size(), 4u);
  // Only the ranges that hold the port.
  EXPECT_THAT(facts.families[0].excluded, ElementsAre(ExcludedRange{{49990, 50089}, false}));
  EXPECT_TRUE(facts.families[1].excluded.empty());
  EXPECT_EQ(facts.families[3].dynamicRange, (PortRange{49152, 65535}));
  EXPECT_EQ(facts.families[0].dynamicRange, std::nullopt);
  EXPECT_FALSE(facts.unprivilegedStart);
  EXPECT_FALSE(facts.httpService);

  // A second check a moment later runs no netsh again.
  (void)loop.wait(source.facts({55000, {PortProtocol::tcp}}));
  EXPECT_EQ(system->commands.size(), 8u);
}

TEST(WindowsPortFactsSourceTest, ARefusedBindOutsideEveryRangeIsRefused) {
  runtime::RunLoop loop;
  const auto system = std::make_shared<FakeSystem>();
  system->bind = {BindOutcome::refused, 10013, "An attempt was made to access a socket…"};
  const WindowsPortFactsSource source(callsOf(system));
  const PortCheckReport report = loop.wait(checkPort(source, 7000, PortProtocol::tcp, {}));
  ASSERT_EQ(report.checks.size(), 2u);
  ASSERT_EQ(report.checks[0].verdicts.size(), 1u);
  EXPECT_EQ(report.checks[0].verdicts[0].kind, VerdictKind::refused);
  EXPECT_EQ(report.checks[0].bind.code, 10013);
  EXPECT_FALSE(report.free());
}

TEST(WindowsPortFactsSourceTest, HttpSysIsAskedWhenTheSystemProcessHoldsThePort) {
  runtime::RunLoop loop;
  const auto system = std::make_shared<FakeSystem>();
  system->bind = {BindOutcome::inUse, 10048, "in use"};
  system->reservations = {{"http://+:80/Temporary_Listen_Addresses/", {"Everyone"}}};
  system->printed["http show servicestate view=requestq"] =
      "Request queue name: DefaultAppPool\r\n    Processes:\r\n"
      "        ID: 5124, image: C:\\w3wp.exe\r\n    Registered URLs:\r\n        HTTP://*:80/\r\n";
  const WindowsPortFactsSource source(callsOf(system));
  const std::vector<PortRow> rows = {PortRow("TCP", "0.0.0.0:80", 80, 4, "LISTENING",
                                             std::make_shared<const std::string>("System"))};
  const PortCheckReport report = loop.wait(checkPort(source, 80, PortProtocol::tcp, rows));
  const Verdict& http = report.checks[0].verdicts.at(0);
  EXPECT_EQ(http.kind, VerdictKind::servedByHttpSys);
  EXPECT_EQ(http.reservations.size(), 1u);
  ASSERT_EQ(http.queues.size(), 1u);
  EXPECT_EQ(http.queues[0].processes[0].pid, 5124);
  EXPECT_FALSE(http.queuesNeedAdministrator);
}

TEST(WindowsPortFactsSourceTest, RequestQueuesThatCannotBeSeenNeedAnAdministrator) {
  runtime::RunLoop loop;
  const auto system = std::make_shared<FakeSystem>();
  const WindowsPortFactsSource source(callsOf(system));
  EXPECT_TRUE(loop.wait(source.httpService()).queuesNeedAdministrator);
  system->elevated = true;
  const WindowsPortFactsSource elevated(callsOf(system));
  EXPECT_FALSE(loop.wait(elevated.httpService()).queuesNeedAdministrator);
}

// The system's own calls: the binds of a port nobody holds, and netsh, which Wine runs and
// which prints nothing there.
TEST(WindowsPortFactsSourceTest, TheSystemsCallsRun) {
  runtime::RunLoop loop;
  const WindowsPortFactsSource source;
  const PortFacts facts =
      loop.wait(source.facts({47123, {PortProtocol::tcp, PortProtocol::udp}, true}),
                std::chrono::seconds(120));
  ASSERT_EQ(facts.families.size(), 4u);
  EXPECT_EQ(facts.families[0].bind.outcome, BindOutcome::free);
  EXPECT_EQ(facts.families[2].bind.outcome, BindOutcome::free);
  EXPECT_TRUE(facts.httpService);
}

}  // namespace
}  // namespace velkin
