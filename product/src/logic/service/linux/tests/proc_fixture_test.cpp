#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "product/src/logic/service/linux/process_reader.h"
#include "product/src/logic/service/linux/socket_tables.h"

namespace velkin::linux_sockets {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A hand-made process file system: text socket tables, descriptor links and process entries.
class ProcFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("velkin-proc-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "net");
  }
  void TearDown() override { fs::remove_all(root_); }

  void write(const fs::path& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  void link(const fs::path& relative, const std::string& target) {
    fs::create_directories((root_ / relative).parent_path());
    fs::create_symlink(target, root_ / relative);
  }
  ScanOptions options() const { return {root_.string(), false}; }

  fs::path root_;
};

// The owner of a row: its PID, "unseen:<user>" or "no process".
std::string ownerOf(const PortRow& row) {
  switch (row.ownerStatus()) {
    case OwnerStatus::known:
      return std::to_string(row.pid());
    case OwnerStatus::notVisible:
      return "unseen:" + (row.details() && row.details()->user ? *row.details()->user : "?");
    case OwnerStatus::noProcess:
      return "no-process";
  }
  return "?";
}

// Each row as "protocol local foreign state owner name", and " +PID" for each other holder, in
// any order.
std::multiset<std::string> rowLines(const std::vector<PortRow>& rows) {
  std::multiset<std::string> lines;
  for (const PortRow& row : rows) {
    std::string line = row.protocol() + " " + row.localAddress() + " " + row.foreignAddress() +
                       " " + row.state().value_or("-") + " " + ownerOf(row) + " " +
                       (row.processName() ? "\"" + *row.processName() + "\"" : "(none)");
    for (const SocketHolder& other : row.otherHolders()) line += " +" + std::to_string(other.pid);
    lines.insert(line);
  }
  return lines;
}

constexpr const char* kTableHeading =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout "
    "inode\n";

TEST_F(ProcFixture, RowsJoinTheTextTablesToDescriptorOwnersAndTheirNames) {
  write("net/tcp", std::string(kTableHeading) +
                       "   0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 "
                       "00000000     0        0 5001 1 0000000000000000 100 0 0 10 0\n"
                       "   1: 0100007F:C350 0100007F:1F90 01 00000000:00000000 00:00000000 "
                       "00000000  1000        0 5004 1 0000000000000000 20 4 30 10 -1\n"
                       "   2: 0100007F:C351 0100007F:1F90 06 00000000:00000000 03:00000C1B "
                       "00000000     0        0 0 3 0000000000000000\n"
                       "   3: this line is not a socket at all and has enough fields to look\n");
  write("net/tcp6",
        std::string(kTableHeading) +
            "   0: 00000000000000000000000001000000:01BB 00000000000000000000000000000000:0000 0A "
            "00000000:00000000 00:00000000 00000000     0        0 5002 1 0000000000000000\n"
            "   1: 0000000000000000FFFF00000100007F:0016 0000000000000000FFFF00000200007F:D431 08 "
            "00000000:00000000 00:00000000 00000000     0        0 5005 1 0000000000000000\n");
  write("net/udp", std::string(kTableHeading) +
                       "  7: 00000000:0035 00000000:0000 07 00000000:00000000 00:00000000 "
                       "00000000     0        0 5003 2 0000000000000000 0\n");
  // No udp6 table: IPv6 UDP is simply absent.

  link("100/fd/3", "socket:[5001]");
  link("100/fd/4", "/dev/null");
  link("100/fd/5", "socket:[5003]");
  link("200/fd/7", "socket:[5001]");   // shared after fork; neither start is known: the lower PID
  link("200/fd/10", "socket:[5001]");  // a second descriptor of the same socket
  link("200/fd/8", "socket:[5002]");
  link("200/fd/9", "pipe:[5004]");  // same number, not a socket
  link("42/fd/1", "socket:[5005]");
  link("self", "100");
  write("300/comm", "gone\n");  // no descriptor table: ended or not ours

  link("100/exe", "/usr/sbin/httpd (deleted)");  // replaced after start: the name stays
  write("200/comm", "odd\"na\tme\n");  // no readable executable: the command name, as it is
  // 42 holds a socket but its entry has no name left: it ended during the scan.

  // The connection of user 1000 has no visible owner: it shows that user, by name when it has one.
  const passwd* user1000 = ::getpwuid(1000);
  const std::string userOf1000 = user1000 ? user1000->pw_name : "1000";
  const std::multiset<std::string> expected = {
      "TCP 127.0.0.1:8080 0.0.0.0:0 LISTENING 100 \"httpd\" +200",
      "TCP 127.0.0.1:50000 127.0.0.1:8080 ESTABLISHED unseen:" + userOf1000 + " (none)",
      "TCP 127.0.0.1:50001 127.0.0.1:8080 TIME_WAIT no-process (none)",
      "TCP [::1]:443 [::]:0 LISTENING 200 \"odd\"na\tme\"",
      "TCP [::ffff:127.0.0.1]:22 [::ffff:127.0.0.2]:54321 CLOSE_WAIT 42 (none)",
      "UDP 0.0.0.0:53 *:* - 100 \"httpd\"",
  };
  EXPECT_EQ(rowLines(socketRows(options())), expected);
}

// A stat line of process `pid` with the given parent and start ticks; the name holds blanks and
// parentheses, as a process may choose.
std::string statLine(int pid, int parent, unsigned long long startTicks) {
  std::string line = std::to_string(pid) + " (my (odd) name) S " + std::to_string(parent);
  for (int field = 5; field < 22; ++field) line += " 0";
  return line + " " + std::to_string(startTicks) + " 1000 200 18446744073709551615\n";
}

std::string listenerLine(const char* port, const char* inode) {
  return std::string("   0: 0100007F:") + port +
         " 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 " + inode +
         " 1 0000000000000000 100 0 0 10 0\n";
}

TEST_F(ProcFixture, OwnersCarryTheirPathCommandLineUserStartParentAndUnit) {
  write("stat", "cpu  1 2 3\nintr 5\nbtime 1700000000\nprocesses 9\n");
  write("net/tcp",
        std::string(kTableHeading) + listenerLine("1F90", "5001") + listenerLine("0016", "5002"));
  link("100/fd/3", "socket:[5001]");
  link("100/exe", "/opt/my app/bin/server");
  write("100/cmdline", "server\0--name\0a \"b\"\0--port\0008080\0"s);
  write("100/status", "Name:\tserver\nPPid:\t1\nUid:\t1000\t0\t0\t0\nGid:\t0\t0\t0\t0\n");
  write("100/stat", statLine(100, 1, 250));
  write("100/cgroup", "0::/system.slice/server.service\n");
  // A process without an executable or arguments, as kernel threads are; cgroup v1 only.
  link("200/fd/1", "socket:[5002]");
  write("200/comm", "kworker\n");
  write("200/cmdline", "");
  write("200/stat", statLine(200, 2, 7));
  write("200/cgroup", "12:cpu:/\n1:name=systemd:/\n");

  std::map<std::int64_t, std::shared_ptr<const ProcessDetails>> details;
  for (const PortRow& row : socketRows(options())) details[row.pid()] = row.details();
  ASSERT_TRUE(details[100] && details[200]);

  const ProcessDetails& server = *details[100];
  EXPECT_EQ(server.path, "/opt/my app/bin/server");
  EXPECT_EQ(server.commandLine, "server --name a \"b\" --port 8080");
  // The owner of the process's directory; when that is root (or the process is not dumpable),
  // the effective user of its status.
  EXPECT_EQ(server.user, ::geteuid() == 0 ? "root" : ::getpwuid(::geteuid())->pw_name);
  EXPECT_EQ(server.parentPid, 1);
  const long ticks = ::sysconf(_SC_CLK_TCK);
  EXPECT_EQ(server.startTime,
            std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)) +
                std::chrono::milliseconds(250 * 1000 / ticks));
  EXPECT_EQ(server.services, std::vector<std::string>{"server.service"});
  EXPECT_EQ(server.startMark, 250u);

  const ProcessDetails& thread = *details[200];
  EXPECT_EQ(thread.path, std::nullopt);
  EXPECT_EQ(thread.pathGap, PathGap::unknown);
  EXPECT_EQ(thread.commandLine, std::nullopt);
  if (::geteuid() == 0) {
    EXPECT_EQ(thread.user, std::nullopt);  // no status file
  }
  EXPECT_EQ(thread.parentPid, 2);
  EXPECT_TRUE(thread.services.empty());
}

