#include "product/src/logic/service/windows/socket_join.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "product/src/logic/service/windows/socket_scan.h"
#include "product/src/logic/service/windows/tests/fake_detail_readers.h"

namespace velkin::windows_sockets {
namespace {

using ::testing::ElementsAre;

// A listening IPv4 TCP socket on `port` owned by `pid`.
OwnedSocket listener(std::uint16_t port, std::uint32_t pid) {
  OwnedSocket owned;
  owned.socket.transport = sockets::Transport::tcp;
  owned.socket.state = sockets::TcpState::listening;
  owned.socket.localPort = port;
  owned.pid = pid;
  return owned;
}

// A UDP socket on `port` owned by `pid`.
OwnedSocket udpSocket(std::uint16_t port, std::uint32_t pid) {
  OwnedSocket owned;
  owned.socket.transport = sockets::Transport::udp;
  owned.socket.localPort = port;
  owned.pid = pid;
  return owned;
}

std::optional<std::string> nameOf(const PortRow& row) {
  if (!row.processName()) return std::nullopt;
  return *row.processName();
}

TEST(SocketJoinTest, NamesEachSocketAfterTheProcessOfItsPid) {
  // The snapshot as Windows takes it: PID 0 and 4 are the system's own entries.
  const std::vector<ProcessEntry> snapshot = {
      {0, "[System Process]", 0}, {4, "System", 0},       {1044, "svchost.exe", 0},
      {5120, "Grüße.exe", 0},     {7000, "first.exe", 0}, {7000, "second.exe", 0},
  };
  const struct {
    const char* what;
    std::uint32_t pid;
    std::optional<std::string> name;
    std::string copyText;
  } cases[] = {
      {"the idle process's PID, which owns TIME_WAIT sockets", 0, "[System Process]",
       "TCP :80 — [System Process] (0)"},
      {"the kernel", 4, "System", "TCP :80 — System (4)"},
      {"a service host", 1044, "svchost.exe", "TCP :80 — svchost.exe (1044)"},
      {"a name beyond ASCII", 5120, "Grüße.exe", "TCP :80 — Grüße.exe (5120)"},
      {"a PID listed twice: its first entry", 7000, "first.exe", "TCP :80 — first.exe (7000)"},
      {"a process that ended between the tables and the snapshot", 4321, std::nullopt,
       "TCP :80 — PID 4321 (4321)"},
  };
  for (const auto& c : cases) {
    const std::vector<PortRow> rows = joinSocketsToProcesses({listener(80, c.pid)}, snapshot);
    ASSERT_EQ(rows.size(), 1u) << c.what;
    EXPECT_EQ(rows[0].pid(), c.pid) << c.what;
    EXPECT_EQ(nameOf(rows[0]), c.name) << c.what;
    EXPECT_EQ(rows[0].copyText(), c.copyText) << c.what;
  }
}

TEST(SocketJoinTest, KeepsTheTableOrderAndSharesOneNameAmongTheRowsOfAProcess) {
  const std::vector<OwnedSocket> sockets = {listener(445, 4),    udpSocket(137, 4),
                                            listener(135, 1044), udpSocket(5353, 9999),
                                            listener(139, 4),    udpSocket(5355, 9999)};
  const std::vector<PortRow> rows =
      joinSocketsToProcesses(sockets, {{4, "System", 0}, {1044, "svchost.exe", 0}});
  std::vector<std::string> copyTexts;
  for (const PortRow& row : rows) copyTexts.push_back(row.copyText());
  EXPECT_THAT(copyTexts, ElementsAre("TCP :445 — System (4)", "UDP :137 — System (4)",
                                     "TCP :135 — svchost.exe (1044)", "UDP :5353 — PID 9999 (9999)",
                                     "TCP :139 — System (4)", "UDP :5355 — PID 9999 (9999)"));
  EXPECT_EQ(rows[0].processName(), rows[1].processName()) << "one string for PID 4";
  EXPECT_EQ(rows[0].processName(), rows[4].processName()) << "one string for PID 4";
  EXPECT_NE(rows[0].processName(), rows[2].processName());
  EXPECT_EQ(rows[0].processName().use_count(), 3) << "held by its three rows only";
}

TEST(SocketJoinTest, NoSocketsMakeNoRows) {
  EXPECT_TRUE(joinSocketsToProcesses({}, {{4, "System", 0}}).empty());
}

// A small system behind the scan's readers: reading the tables lets `endsAfterTables` end, so
// its process is gone by the time the snapshot is taken, as happens on a busy machine.
struct ChangingSystem {
  ChangingSystem(std::vector<OwnedSocket> sockets, std::vector<ProcessEntry> processes,
                 std::uint32_t endsAfterTables = 0)
      : sockets(std::move(sockets)),
        processes(std::move(processes)),
        endsAfterTables(endsAfterTables) {}

