#include "product/src/logic/port_check/port_verdicts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::uint16_t kPort = 50000;

PortRow row(const char* protocol, std::string local, std::int64_t pid, const char* name,
            std::optional<std::string> state = std::nullopt,
            OwnerStatus status = OwnerStatus::known, std::optional<std::string> user = {}) {
  std::shared_ptr<const ProcessDetails> details;
  if (user) details = std::make_shared<const ProcessDetails>(ProcessDetails{.user = user});
  const std::int64_t port = std::stoll(local.substr(local.rfind(':') + 1));
  return PortRow(protocol, std::move(local), port, status == OwnerStatus::known ? pid : 0,
                 std::move(state), name ? std::make_shared<const std::string>(name) : nullptr,
                 "0.0.0.0:0", std::move(details), status);
}

FamilyFacts family(PortProtocol protocol, AddressFamily addressFamily,
                   BindOutcome outcome = BindOutcome::free) {
  return {protocol, addressFamily, {outcome, outcome == BindOutcome::free ? 0 : 1, {}}, {}, {}};
}

// Every protocol and family with one bind outcome.
PortFacts facts(BindOutcome outcome = BindOutcome::free, std::uint16_t port = kPort) {
  PortFacts made{.port = port};
  for (const PortProtocol protocol : {PortProtocol::tcp, PortProtocol::udp}) {
    for (const AddressFamily addressFamily : {AddressFamily::ipv4, AddressFamily::ipv6}) {
      made.families.push_back(family(protocol, addressFamily, outcome));
    }
  }
  return made;
}

std::vector<VerdictKind> kinds(const FamilyVerdicts& check) {
  std::vector<VerdictKind> found;
  for (const Verdict& verdict : check.verdicts) found.push_back(verdict.kind);
  return found;
}

TEST(JudgePortTest, AFreePortIsFreeInEveryProtocolAndFamily) {
  const PortCheckReport report = judgePort(facts(), {});
  ASSERT_EQ(report.checks.size(), 4u);
  for (const FamilyVerdicts& check : report.checks) {
    EXPECT_THAT(kinds(check), ElementsAre(VerdictKind::free));
    EXPECT_TRUE(check.free());
  }
  EXPECT_TRUE(report.free());
  EXPECT_EQ(report.checks[0].protocol, PortProtocol::tcp);
  EXPECT_EQ(report.checks[1].family, AddressFamily::ipv6);
  EXPECT_EQ(report.checks[2].protocol, PortProtocol::udp);
}

TEST(JudgePortTest, TheDynamicRangeIsSaidAndLeavesThePortFree) {
  PortFacts made = facts();
  for (FamilyFacts& each : made.families) each.dynamicRange = PortRange{49152, 65535};
  made.families[3].dynamicRange = PortRange{1025, 5000};  // UDP over IPv6 hands out others
  const PortCheckReport report = judgePort(made, {});
  EXPECT_THAT(kinds(report.checks[0]), ElementsAre(VerdictKind::free, VerdictKind::dynamicRange));
  EXPECT_EQ(report.checks[0].verdicts[1].range, (PortRange{49152, 65535}));
  EXPECT_THAT(kinds(report.checks[3]), ElementsAre(VerdictKind::free));
  EXPECT_TRUE(report.free());
}

TEST(JudgePortTest, APortKeptFromAutomaticAssignmentIsFreeAndNotDynamic) {
  PortFacts made = facts();
  for (FamilyFacts& each : made.families) each.dynamicRange = PortRange{32768, 60999};
  made.keptFromAutomatic = {{8080, 8080}, {49990, 50010}};
  const PortCheckReport report = judgePort(made, {});
  for (const FamilyVerdicts& check : report.checks) {
    EXPECT_THAT(kinds(check), ElementsAre(VerdictKind::free, VerdictKind::keptFromAutomatic));
  }
  EXPECT_TRUE(report.free());
}

TEST(JudgePortTest, ProcessesThatHoldThePortAreNamedWithTheirSockets) {
  const std::vector<PortRow> rows = {
      row("TCP", "0.0.0.0:50000", 1200, "node.exe", "LISTENING"),
      row("TCP", "127.0.0.1:50000", 1200, "node.exe", "LISTENING"),
      row("TCP", "0.0.0.0:50000", 7, "browser.exe", "ESTABLISHED"),
      row("TCP", "0.0.0.0:443", 1200, "node.exe", "LISTENING"),  // another port
      row("UDP", "0.0.0.0:50000", 9, "dns.exe"),                 // another protocol
  };
  PortFacts made = facts();
  made.families[0].bind = {BindOutcome::inUse, 98, "Address already in use"};
  const FamilyVerdicts tcp4 = judgePort(made, rows).checks[0];
  ASSERT_THAT(kinds(tcp4), ElementsAre(VerdictKind::usedByProcess, VerdictKind::usedByProcess));
  EXPECT_EQ(tcp4.verdicts[0].pid, 1200);
  EXPECT_EQ(*tcp4.verdicts[0].processName, "node.exe");
  ASSERT_EQ(tcp4.verdicts[0].sockets.size(), 2u);
  EXPECT_EQ(tcp4.verdicts[0].sockets[1].localAddress(), "127.0.0.1:50000");
  EXPECT_EQ(tcp4.verdicts[1].pid, 7);
  EXPECT_FALSE(tcp4.free());
  EXPECT_FALSE(judgePort(made, rows).free());
}