// Every scan finds who holds each socket as it is now: a socket handed to another process shows
// its new holder at once, though the first still runs. What the scan remembers is what each
// process is: one known by its PID, its start and its command name is not read again.
TEST_F(ProcFixture, HoldersAreFoundAfreshAndOnlyProcessesAreRemembered) {
  write("net/tcp", std::string(kTableHeading) + listenerLine("1F90", "5001"));
  link("100/fd/3", "socket:[5001]");
  write("100/comm", "first\n");
  write("100/cmdline", "first\0"s);
  write("100/stat", statLine(100, 1, 250));
  write("300/comm", "second\n");
  write("300/stat", statLine(300, 1, 900));
  const auto holdersOf8080 = [](const RememberingScan& scan) {
    for (const PortRow& row : scan.rows) {
      if (row.port() == 8080) {
        std::vector<std::int64_t> pids = row.holderPids();
        return pids;
      }
    }
    return std::vector<std::int64_t>{};
  };
  const auto detailsOf = [](const RememberingScan& scan, std::int64_t pid) {
    for (const PortRow& row : scan.rows) {
      if (row.pid() == pid) return row.details();
    }
    return std::shared_ptr<const ProcessDetails>();
  };
  using Pids = std::vector<std::int64_t>;

  const RememberingScan first = socketRowsRemembering(options(), nullptr);
  EXPECT_EQ(holdersOf8080(first), Pids{100});
  EXPECT_EQ(first.processesRead, 1u);
  const RememberingScan again = socketRowsRemembering(options(), first.memory);
  EXPECT_EQ(again.processesRead, 0u);
  EXPECT_EQ(detailsOf(again, 100), detailsOf(first, 100)) << "the same value, not a new read";

  // Handed over (a descriptor passed on, or inherited and closed by the parent): both hold it for
  // a moment, then the new holder alone.
  link("300/fd/3", "socket:[5001]");
  const RememberingScan both = socketRowsRemembering(options(), again.memory);
  EXPECT_EQ(holdersOf8080(both), (Pids{100, 300}));
  EXPECT_EQ(both.processesRead, 1u) << "only the new holder";
  fs::remove(root_ / "100/fd/3");
  const RememberingScan handed = socketRowsRemembering(options(), both.memory);
  EXPECT_EQ(holdersOf8080(handed), Pids{300});
  EXPECT_EQ(handed.processesRead, 0u);

  // PID 300 now belongs to a later process, then that process starts another program (exec):
  // each is read again.
  write("300/cmdline", "reused\0"s);
  write("300/stat", statLine(300, 1, 5000));
  const RememberingScan reused = socketRowsRemembering(options(), handed.memory);
  EXPECT_EQ(reused.processesRead, 1u);
  ASSERT_TRUE(detailsOf(reused, 300));
  EXPECT_EQ(detailsOf(reused, 300)->commandLine, "reused");
  std::string execed = statLine(300, 1, 5000);
  execed.replace(execed.find("my (odd) name"), 13, "another");
  write("300/stat", execed);
  write("300/cmdline", "another\0"s);
  const RememberingScan other = socketRowsRemembering(options(), reused.memory);
  EXPECT_EQ(other.processesRead, 1u);
  EXPECT_EQ(detailsOf(other, 300)->commandLine, "another");
}