  std::vector<OwnedSocket> sockets;
  std::vector<ProcessEntry> processes;
  std::uint32_t endsAfterTables = 0;
  std::vector<std::string> calls;

  ScanReaders readers() {
    return {.sockets =
                [this] {
                  calls.push_back("sockets");
                  std::erase_if(processes, [this](const ProcessEntry& process) {
                    return process.pid == endsAfterTables;
                  });
                  return sockets;
                },
            .processes =
                [this] {
                  calls.push_back("processes");
                  return processes;
                },
            .details = {}};
  }
};

TEST(SocketScanTest, ReadsTheTablesBeforeTheSnapshotAndJoinsWhatTheSnapshotStillHas) {
  ChangingSystem system({listener(8080, 300), listener(9090, 400)},
                        {{300, "ended.exe", 0}, {400, "server.exe", 0}}, /*endsAfterTables=*/300);
  ScanTimings timings;
  const std::vector<PortRow> rows = scanSocketRows(system.readers(), &timings);
  EXPECT_THAT(system.calls, ElementsAre("sockets", "processes"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].copyText(), "TCP :8080 — PID 300 (300)");
  EXPECT_EQ(rows[1].copyText(), "TCP :9090 — server.exe (400)");

  std::vector<std::string> stages;
  for (const ScanStage& stage : timings) {
    stages.push_back(stage.name);
    EXPECT_GE(stage.duration.count(), 0) << stage.name;
  }
  EXPECT_THAT(stages, ElementsAre("sockets", "processes", "details", "rows"));
}

// The tables are the answer: without them the scan fails with their error; without the
// snapshot the rows are listed by their PIDs.
TEST(SocketScanTest, FailingTablesFailTheScanAndAFailingSnapshotLeavesTheRowsUnnamed) {
  ChangingSystem system({listener(80, 4)}, {{4, "System", 0}});
  ScanReaders failingTables = system.readers();
  failingTables.sockets = []() -> std::vector<OwnedSocket> {
    throw std::runtime_error("Cannot read the IPv4 TCP table: error 5");
  };
  ScanTimings timings;
  try {
    scanSocketRows(failingTables, &timings);
    ADD_FAILURE() << "the scan went on without its tables";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Cannot read the IPv4 TCP table: error 5");
  }
  EXPECT_TRUE(system.calls.empty()) << "no snapshot without tables";
  EXPECT_TRUE(timings.empty());

  ScanReaders failingSnapshot = system.readers();
  failingSnapshot.processes = []() -> std::vector<ProcessEntry> {
    throw std::runtime_error("Cannot take a snapshot of the processes: error 8");
  };
  const std::vector<PortRow> rows = scanSocketRows(failingSnapshot, nullptr);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].copyText(), "TCP :80 — PID 4 (4)");
}

TEST(SocketScanTest, RowsCarryTheDetailsOfTheOwnersReadOncePerProcess) {
  testing::FakeDetailSystem details;
  details.run(1044, 10, "C:\\Windows\\System32\\svchost.exe", "svchost.exe -k netsvcs", "S-1-5-18");
  details.run(5120, 20, "C:\\tools\\tool.exe", "tool", "S-1-5-18");  // owns no socket
  details.services = {{1044, {"Schedule", "Winmgmt"}}};
  ChangingSystem system({listener(135, 1044), listener(445, 4), udpSocket(5353, 1044)},
                        {{4, "System", 0}, {1044, "svchost.exe", 600}, {5120, "tool.exe", 600}});
  ScanReaders readers = system.readers();
  readers.details = details.readers();

  const RememberingScan first = scanSocketRowsRemembering(readers, nullptr);
  ASSERT_EQ(first.rows.size(), 3u);
  ASSERT_TRUE(first.rows[0].details());
  EXPECT_EQ(first.rows[0].details(), first.rows[2].details()) << "one value a process";
  EXPECT_THAT(first.rows[0].details()->services, ElementsAre("Schedule", "Winmgmt"));
  EXPECT_EQ(first.rows[0].details()->parentPid, 600);
  EXPECT_EQ(first.rows[1].details(), nullptr) << "the kernel";
  EXPECT_EQ(details.count("start", "5120"), 0) << "only the owners of sockets are read";

  details.reads.clear();
  const RememberingScan second = scanSocketRowsRemembering(readers, first.memory);
  EXPECT_EQ(details.count("facts"), 0);
  EXPECT_EQ(second.rows[0].details(), first.rows[0].details());

  // Without a snapshot there is no owner to describe.
  readers.processes = []() -> std::vector<ProcessEntry> {
    throw std::runtime_error("Cannot take a snapshot of the processes: error 8");
  };
  details.reads.clear();
  const RememberingScan blind = scanSocketRowsRemembering(readers, second.memory);
  EXPECT_EQ(blind.rows[0].details(), nullptr);
  EXPECT_EQ(details.count("facts") + details.count("start"), 0);
}

}  // namespace
}  // namespace velkin::windows_sockets
