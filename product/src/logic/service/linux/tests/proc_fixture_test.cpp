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

// Each row as "protocol local foreign state owner name", in any order.
std::multiset<std::string> rowLines(const std::vector<PortRow>& rows) {
  std::multiset<std::string> lines;
  for (const PortRow& row : rows) {
    lines.insert(row.protocol() + " " + row.localAddress() + " " + row.foreignAddress() + " " +
                 row.state().value_or("-") + " " + ownerOf(row) + " " +
                 (row.processName() ? "\"" + *row.processName() + "\"" : "(none)"));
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
  link("200/fd/7", "socket:[5001]");  // shared after fork: the lower PID owns it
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
      "TCP 127.0.0.1:8080 0.0.0.0:0 LISTENING 100 \"httpd\"",
      "TCP 127.0.0.1:50000 127.0.0.1:8080 ESTABLISHED unseen:" + userOf1000 + " (none)",
      "TCP 127.0.0.1:50001 127.0.0.1:8080 TIME_WAIT no-process (none)",
      "TCP [::1]:443 [::]:0 LISTENING 200 \"odd\"na\tme\"",
      "TCP [::ffff:127.0.0.1]:22 [::ffff:127.0.0.2]:54321 CLOSE_WAIT 42 (none)",
      "UDP 0.0.0.0:53 *:* - 100 \"httpd\"",
  };
  EXPECT_EQ(rowLines(socketRows(options())), expected);
}

// A scan that follows another finds the owners of the same sockets again without walking every
// descriptor; a new socket, an ended owner or an old memory make it walk them again.
TEST_F(ProcFixture, OwnersAreRememberedWhileTheyStillTellTheTruth) {
  const auto listener = [](const char* port, const char* inode) {
    return std::string("   0: 0100007F:") + port +
           " 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 " + inode +
           " 1 0000000000000000 100 0 0 10 0\n";
  };
  write("net/tcp", std::string(kTableHeading) + listener("1F90", "5001"));
  link("100/fd/3", "socket:[5001]");
  write("100/comm", "first\n");
  write("300/comm", "second\n");
  const auto ownerOf8080 = [](const RememberingScan& scan) {
    for (const PortRow& row : scan.rows) {
      if (row.port() == 8080) return row.pid();
    }
    return std::int64_t{-1};
  };
  using std::chrono::seconds;

  const RememberingScan first = socketRowsRemembering(options(), nullptr);
  EXPECT_EQ(ownerOf8080(first), 100);
  // The socket changes hands while its first owner runs on: remembered until the memory is old.
  fs::remove(root_ / "100/fd/3");
  link("300/fd/3", "socket:[5001]");
  const RememberingScan again = socketRowsRemembering(options(), first.memory);
  EXPECT_EQ(ownerOf8080(again), 100);
  EXPECT_EQ(again.memory, first.memory) << "no new pass";
  EXPECT_EQ(ownerOf8080(socketRowsRemembering(options(), first.memory, nullptr, seconds(0))), 300);

  // A socket the memory never saw: a new pass, which finds every owner as it is now.
  write("net/tcp",
        std::string(kTableHeading) + listener("1F90", "5001") + listener("0050", "5007"));
  link("100/fd/4", "socket:[5007]");
  const RememberingScan grown = socketRowsRemembering(options(), first.memory);
  EXPECT_NE(grown.memory, first.memory);
  EXPECT_EQ(ownerOf8080(grown), 300);
  EXPECT_EQ(rowLines(grown.rows).count("TCP 127.0.0.1:80 0.0.0.0:0 LISTENING 100 \"first\""), 1u);

  // An owner that ended: a new pass.
  fs::remove_all(root_ / "300");
  link("100/fd/3", "socket:[5001]");
  const RememberingScan ended = socketRowsRemembering(options(), grown.memory);
  EXPECT_NE(ended.memory, grown.memory);
  EXPECT_EQ(ownerOf8080(ended), 100);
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

// Live updates make a new pass whenever a socket appears; the processes it already knew, still
// running since the same moment, are not read again.
TEST_F(ProcFixture, ANewPassReadsOnlyTheProcessesItDidNotKnow) {
  write("net/tcp", std::string(kTableHeading) + listenerLine("1F90", "5001"));
  link("100/fd/3", "socket:[5001]");
  write("100/comm", "first\n");
  write("100/cmdline", "first\0"s);
  write("100/stat", statLine(100, 1, 250));
  using std::chrono::seconds;

  const RememberingScan first = socketRowsRemembering(options(), nullptr);
  EXPECT_EQ(first.processesRead, 1u);
  EXPECT_EQ(socketRowsRemembering(options(), first.memory).processesRead, 0u);  // no new pass

  // A new socket of another process: only that one is read.
  write("net/tcp",
        std::string(kTableHeading) + listenerLine("1F90", "5001") + listenerLine("0050", "5007"));
  link("300/fd/3", "socket:[5007]");
  write("300/comm", "second\n");
  write("300/stat", statLine(300, 1, 900));
  const RememberingScan grown = socketRowsRemembering(options(), first.memory);
  EXPECT_EQ(grown.processesRead, 1u);
  const auto detailsOf = [](const RememberingScan& scan, std::int64_t pid) {
    for (const PortRow& row : scan.rows) {
      if (row.pid() == pid) return row.details();
    }
    return std::shared_ptr<const ProcessDetails>();
  };
  EXPECT_EQ(detailsOf(grown, 100), detailsOf(first, 100)) << "the same value, not a new read";

  // PID 100 now belongs to a later process: read again.
  write("100/comm", "reused\n");
  write("100/cmdline", "reused\0"s);
  write("100/stat", statLine(100, 1, 5000));
  const RememberingScan reused =
      socketRowsRemembering(options(), grown.memory, nullptr, seconds(0));
  EXPECT_EQ(reused.processesRead, 1u);
  ASSERT_TRUE(detailsOf(reused, 100));
  EXPECT_EQ(detailsOf(reused, 100)->commandLine, "reused");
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