// The holder a shared socket's row names: the one the others descend from, which is the oldest,
// whatever the PIDs; in one clock tick, the one the others of that tick descend from, through
// parents that hold nothing too; else the lower PID. The others follow, oldest first.
TEST_F(ProcFixture, ASharedSocketNamesTheHolderTheOthersDescendFrom) {
  struct Process {
    int pid, parent;
    unsigned long long start;
    std::vector<const char*> inodes;
  };
  const std::vector<Process> processes = {
      // A master whose workers got lower PIDs (the PIDs wrapped around).
      {9000, 1, 500, {"5001"}},
      {90, 9000, 510, {"5001"}},
      {95, 9000, 505, {"5001"}},
      // Forked in the same tick as the master.
      {300, 1, 700, {"5002"}},
      {299, 300, 700, {"5002"}},
      {301, 300, 700, {"5002"}},
      // Of one tick, through a parent that holds no socket.
      {602, 601, 1100, {"5003"}},
      {601, 600, 1100, {}},
      {600, 1, 1100, {"5003"}},
      // Strangers: the oldest, and of one tick the lower PID.
      {401, 1, 800, {"5004"}},
      {400, 1, 900, {"5004"}},
      {501, 1, 1000, {"5005"}},
      {500, 1, 1000, {"5005"}},
  };
  std::string table = kTableHeading;
  const char* ports[] = {"0051", "0052", "0053", "0054", "0055"};
  for (int i = 0; i < 5; ++i)
    table += listenerLine(ports[i], ("500" + std::to_string(i + 1)).c_str());
  write("net/tcp", table);
  for (const Process& process : processes) {
    const std::string pid = std::to_string(process.pid);
    write(pid + "/comm", "p" + pid + "\n");
    write(pid + "/stat", statLine(process.pid, process.parent, process.start));
    for (std::size_t i = 0; i < process.inodes.size(); ++i) {
      link(pid + "/fd/" + std::to_string(3 + i), std::string("socket:[") + process.inodes[i] + "]");
    }
  }
  std::map<std::int64_t, std::vector<std::int64_t>> holders;
  for (const PortRow& row : socketRows(options())) holders[row.port()] = row.holderPids();
  using Pids = std::vector<std::int64_t>;
  EXPECT_EQ(holders[0x51], (Pids{9000, 95, 90}));
  EXPECT_EQ(holders[0x52], (Pids{300, 299, 301}));
  EXPECT_EQ(holders[0x53], (Pids{600, 602}));
  EXPECT_EQ(holders[0x54], (Pids{401, 400}));
  EXPECT_EQ(holders[0x55], (Pids{500, 501}));
}

