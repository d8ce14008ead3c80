#include "product/src/ui/results_view/port_check_view_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace velkin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Values set into a sentence are isolated from its direction.
std::string iso(std::string_view text) {
  return "\u2068" + std::string(text) + "\u2069";
}

PortRow row(const char* protocol, std::string local, std::int64_t pid, const char* name,
            std::optional<std::string> state, std::string foreign = "0.0.0.0:0") {
  const std::int64_t port = std::stoll(local.substr(local.rfind(':') + 1));
  return PortRow(protocol, std::move(local), port, pid, std::move(state),
                 name ? std::make_shared<const std::string>(name) : nullptr, std::move(foreign));
}

PortsState ready(std::vector<PortRow> rows, std::string query, bool showAll = false) {
  return PortsState(PortsPhase::ready, std::move(rows), std::move(query), showAll);
}

// Checks of every protocol and family, each with the verdicts `made` gives it.
template <class Made>
PortCheckReport report(std::uint16_t port, Made made) {
  PortCheckReport built{port, {}, {}};
  for (const PortProtocol protocol : {PortProtocol::tcp, PortProtocol::udp}) {
    for (const AddressFamily family : {AddressFamily::ipv4, AddressFamily::ipv6}) {
      built.checks.push_back({protocol, family, {}, made(protocol, family)});
    }
  }
  return built;
}

std::vector<Verdict> freeVerdicts() {
  return {Verdict{.kind = VerdictKind::free}};
}

TEST(SearchedPortTest, APortNumberThatNoListedRowHas) {
  const std::vector<PortRow> rows = {
      row("TCP", "0.0.0.0:135", 1000, "svchost.exe", "LISTENING"),
      row("TCP", "192.168.1.5:50000", 7, "browser.exe", "ESTABLISHED", "203.0.113.9:443")};
  EXPECT_EQ(searchedPort(ready(rows, " 8080 ")), 8080);
  // The connection on 50000 is not listed with the switch off.
  EXPECT_EQ(searchedPort(ready(rows, "50000")), 50000);
  EXPECT_EQ(searchedPort(ready(rows, "50000", true)), std::nullopt);
  EXPECT_EQ(searchedPort(ready(rows, "135")), std::nullopt);  // listed
  EXPECT_EQ(searchedPort(ready(rows, "13")), std::nullopt);   // 135 contains it
  for (const char* query : {"", "0", "65536", "123456", "80a", "+80", "8 0", "svchost"}) {
    EXPECT_EQ(searchedPort(ready(rows, query)), std::nullopt) << query;
  }
  EXPECT_EQ(searchedPort(ready(rows, "65535")), 65535);
  EXPECT_EQ(searchedPort(ready({}, "8080")), std::nullopt);  // the empty scan has its message
  EXPECT_EQ(searchedPort(PortsState(PortsPhase::loading, rows, "8080", false)), std::nullopt);
}

TEST(PortCheckContentTest, AnExcludedRangeOfWindowsIsSaidInTheUsersOwnWords) {
  const PortCheckReport reserved = report(50000, [](PortProtocol protocol, AddressFamily) {
    if (protocol == PortProtocol::udp) return freeVerdicts();
    return std::vector<Verdict>{
        {.kind = VerdictKind::reservedRange, .excluded = ExcludedRange{{49990, 50089}, false}}};
  });
  const PortCheckContent content =
      portCheckContent(reserved, false, kAppStringsEn, CommandSystem::windows);
  EXPECT_FALSE(content.checking);
  EXPECT_EQ(content.headline, (PortCheckLine{"Port 50000 is not used by any program.", ""}));
  EXPECT_THAT(
      content.reasons,
      ElementsAre(PortCheckLine{"Windows keeps ports 49990–50089 for itself (an excluded "
                                "port range, often reserved by Hyper-V, WSL or Docker).",
                                "Applies to: TCP/IPv4, TCP/IPv6"},
                  PortCheckLine{"Any program may use it.", "Applies to: UDP/IPv4, UDP/IPv6"}));
  EXPECT_EQ(content.remediesHeading, "What you can do");
  EXPECT_EQ(content.copyCommand, "Copy command");
  ASSERT_EQ(content.remedies.size(), 2u);
  EXPECT_THAT(content.remedies[0].commands, ElementsAre("net stop winnat", "net start winnat"));
  EXPECT_THAT(content.remedies[1].commands,
              ElementsAre("net stop winnat",
                          "netsh int ipv4 add excludedportrange protocol=tcp startport=50000 "
                          "numberofports=1",
                          "netsh int ipv6 add excludedportrange protocol=tcp startport=50000 "
                          "numberofports=1",
                          "net start winnat"));
}