TEST(JudgePortTest, ABindThatFindsThePortFreeOutweighsAnOlderScan) {
  // The process ended after the scan: the bind, made later, takes the port.
  const std::vector<PortRow> rows = {row("TCP", "0.0.0.0:50000", 1200, "node.exe", "LISTENING")};
  const PortCheckReport report = judgePort(facts(), rows);
  EXPECT_THAT(kinds(report.checks[0]), ElementsAre(VerdictKind::free));
}

TEST(JudgePortTest, ASocketOfTheOtherFamilyCountsWhenTheFamilyHasNoneOfItsOwn) {
  // A dual-stack listener of [::] takes IPv4 too.
  const std::vector<PortRow> rows = {row("TCP", "[::]:50000", 300, "java", "LISTEN")};
  PortFacts made = facts();
  made.families[0].bind.outcome = BindOutcome::inUse;
  made.families[1].bind.outcome = BindOutcome::inUse;
  const PortCheckReport report = judgePort(made, rows);
  EXPECT_THAT(kinds(report.checks[0]), ElementsAre(VerdictKind::usedByProcess));
  EXPECT_THAT(kinds(report.checks[1]), ElementsAre(VerdictKind::usedByProcess));
  EXPECT_THAT(kinds(report.checks[2]), ElementsAre(VerdictKind::free));
}

TEST(JudgePortTest, SocketsWithoutAVisibleProcessAreGroupedByWhatIsKnown) {
  const std::vector<PortRow> rows = {
      row("TCP", "0.0.0.0:50000", 0, nullptr, "LISTEN", OwnerStatus::notVisible, "postgres"),
      row("TCP", "10.0.0.2:50000", 0, nullptr, "ESTAB", OwnerStatus::notVisible, "postgres"),
      row("TCP", "10.0.0.2:50000", 0, nullptr, "TIME_WAIT", OwnerStatus::noProcess),
      row("TCP", "10.0.0.2:50000", 0, nullptr, "FIN_WAIT_2", OwnerStatus::noProcess),
      // No process holds a listener: the kernel's own (a network file system), or one on its way
      // from one process to another; not a closed connection.
      row("TCP", "0.0.0.0:50000", 0, nullptr, "LISTENING", OwnerStatus::noProcess),
  };
  const FamilyVerdicts tcp4 = judgePort(facts(BindOutcome::inUse), rows).checks[0];
  ASSERT_THAT(kinds(tcp4), ElementsAre(VerdictKind::usedNotVisible, VerdictKind::usedWithoutProcess,
                                       VerdictKind::heldWithoutProcess));
  EXPECT_EQ(tcp4.verdicts[0].user, "postgres");
  EXPECT_EQ(tcp4.verdicts[0].sockets.size(), 2u);
  EXPECT_EQ(tcp4.verdicts[1].sockets.size(), 2u);
  EXPECT_EQ(tcp4.verdicts[2].sockets.size(), 1u);
}

TEST(JudgePortTest, InUseWithoutASocketInTheScanIsSaidSo) {
  const FamilyVerdicts tcp4 = judgePort(facts(BindOutcome::inUse), {}).checks[0];
  EXPECT_THAT(kinds(tcp4), ElementsAre(VerdictKind::usedUnlisted));
  EXPECT_FALSE(tcp4.free());
}

TEST(JudgePortTest, AnExcludedRangeKeepsThePortWhateverTheBindFound) {
  for (const BindOutcome bind : {BindOutcome::refused, BindOutcome::free}) {
    PortFacts made = facts(bind);
    made.families[0].excluded = {{{49990, 50089}, false}};
    made.families[1].excluded = {{{50000, 50000}, true}};
    const PortCheckReport report = judgePort(made, {});
    EXPECT_THAT(kinds(report.checks[0]), ElementsAre(VerdictKind::reservedRange));
    EXPECT_EQ(report.checks[0].verdicts[0].excluded, (ExcludedRange{{49990, 50089}, false}));
    EXPECT_TRUE(report.checks[1].verdicts[0].excluded->administered);
    EXPECT_FALSE(report.free());
  }
}

TEST(JudgePortTest, ARefusedBindWithoutAReasonIsSaidToBeRefused) {
  const FamilyVerdicts tcp4 = judgePort(facts(BindOutcome::refused), {}).checks[0];
  EXPECT_THAT(kinds(tcp4), ElementsAre(VerdictKind::refused));
}

