#include "product/src/logic/service/windows/owner_details.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "product/src/logic/service/windows/tests/fake_detail_readers.h"

namespace velkin::windows_sockets {
namespace {

using ::testing::ElementsAre;
using testing::FakeDetailSystem;
using ::testing::IsEmpty;
using testing::startedAt;
using ::testing::UnorderedElementsAre;

constexpr char kSvchost[] = "C:\\Windows\\System32\\svchost.exe";
constexpr char kNode[] = "C:\\Program Files\\nodejs\\node.exe";
constexpr char kAlice[] = "S-1-5-21-1-2-3-1001";
constexpr char kLocalService[] = "S-1-5-19";

// A machine as a scan finds it: the kernel and the idle process, two service hosts of one
// executable and one account, and a program of the user's.
struct Machine {
  Machine() {
    system.run(1012, 10, kSvchost, "C:\\Windows\\system32\\svchost.exe -k RPCSS -p", kLocalService);
    system.run(2216, 11, kSvchost, "C:\\Windows\\system32\\svchost.exe -k LocalService -p",
               kLocalService);
    system.run(4312, 500, kNode, "\"C:\\Program Files\\nodejs\\node.exe\" server.js", kAlice);
    system.accounts = {{kAlice, "DESKTOP-7\\alice"},
                       {kLocalService, "NT AUTHORITY\\LOCAL SERVICE"}};
    system.versions = {
        {kSvchost,
         {.description = "Host Process for Windows Services", .company = "Microsoft Corporation"}},
        {kNode, {.description = "Node.js JavaScript Runtime", .company = "Node.js"}}};
    system.services = {{1012, {"RpcEptMapper", "RpcSs"}}, {2216, {"Dhcp", "EventLog"}}};
  }

  OwnerDetails read(std::shared_ptr<const DetailMemory> memory = nullptr) {
    return readOwnerDetails(owners, system.readers(), std::move(memory));
  }