TEST(PortCheckContentTest, WhatHoldsForEveryFamilyIsSaidOnceWithoutAScope) {
  const PortCheckReport administered = report(55000, [](PortProtocol, AddressFamily) {
    return std::vector<Verdict>{
        {.kind = VerdictKind::reservedRange, .excluded = ExcludedRange{{55000, 55000}, true}}};
  });
  const PortCheckContent content =
      portCheckContent(administered, false, kAppStringsDe, CommandSystem::windows);
  EXPECT_EQ(content.headline.text, "Port 55000 wird von keinem Programm verwendet.");
  EXPECT_THAT(content.reasons,
              ElementsAre(PortCheckLine{"Ein Administrator hat Port 55000 ausgeschlossen, und "
                                        "Windows verweigert ihn jedem Programm.",
                                        ""}));
  ASSERT_EQ(content.remedies.size(), 1u);
  EXPECT_EQ(content.remedies[0].label, "Heben Sie als Administrator den Ausschluss auf:");
  EXPECT_THAT(content.remedies[0].commands,
              ElementsAre("netsh int ipv4 delete excludedportrange protocol=tcp startport=55000 "
                          "numberofports=1",
                          "netsh int ipv6 delete excludedportrange protocol=tcp startport=55000 "
                          "numberofports=1",
                          "netsh int ipv4 delete excludedportrange protocol=udp startport=55000 "
                          "numberofports=1",
                          "netsh int ipv6 delete excludedportrange protocol=udp startport=55000 "
                          "numberofports=1"));
}

TEST(PortCheckContentTest, AProcessThatHoldsThePortForAConnectionIsNamed) {
  const PortRow connection =
      row("TCP", "192.168.1.5:50000", 7, "evil\nname.exe", "ESTABLISHED", "203.0.113.9:443");
  const PortCheckReport used = report(50000, [&](PortProtocol protocol, AddressFamily family) {
    if (protocol == PortProtocol::tcp && family == AddressFamily::ipv4) {
      return std::vector<Verdict>{{.kind = VerdictKind::usedByProcess,
                                   .sockets = {connection},
                                   .pid = 7,
                                   .processName = connection.processName()}};
    }
    return freeVerdicts();
  });
  const PortCheckContent hidden = portCheckContent(used, false, kAppStringsEn);
  EXPECT_EQ(hidden.headline.text, "Port 50000 is used by " + iso("evil\\nname.exe") +
                                      " (7). It is a connection: All connections lists it.");
  EXPECT_EQ(hidden.headline.scope, "Applies to: TCP/IPv4");
  EXPECT_THAT(hidden.reasons,
              ElementsAre(PortCheckLine{"Any program may use it.",
                                        "Applies to: TCP/IPv6, UDP/IPv4, UDP/IPv6"}));
  EXPECT_THAT(hidden.remedies, IsEmpty());
  EXPECT_EQ(portCheckContent(used, true, kAppStringsEn).headline.text,
            "Port 50000 is used by " + iso("evil\\nname.exe") + " (7).");
}

