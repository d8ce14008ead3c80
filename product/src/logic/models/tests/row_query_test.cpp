#include "product/src/logic/models/row_query.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "product/src/logic/models/ports_state.h"
#include "product/src/logic/models/row_filters.h"

namespace velkin {
namespace {

std::shared_ptr<const std::string> text(const char* value) {
  return std::make_shared<const std::string>(value);
}

// Rows of every kind a term tells apart; the port names stand for the services file's.
std::shared_ptr<const std::vector<PortRow>> sampleRows() {
  const auto nginx = std::make_shared<const ProcessDetails>(
      ProcessDetails{.path = "/usr/sbin/nginx", .user = "root", .services = {"nginx.service"}});
  const auto postgres = std::make_shared<const ProcessDetails>(
      ProcessDetails{.path = "/usr/lib/postgresql/15/bin/postgres", .user = "postgres"});
  const auto svchost = std::make_shared<const ProcessDetails>(
      ProcessDetails{.path = "C:\\Windows\\System32\\svchost.exe",
                     .user = "NT AUTHORITY\\SYSTEM",
                     .services = {"Dnscache"}});
  std::vector<PortRow> rows;
  rows.push_back(
      PortRow("TCP", "0.0.0.0:80", 80, 812, "LISTENING", text("nginx"), "0.0.0.0:0", nginx)
          .withPortName(text("http")));
  rows.push_back(PortRow("TCP", "[::]:80", 80, 812, "LISTENING", text("nginx"), "[::]:0", nginx)
                     .withPortName(text("http")));
  rows.push_back(PortRow("TCP", "127.0.0.1:5432", 5432, 1234, "LISTENING", text("postgres"),
                         "0.0.0.0:0", postgres)
                     .withPortName(text("postgresql")));
  rows.push_back(
      PortRow("UDP", "0.0.0.0:53", 53, 1000, std::nullopt, text("svchost.exe"), "*:*", svchost)
          .withPortName(text("domain")));
  rows.push_back(
      PortRow("UDP", "[::1]:5353", 5353, 1000, std::nullopt, text("svchost.exe"), "*:*", svchost));
  rows.push_back(PortRow("TCP", "10.0.0.5:50000", 50000, 1234, "ESTABLISHED", text("postgres"),
                         "10.0.3.7:5432", postgres));
  rows.push_back(PortRow("TCP", "10.0.0.5:50001", 50001, 0, "TIME_WAIT", nullptr,
                         "140.82.112.3:443", nullptr, OwnerStatus::noProcess));
  rows.push_back(PortRow("TCP", "[::ffff:127.0.0.1]:8080", 8080, 4312, "CLOSE_WAIT",
                         text("My App.exe"), "[::ffff:127.0.0.1]:51000"));
  return std::make_shared<const std::vector<PortRow>>(std::move(rows));
}

std::vector<std::int64_t> portsOf(const FilteredRows& rows) {
  std::vector<std::int64_t> ports;
  for (const PortRow& row : rows) ports.push_back(row.port());
  return ports;
}

TEST(RowQueryTest, WordsAndTermsMustAllHold) {
  const struct {
    const char* query;
    std::vector<std::int64_t> expected;
  } cases[] = {
      // Plain words as the search always took them, and now one after another.
      {"nginx", {80, 80}},
      {"NGINX 80", {80, 80}},
      {"postgres 50000", {50000}},
      {"postgresql", {5432, 50000}},  // the port's name, or the path
      // Every key, in any letter case.
      {"port:80", {80, 80}},
      {"PORT:8", {}},  // a port is never found as part of a longer one
      {"port:5000-50000", {5432, 5353, 50000, 8080}},
      {"port:53|5353", {53, 5353}},
      {"pid:1234", {5432, 50000}},
      {"pid:0", {}},  // a socket without a known process has no PID 0
      {"pid:123", {}},
      {"process:NGI", {80, 80}},
      {"name:svchost", {53, 5353}},
      {"process:\"my app\"", {8080}},  // quotes keep the blank
      {"user:system", {53, 5353}},
      {"user:root", {80, 80}},
      {"proto:udp", {53, 5353}},
      {"proto:tcp6", {80, 8080}},
      {"proto:udp4", {53}},
      {"proto:tcp4|udp6", {80, 5432, 5353, 50000, 50001}},
      {"proto:sctp", {}},
      {"state:established", {50000}},
      {"state:time-wait", {50001}},
      {"state:listen", {}},  // the whole word, not a part of it
      {"local:127.0.0.1", {5432, 8080}},
      {"remote:10.0.", {50000}},
      {"remote:0.0.0.0", {}},  // a listener has no peer
      {"service:postgresql", {5432}},
      {"service:dnscache", {53, 5353}},  // the process's services too
      {"service:nginx.service", {80, 80}},
      // Exclusions.
      {"-process:svchost", {80, 80, 5432, 50000, 50001, 8080}},
      {"-state:time_wait -state:listening", {53, 5353, 50000, 8080}},
      {"postgres -port:5432", {50000}},
      // A key nobody knows, or nothing after the colon: the whole token is a plain word.
      {"[::]:80", {80}},
      {"127.0.0.1:5432", {5432}},
      {"ffff:127", {8080}},
      {"port:", {}},
      {"foo:bar", {}},
      // A value that cannot be what its key names matches nothing, even excluded.
      {"port:abc", {}},
      {"-port:abc", {80, 80, 5432, 53, 5353, 50000, 50001, 8080}},
      {"pid:-1", {}},
  };
  const auto rows = sampleRows();
  for (const auto& c : cases) {
    const PortsState state(PortsPhase::ready, rows, c.query, true);
    EXPECT_EQ(portsOf(state.filtered()), c.expected) << "query '" << c.query << "'";
  }
}

// Sockets of other network namespaces and behind relays: the container and netns terms, and the
// plain words that find the same places.
TEST(RowQueryTest, ContainerAndNamespaceTermsFindWhereASocketLives) {
  const ContainerRef web{"docker", "3f2a1b9c0d4e5f60718293a4b5c6d7e8", "web"};
  const ContainerRef db{"podman", "9e8d7c6b5a4f3e2d1c0b", std::nullopt};
  const auto inWeb = std::make_shared<const NetworkPlace>(
      NetworkPlace{.key = 4026532235, .inode = 4026532235, .memberPid = 700, .container = web});
  const auto named = std::make_shared<const NetworkPlace>(
      NetworkPlace{.key = 4026532300, .inode = 4026532300, .name = "blue", .memberPid = 800});
  const auto unreadable =
      std::make_shared<const NetworkPlace>(NetworkPlace{.key = 99, .memberPid = 31932});
  auto rows = std::make_shared<std::vector<PortRow>>();
  rows->push_back(PortRow("TCP", "0.0.0.0:80", 80, 700, "LISTENING", text("nginx"), "0.0.0.0:0")
                      .withPlace(inWeb));
  rows->push_back(PortRow("TCP", "0.0.0.0:9000", 9000, 800, "LISTENING", text("app"), "0.0.0.0:0")
                      .withPlace(named));
  rows->push_back(PortRow("UDP", "[::]:5353", 5353, 0, std::nullopt, nullptr, "*:*", nullptr,
                          OwnerStatus::notVisible)
                      .withPlace(unreadable));
  // docker-proxy on this system's own namespace, passing 5432 on to the container db.
  rows->push_back(
      PortRow("TCP", "0.0.0.0:5432", 5432, 900, "LISTENING", text("docker-proxy"), "0.0.0.0:0")
          .withRelay(std::make_shared<const RelayedOwner>(
              RelayedOwner{.kind = RelayKind::dockerProxy, .container = db})));
  rows->push_back(PortRow("TCP", "127.0.0.1:631", 631, 1, "LISTENING", text("cupsd"), "0.0.0.0:0"));

  const struct {
    const char* query;
    std::vector<std::int64_t> expected;
  } cases[] = {
      {"container:web", {80}},
      {"container:WEB", {80}},
      {"container:3f2a1b", {80}},          // by its id
      {"container:docker", {80}},          // by its runtime
      {"container:9e8d7c6b5a4f", {5432}},  // the container a relay passes the port on to
      {"container:podman|web", {80, 5432}},
      {"-container:web", {9000, 5353, 5432, 631}},
      {"container:nothing", {}},
      {"netns:blue", {9000}},
      {"netns:4026532235", {80}},   // "net:[INODE]" as csv gives it
      {"netns:net:[", {80}},        // the first colon ends the key
      {"netns:pid:31932", {5353}},  // an inode only root may read
      {"-netns:net", {9000, 5353, 5432, 631}},
      {"proto:tcp -netns:b container:web", {80}},
      // Plain words find the container, the namespace's name and what a relay passes on to.
      {"web", {80}},
      {"blue", {9000}},
      {"podman", {5432}},
  };
  const auto shared = std::shared_ptr<const std::vector<PortRow>>(rows);
  for (const auto& c : cases) {
    const PortsState state(PortsPhase::ready, shared, c.query, true);
    EXPECT_EQ(portsOf(state.filtered()), c.expected) << "query '" << c.query << "'";
  }
}

TEST(RowQueryTest, WhiteSpaceAloneIsNoQuery) {
  for (const char* query : {"", " ", " \t\u3000", "\"\""}) {
    EXPECT_TRUE(RowQuery(query).empty()) << query;
  }
  EXPECT_FALSE(RowQuery("-").empty());
  EXPECT_FALSE(RowQuery("pid:1").empty());
}

TEST(RowQueryTest, FiltersHideTheKindsSwitchedOff) {
  const struct {
    RowFilters filters;
    std::vector<std::int64_t> expected;
  } cases[] = {
      {{}, {80, 80, 5432, 53, 5353, 50000, 50001, 8080}},
      {{.tcp = false}, {53, 5353}},
      {{.udp = false}, {80, 80, 5432, 50000, 50001, 8080}},
      {{.ipv4 = false}, {80, 5353, 8080}},
      {{.ipv6 = false}, {80, 5432, 53, 50000, 50001}},
      {{.loopback = false}, {80, 80, 53, 50000, 50001}},  // 127.0.0.1, ::1 and ::ffff:127.0.0.1
      {{.tcp = false, .udp = false}, {}},
  };
  const auto rows = sampleRows();
  for (const auto& c : cases) {
    const PortsState state(PortsPhase::ready, rows, "", true, std::nullopt, c.filters);
    EXPECT_EQ(portsOf(state.filtered()), c.expected);
  }
  // With the toggle off, the filters narrow the listening rows.
  const PortsState listening(PortsPhase::ready, rows, "", false, std::nullopt,
                             RowFilters{.ipv6 = false});
  EXPECT_EQ(portsOf(listening.filtered()), (std::vector<std::int64_t>{80, 5432, 53}));
}

TEST(RowQueryTest, AnOrderGivesTheSameRowsInItsOrder) {
  const auto rows = sampleRows();
  const std::vector<std::uint32_t> reversed = {7, 6, 5, 4, 3, 2, 1, 0};
  const PortsState all(PortsPhase::ready, rows, "", true);
  EXPECT_EQ(portsOf(all.filtered(reversed)),
            (std::vector<std::int64_t>{8080, 50001, 50000, 5353, 53, 5432, 80, 80}));
  const PortsState searched(PortsPhase::ready, rows, "postgres", true);
  EXPECT_EQ(portsOf(searched.filtered(reversed)), (std::vector<std::int64_t>{50000, 5432}));
}

}  // namespace
}  // namespace velkin