TEST(JudgePortTest, APortBelowTheUnprivilegedStartNeedsRootWhoeverTries) {
  // Refused for an ordinary user, bound by root: not free for an ordinary program either way.
  for (const BindOutcome bind : {BindOutcome::refused, BindOutcome::free}) {
    PortFacts made = facts(bind, 80);
    made.unprivilegedStart = 1024;
    const PortCheckReport report = judgePort(made, {});
    EXPECT_THAT(kinds(report.checks[2]), ElementsAre(VerdictKind::needsPrivilege));
    EXPECT_EQ(report.checks[2].verdicts[0].unprivilegedStart, 1024);
    EXPECT_FALSE(report.free());
  }
  PortFacts open = facts(BindOutcome::free, 80);
  open.unprivilegedStart = 0;  // every port for everyone
  EXPECT_TRUE(judgePort(open, {}).free());
  PortFacts atStart = facts(BindOutcome::free, 1024);
  atStart.unprivilegedStart = 1024;
  EXPECT_TRUE(judgePort(atStart, {}).free());
}

TEST(JudgePortTest, TheSystemProcessServesHttpSysAddressesOfThePort) {
  const std::vector<PortRow> rows = {row("TCP", "0.0.0.0:80", 4, "System", "LISTENING"),
                                     row("TCP", "0.0.0.0:445", 4, "System", "LISTENING")};
  PortFacts made = facts(BindOutcome::inUse, 80);
  made.httpService = HttpServiceFacts{
      {{"http://+:80/Temporary_Listen_Addresses/", {"Everyone"}}, {"http://+:8080/", {}}},
      {{"DefaultAppPool", {"HTTP://*:80/", "HTTP://*:8080/"}, {{5124, R"(C:\w3wp.exe)"}}},
       {"Other", {"HTTPS://+:443/"}, {}}},
      false};
  const FamilyVerdicts tcp4 = judgePort(made, rows).checks[0];
  ASSERT_THAT(kinds(tcp4), ElementsAre(VerdictKind::servedByHttpSys));
  const Verdict& http = tcp4.verdicts[0];
  ASSERT_EQ(http.reservations.size(), 1u);
  EXPECT_EQ(http.reservations[0].url, "http://+:80/Temporary_Listen_Addresses/");
  ASSERT_EQ(http.queues.size(), 1u);
  EXPECT_THAT(http.queues[0].urls, ElementsAre("HTTP://*:80/"));
  EXPECT_EQ(http.queues[0].processes[0].pid, 5124);
  EXPECT_EQ(http.sockets.size(), 1u);

  // Port 445 is the system's too, but HTTP.sys does not serve it.
  PortFacts smb = made;
  smb.port = 445;
  const FamilyVerdicts tcp4Smb = judgePort(smb, rows).checks[0];
  ASSERT_THAT(kinds(tcp4Smb), ElementsAre(VerdictKind::usedByProcess));
  EXPECT_EQ(tcp4Smb.verdicts[0].pid, 4);
}

TEST(JudgePortTest, ABindThatCouldNotBeTriedIsNoFreePort) {
  PortFacts made = facts();
  made.families[0].bind = {BindOutcome::failed, 105, "No buffer space available"};
  const PortCheckReport report = judgePort(made, {});
  EXPECT_THAT(kinds(report.checks[0]), ElementsAre(VerdictKind::notTried));
  EXPECT_EQ(report.checks[0].verdicts[0].bind.systemText, "No buffer space available");
  EXPECT_FALSE(report.free());
}

TEST(JudgePortTest, AFamilyTheSystemDoesNotHaveCountsForNothing) {
  PortFacts made = facts();
  made.families[1].bind.outcome = BindOutcome::familyUnavailable;
  made.families[3].bind.outcome = BindOutcome::familyUnavailable;
  made.unprivilegedStart = 1024;
  const PortCheckReport report = judgePort(made, {});
  EXPECT_FALSE(report.checks[1].available());
  EXPECT_THAT(report.checks[1].verdicts, IsEmpty());
  EXPECT_TRUE(report.free());

  for (FamilyFacts& each : made.families) each.bind.outcome = BindOutcome::familyUnavailable;
  EXPECT_FALSE(judgePort(made, {}).free());
}

TEST(UrlPortTest, ThePortOfAnAddressIsItsOwnOrItsSchemes) {
  const struct {
    const char* url;
    std::optional<std::uint16_t> port;
  } cases[] = {
      {"http://+:80/Temporary_Listen_Addresses/", 80},
      {"HTTP://*:8080/", 8080},
      {"https://localhost:44300/api/", 44300},
      {"http://contoso.example/", 80},
      {"HTTPS://+/", 443},
      {"http://[::1]:5000/", 5000},
      {"http://[fe80::1%7]/", 80},
      {"http://+:0/", std::nullopt},
      {"http://+:65536/", std::nullopt},
      {"http://+:/", std::nullopt},
      {"http://[::1/", std::nullopt},
      {"ftp://+:21/", std::nullopt},
      {"http://", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(urlPort(c.url), c.port) << c.url;
}

}  // namespace
}  // namespace velkin