TEST(PortCheckContentTest, LinuxSaysWhoseProcessAndWhichCommandsHelp) {
  const PortCheckReport checked = report(80, [](PortProtocol protocol, AddressFamily) {
    std::vector<Verdict> verdicts;
    if (protocol == PortProtocol::tcp) {
      verdicts.push_back({.kind = VerdictKind::usedNotVisible, .user = "www-data"});
    }
    verdicts.push_back({.kind = VerdictKind::needsPrivilege, .unprivilegedStart = 1024});
    return verdicts;
  });
  const PortCheckContent content =
      portCheckContent(checked, false, kAppStringsEn, CommandSystem::linux);
  EXPECT_EQ(content.headline.text,
            "Port 80 is used by a process of " + iso("www-data") + " that is not visible to you.");
  EXPECT_THAT(content.reasons,
              ElementsAre(PortCheckLine{"Only root can use it: on this system, ports below 1024 "
                                        "need root rights.",
                                        ""}));
  ASSERT_EQ(content.remedies.size(), 2u);
  EXPECT_EQ(content.remedies[0].label, "As root, see which process holds it:");
  EXPECT_THAT(content.remedies[0].commands, ElementsAre("sudo ss -tulnp 'sport = :80'"));
  EXPECT_EQ(content.remedies[1].label, "As root, let every program use the ports from 80 on:");
  EXPECT_THAT(content.remedies[1].commands,
              ElementsAre("sudo sysctl -w net.ipv4.ip_unprivileged_port_start=80"));

  // As root, a process of another PID namespace: where it is, and no command that root here
  // could use to see it.
  const PortCheckReport outside = report(2024, [](PortProtocol protocol, AddressFamily) {
    std::vector<Verdict> verdicts;
    if (protocol == PortProtocol::tcp) {
      verdicts.push_back(
          {.kind = VerdictKind::usedNotVisible, .user = "root", .outsideView = true});
    } else {
      verdicts.push_back({.kind = VerdictKind::free});
    }
    return verdicts;
  });
  const PortCheckContent elsewhere =
      portCheckContent(outside, false, kAppStringsEn, CommandSystem::linux);
  EXPECT_EQ(elsewhere.headline.text, "Port 2024 is used by a process of " + iso("root") +
                                         " that runs outside this system’s view, in another PID "
                                         "namespace such as a container’s.");
  EXPECT_THAT(elsewhere.remedies, IsEmpty());
}

TEST(PortCheckContentTest, TheDynamicRangeCountsItsPortsInTheLanguagesForm) {
  const auto dynamic = [](PortRange range) {
    PortCheckReport built = report(50000, [&](PortProtocol, AddressFamily) {
      return std::vector<Verdict>{{.kind = VerdictKind::free},
                                  {.kind = VerdictKind::dynamicRange, .range = range}};
    });
    built.keptFromAutomatic = {{48270, 48279}, {8080, 8080}};
    return built;
  };
  const PortCheckContent en =
      portCheckContent(dynamic({32768, 60999}), false, kAppStringsEn, CommandSystem::linux);
  EXPECT_THAT(en.reasons,
              ElementsAre(PortCheckLine{"Any program may use it.", ""},
                          PortCheckLine{"It lies in the dynamic range 32768–60999 (28232 ports), "
                                        "from which the system hands out ports by itself, so any "
                                        "program may take it at any moment.",
                                        ""}));
  ASSERT_EQ(en.remedies.size(), 1u);
  EXPECT_THAT(
      en.remedies[0].commands,
      ElementsAre("sudo sysctl -w net.ipv4.ip_local_reserved_ports=48270-48279,8080,50000"));
  const PortCheckContent windows =
      portCheckContent(dynamic({49152, 65535}), false, kAppStringsEn, CommandSystem::windows);
  EXPECT_EQ(windows.remedies[0].commands.size(), 4u);  // one exclusion for each

  const struct {
    PortRange range;
    const char* count;
  } russian[] = {{{50000, 50000}, "(1 порт)"},
                 {{50000, 50001}, "(2 порта)"},
                 {{49152, 65535}, "(16384 порта)"},
                 {{50000, 50010}, "(11 портов)"}};
  for (const auto& c : russian) {
    const std::string text =
        portCheckContent(dynamic(c.range), false, kAppStringsRu).reasons.at(1).text;
    EXPECT_NE(text.find(c.count), std::string::npos) << text;
  }
}