TEST(SystemdUnitTest, TheUnitIsTheLastServiceOrScopeOfTheCgroupPath) {
  const struct {
    const char* cgroup;
    std::optional<std::string> unit;
  } cases[] = {
      {"0::/system.slice/nginx.service\n", "nginx.service"},
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
       "app-gnome-firefox-4242.scope\n",
       "app-gnome-firefox-4242.scope"},
      {"0::/system.slice/docker.service/sub/group\n", "docker.service"},
      {"0::/user.slice/user-1000.slice/session-2.scope", "session-2.scope"},
      {"0::/init.scope\n", "init.scope"},
      {"0::/\n", std::nullopt},
      {"0::/system.slice\n", std::nullopt},
      {"0::/.service\n", std::nullopt},  // a suffix alone names nothing
      {"", std::nullopt},
      {"garbage without colons\n", std::nullopt},
      // cgroup v1, and a hybrid system whose unified tree is empty: systemd's own hierarchy.
      {"12:cpu,cpuacct:/\n1:name=systemd:/system.slice/cups.service\n", "cups.service"},
      {"12:pids:/system.slice/x.service\n1:name=systemd:/system.slice/sshd.service\n0::/\n",
       "sshd.service"},
      {"4:memory:/system.slice/x.service\n", std::nullopt},  // other controllers do not count
  };
  for (const auto& c : cases) EXPECT_EQ(systemdUnitOf(c.cgroup), c.unit) << c.cgroup;
}

// A socket that no listed process holds: when root read every process's descriptors, its holder
// is one of another PID namespace, which this system does not list, and the row says so; when a
// process could not be read, it may be that one, another user's, and the row says that instead.
TEST_F(ProcFixture, ASocketNoListedProcessHoldsIsOfAnotherNamespaceOnlyWhenRootReadEveryOne) {
  if (::geteuid() != 0) GTEST_SKIP() << "tells another namespace only as root";
  write("net/tcp",
        std::string(kTableHeading) + listenerLine("1F90", "5001") + listenerLine("07E8", "5009"));
  link("100/fd/3", "socket:[5001]");
  write("300/comm", "gone\n");  // ended during the scan: nothing left to read
  const auto unseenGap = [&] {
    for (const PortRow& row : socketRows(options())) {
      if (row.port() != 2024) continue;
      EXPECT_EQ(row.ownerStatus(), OwnerStatus::notVisible);
      EXPECT_EQ(row.pid(), 0);
      EXPECT_TRUE(row.details() && row.details()->user == "root");
      return row.details() ? row.details()->pathGap : PathGap::unknown;
    }
    ADD_FAILURE() << "no row of :2024";
    return PathGap::unknown;
  };
  EXPECT_EQ(unseenGap(), PathGap::outsideView);
  for (const PortRow& row : socketRows(options())) {
    if (row.port() == 2024) {
      EXPECT_EQ(row.copyText(), "TCP :2024 \u2014 root (process outside this system's view)");
    }
  }

  // A descriptor table that cannot be read (not a folder here; another user's, for one who is
  // not root).
  write("400/fd", "");
  EXPECT_EQ(unseenGap(), PathGap::notVisible);
}

TEST_F(ProcFixture, MissingTablesOrProcessFileSystemFailWithTheirPath) {
  // No net/tcp in the fixture.
  EXPECT_THROW(
      {
        try {
          socketRows(options());
        } catch (const std::runtime_error& error) {
          EXPECT_NE(std::string(error.what()).find("net/tcp"), std::string::npos) << error.what();
          throw;
        }
      },
      std::runtime_error);

  const ScanOptions nowhere{(root_ / "missing").string(), true};
  try {
    socketRows(nowhere);
    ADD_FAILURE() << "a missing process file system must fail the scan";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(nowhere.procRoot), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace velkin::linux_sockets