  FakeDetailSystem system;
  std::vector<ProcessEntry> owners = {{0, "System Idle Process", 0},
                                      {4, "System", 0},
                                      {1012, "svchost.exe", 700},
                                      {2216, "svchost.exe", 700},
                                      {4312, "node.exe", 0}};
};

TEST(OwnerDetailsTest, ReadsEveryDetailOfEachOwnerAndSharesWhatProcessesHaveInCommon) {
  Machine machine;
  const OwnerDetails first = machine.read();

  EXPECT_FALSE(first.byPid.contains(0)) << "the idle process has nothing more to tell";
  EXPECT_FALSE(first.byPid.contains(4)) << "nor has the kernel";
  EXPECT_EQ(machine.system.count("start", "0") + machine.system.count("start", "4"), 0)
      << "neither is opened";

  const ProcessDetails& node = *first.byPid.at(4312);
  EXPECT_EQ(node.path, kNode);
  EXPECT_EQ(node.pathGap, PathGap::unknown);
  EXPECT_EQ(node.commandLine, "\"C:\\Program Files\\nodejs\\node.exe\" server.js");
  EXPECT_EQ(node.user, "DESKTOP-7\\alice");
  EXPECT_EQ(node.startTime, startedAt(500).time);
  EXPECT_EQ(node.parentPid, std::nullopt) << "parent 0 is no parent";
  EXPECT_EQ(node.description, "Node.js JavaScript Runtime");
  EXPECT_EQ(node.company, "Node.js");
  EXPECT_THAT(node.services, IsEmpty());

  const ProcessDetails& host = *first.byPid.at(2216);
  EXPECT_EQ(host.parentPid, 700);
  EXPECT_EQ(host.user, "NT AUTHORITY\\LOCAL SERVICE");
  EXPECT_EQ(host.description, "Host Process for Windows Services");
  EXPECT_THAT(host.services, ElementsAre("Dhcp", "EventLog"));
  EXPECT_THAT(first.byPid.at(1012)->services, ElementsAre("RpcEptMapper", "RpcSs"));

  EXPECT_EQ(machine.system.count("services"), 1) << "one enumeration for all";
  EXPECT_EQ(machine.system.count("facts"), 3);
  EXPECT_EQ(machine.system.count("version", kSvchost), 1) << "one executable, read once";
  EXPECT_EQ(machine.system.count("account", kLocalService), 1) << "one account, looked up once";
}

// The system's critical mark reaches the row, whose process is then never offered for ending.
TEST(OwnerDetailsTest, AProcessMarkedCriticalSaysSo) {
  Machine machine;
  machine.system.facts[2216].critical = true;
  const OwnerDetails read = machine.read();
  EXPECT_TRUE(read.byPid.at(2216)->critical);
  EXPECT_FALSE(read.byPid.at(1012)->critical) << "the same executable, another process";
}

TEST(OwnerDetailsTest, ASecondScanWithNothingNewReadsNoProcessAgain) {
  Machine machine;
  const OwnerDetails first = machine.read();
  machine.system.reads.clear();
  const OwnerDetails second = machine.read(first.memory);

  EXPECT_EQ(machine.system.count("facts") + machine.system.count("account") +
                machine.system.count("version"),
            0);
  EXPECT_THAT(machine.system.reads,
              UnorderedElementsAre("services", "start 1012", "start 2216", "start 4312"));
  for (const auto& [pid, details] : first.byPid) {
    EXPECT_EQ(second.byPid.at(pid), details) << "the same value for " << pid;
  }
  EXPECT_EQ(second.memory, first.memory) << "nothing changed, nothing to copy";
}

// PIDs are used again: a process is known by its PID together with its start, name and parent.
TEST(OwnerDetailsTest, AnotherProcessUnderAKnownPidIsRead) {
  const struct {
    const char* what;
    void (*change)(FakeDetailSystem&, ProcessEntry&);
  } cases[] = {
      {"a later start",
       [](FakeDetailSystem& system, ProcessEntry&) { system.starts[4312] = startedAt(900); }},
      {"another name", [](FakeDetailSystem&, ProcessEntry& owner) { owner.name = "deno.exe"; }},
      {"another parent", [](FakeDetailSystem&, ProcessEntry& owner) { owner.parentPid = 77; }},
  };
  for (const auto& c : cases) {
    Machine machine;
    const OwnerDetails first = machine.read();
    c.change(machine.system, machine.owners.back());
    machine.system.facts[4312].commandLine = "node other.js";
    machine.system.reads.clear();
    const OwnerDetails second = machine.read(first.memory);

    EXPECT_EQ(machine.system.count("facts"), 1) << c.what;
    EXPECT_EQ(machine.system.count("facts", "4312"), 1) << c.what;
    EXPECT_EQ(second.byPid.at(4312)->commandLine, "node other.js") << c.what;
    EXPECT_EQ(second.byPid.at(1012), first.byPid.at(1012)) << c.what;
    EXPECT_NE(second.memory, first.memory) << c.what;
  }
}

TEST(OwnerDetailsTest, ChangedServicesMakeANewValueWithoutReadingTheProcessAgain) {
  Machine machine;
  const OwnerDetails first = machine.read();
  machine.system.services[2216] = {"Dhcp", "EventLog", "W32Time"};
  machine.system.services.erase(1012);
  machine.system.reads.clear();
  const OwnerDetails second = machine.read(first.memory);

  EXPECT_EQ(machine.system.count("facts"), 0);
  EXPECT_THAT(second.byPid.at(2216)->services, ElementsAre("Dhcp", "EventLog", "W32Time"));
  EXPECT_THAT(second.byPid.at(1012)->services, IsEmpty());
  EXPECT_EQ(second.byPid.at(2216)->commandLine, first.byPid.at(2216)->commandLine);
  EXPECT_THAT(first.byPid.at(2216)->services, ElementsAre("Dhcp", "EventLog"))
      << "the earlier value stays as it was";
  EXPECT_EQ(second.byPid.at(4312), first.byPid.at(4312));

  // Services that cannot be listed this time are no change.
  machine.system.failing = {"services"};
  const OwnerDetails third = machine.read(second.memory);
  EXPECT_EQ(third.byPid.at(2216), second.byPid.at(2216));
  EXPECT_EQ(third.memory, second.memory);
}

TEST(OwnerDetailsTest, AProcessThatRefusesToBeOpenedKeepsWhatTheSnapshotAndServicesSay) {
  Machine machine;
  machine.system.starts.erase(1012);  // a protected service host
  const OwnerDetails first = machine.read();
  const ProcessDetails& host = *first.byPid.at(1012);
  EXPECT_EQ(host.path, std::nullopt);
  EXPECT_EQ(host.pathGap, PathGap::needsAdministrator);
  EXPECT_EQ(host.parentPid, 700);
  EXPECT_THAT(host.services, ElementsAre("RpcEptMapper", "RpcSs"));
  EXPECT_EQ(host.user, std::nullopt);
  EXPECT_EQ(host.startTime, std::nullopt);
  EXPECT_EQ(machine.system.count("facts", "1012"), 0);

  machine.system.reads.clear();
  const OwnerDetails second = machine.read(first.memory);
  EXPECT_EQ(second.byPid.at(1012), first.byPid.at(1012)) << "as long as nothing tells otherwise";
}

TEST(OwnerDetailsTest, AReaderThatFailsLeavesItsDetailAbsent) {
  const struct {
    const char* reader;
    bool (*absent)(const ProcessDetails&);
  } cases[] = {
      {"start", [](const ProcessDetails& d) { return !d.startTime && !d.path && !d.user; }},
      {"facts", [](const ProcessDetails& d) { return d.startTime && !d.path && !d.commandLine; }},
      {"account", [](const ProcessDetails& d) { return d.path && !d.user; }},
      {"version", [](const ProcessDetails& d) { return d.path && !d.description && !d.company; }},
      {"services", [](const ProcessDetails& d) { return d.path && d.services.empty(); }},
  };
  for (const auto& c : cases) {
    Machine machine;
    machine.system.failing = {c.reader};
    const OwnerDetails details = machine.read();
    ASSERT_TRUE(details.byPid.contains(2216)) << c.reader;
    EXPECT_TRUE(c.absent(*details.byPid.at(2216))) << c.reader;
    EXPECT_EQ(details.byPid.at(2216)->parentPid, 700) << c.reader;
  }
}

TEST(OwnerDetailsTest, VersionsAreKeptForTheExecutablesStillRunning) {
  Machine machine;
  const OwnerDetails first = machine.read();
  ASSERT_TRUE(first.memory->versions);
  EXPECT_EQ(first.memory->versions->size(), 2u);

  // node.exe ends and another of it starts; a new program starts too.
  machine.owners.back() = {4400, "node.exe", 0};
  machine.owners.push_back({5000, "pg_ctl.exe", 0});
  machine.system.run(4400, 800, kNode, "node worker.js", kAlice);
  machine.system.run(5000, 801, "C:\\pg\\pg_ctl.exe", "pg_ctl start", kAlice);
  machine.system.reads.clear();
  const OwnerDetails second = machine.read(first.memory);
  EXPECT_EQ(machine.system.count("version", kNode), 0) << "known from the ended one";
  EXPECT_EQ(machine.system.count("version", "C:\\pg\\pg_ctl.exe"), 1);
  EXPECT_EQ(machine.system.count("account"), 0);
  EXPECT_EQ(second.byPid.at(4400)->description, "Node.js JavaScript Runtime");

  // The service hosts end: their executable is forgotten once something new is read.
  machine.owners = {{4400, "node.exe", 0}, {6000, "tool.exe", 0}};
  machine.system.run(6000, 900, "C:\\tool.exe", "tool", kAlice);
  const OwnerDetails third = machine.read(second.memory);
  std::vector<std::string> paths;
  for (const auto& [path, strings] : *third.memory->versions) paths.push_back(path);
  EXPECT_THAT(paths, UnorderedElementsAre(kNode, "C:\\tool.exe"));
  EXPECT_EQ(third.memory->processes.size(), 2u) << "ended processes are forgotten";
}

TEST(DescribeRowsTest, DescribesTheRowsWhoseProcessTheSnapshotNamesAlike) {
  FakeDetailSystem system;
  system.run(1012, 10, kSvchost, "svchost.exe -k RPCSS", kLocalService);
  system.run(3280, 20, "C:\\pg\\postgres.exe", "postgres -D data", kAlice);
  system.run(7000, 30, "C:\\other.exe", "other", kAlice);
  const auto name = [](const char* text) { return std::make_shared<const std::string>(text); };
  std::vector<PortRow> rows;
  rows.emplace_back("TCP", "0.0.0.0:135", 135, 1012, "LISTENING", name("svchost.exe"));
  rows.emplace_back("TCP", "0.0.0.0:5432", 5432, 3280, "LISTENING", name("postgres.exe"));
  rows.emplace_back("TCP", "[::]:135", 135, 1012, "LISTENING", name("svchost.exe"));
  rows.emplace_back("TCP", "0.0.0.0:8080", 8080, 7000, "LISTENING", name("gone.exe"));
  rows.emplace_back("UDP", "0.0.0.0:5353", 5353, 9999, std::nullopt, name("mdns.exe"));
  rows.emplace_back("UDP", "0.0.0.0:5355", 5355, 3280, std::nullopt, nullptr);
  const std::vector<ProcessEntry> snapshot = {
      {1012, "svchost.exe", 700}, {3280, "postgres.exe", 1}, {7000, "other.exe", 1}};

  const DescribedRows described =
      describeRows(std::move(rows), snapshot, system.readers(), nullptr);

  std::vector<std::string> lines;
  for (const PortRow& row : described.rows) {
    lines.push_back(row.localAddress() + " " +
                    (row.details() ? row.details()->commandLine.value_or("?") : "-"));
  }
  EXPECT_THAT(lines, ElementsAre("0.0.0.0:135 svchost.exe -k RPCSS",
                                 "0.0.0.0:5432 postgres -D data", "[::]:135 svchost.exe -k RPCSS",
                                 "0.0.0.0:8080 -", "0.0.0.0:5353 -", "0.0.0.0:5355 -"));
  EXPECT_EQ(described.rows[0].details(), described.rows[2].details()) << "one value a process";
  EXPECT_EQ(system.count("start", "7000"), 0) << "a PID now of another program is not read";
  EXPECT_EQ(system.count("start", "9999"), 0);
  EXPECT_EQ(system.count("facts"), 2);
  ASSERT_TRUE(described.memory);
  EXPECT_EQ(described.memory->processes.size(), 2u);
}

}  // namespace
}  // namespace velkin::windows_sockets