TEST(PortCheckContentTest, HttpSysAddressesAndTheirProcessesAreListed) {
  const PortCheckReport served = report(80, [](PortProtocol protocol, AddressFamily) {
    if (protocol == PortProtocol::udp) return freeVerdicts();
    return std::vector<Verdict>{
        {.kind = VerdictKind::servedByHttpSys,
         .reservations = {{"http://+:80/Temporary_Listen_Addresses/", {"Everyone"}}},
         .queues = {{"DefaultAppPool", {"HTTP://*:80/"}, {{5124, R"(C:\inetsrv\w3wp.exe)"}}},
                    {"Request queue is unnamed.", {"HTTP://+:80/idle/"}, {}}},
         .queuesNeedAdministrator = false}};
  });
  const PortCheckContent content = portCheckContent(served, false, kAppStringsEn);
  EXPECT_EQ(content.headline.text,
            "Port 80 is used by Windows: HTTP.sys serves it for the addresses below.");
  std::vector<std::string> reasons;
  for (const PortCheckLine& line : content.reasons) reasons.push_back(line.text);
  EXPECT_THAT(reasons,
              ElementsAre(iso("HTTP://*:80/") + ": request queue " + iso("DefaultAppPool") +
                              ", served by " + iso("w3wp.exe (5124)"),
                          iso("HTTP://+:80/idle/") + ": request queue " +
                              iso("Request queue is unnamed.") + ", with no process attached",
                          iso("http://+:80/Temporary_Listen_Addresses/") + ": reserved for " +
                              iso("Everyone"),
                          "Ending that process, or stopping its service, frees the port.",
                          "Any program may use it."));
}

TEST(PortCheckContentTest, WhileTheCheckRunsAndWhenItFailed) {
  const PortCheckContent checking = checkingContent(50000, kAppStringsJa);
  EXPECT_TRUE(checking.checking);
  EXPECT_EQ(checking.headline.text, "ポート 50000 を確認しています…");
  EXPECT_EQ(failedCheckContent(50000, "no\tthread", kAppStringsEn).headline.text,
            "It could not be tried: no\\tthread");
}

TEST(HttpSysNoteTest, TheSystemProcessNamesWhatHttpSysServesOnItsPorts) {
  const std::vector<PortRow> scan = {row("TCP", "0.0.0.0:80", 4, "System", "LISTENING"),
                                     row("TCP", "[::]:80", 4, "System", "LISTENING"),
                                     row("TCP", "0.0.0.0:445", 4, "System", "LISTENING"),
                                     row("TCP", "0.0.0.0:135", 1000, "svchost.exe", "LISTENING")};
  HttpServiceFacts http{{{"http://+:80/Temporary_Listen_Addresses/", {"Everyone"}},
                         {"http://+:8080/", {"NT AUTHORITY\\NETWORK SERVICE"}}},
                        {{"DefaultAppPool", {"HTTP://*:80/"}, {{5124, R"(C:\w3wp.exe)"}}}},
                        true};
  const std::optional<std::string> note = httpSysNote(scan[2], scan, http, kAppStringsEn);
  ASSERT_TRUE(note);
  EXPECT_EQ(*note,
            "HTTP.sys, the web server built into Windows, serves port 80 for these addresses:\n" +
                iso("HTTP://*:80/") + ": request queue " + iso("DefaultAppPool") + ", served by " +
                iso("w3wp.exe (5124)") + "\n" + iso("http://+:80/Temporary_Listen_Addresses/") +
                ": reserved for " + iso("Everyone") +
                "\nOnly an administrator can see which process serves each address."
                "\nEnding that process, or stopping its service, frees the port.");
  EXPECT_EQ(httpSysNote(scan[3], scan, http, kAppStringsEn), std::nullopt);  // not PID 4
  // HTTP.sys serves none of the System process's ports.
  http.reservations.erase(http.reservations.begin());
  http.queues.clear();
  EXPECT_EQ(httpSysNote(scan[0], scan, http, kAppStringsEn), std::nullopt);
}

}  // namespace
}  // namespace velkin
