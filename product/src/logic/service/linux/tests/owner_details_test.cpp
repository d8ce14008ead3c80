// What the rows tell about real processes: a child this test starts, and the view of a user
// who cannot see the owner of a socket.
#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/socket_tables.h"

namespace velkin::linux_sockets {
namespace {

// A TCP listener on a port of the loopback address that the kernel chooses. `inheritable` leaves
// it open across exec.
struct Listener {
  UniqueFd fd;
  std::uint16_t port = 0;
};

Listener listenOnLoopback(bool inheritable) {
  Listener listener{UniqueFd{::socket(AF_INET, SOCK_STREAM | (inheritable ? 0 : SOCK_CLOEXEC), 0)}};
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (!listener.fd.valid() ||
      ::bind(listener.fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener.fd.get(), 4) != 0 ||
      ::getsockname(listener.fd.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return {};
  }
  listener.port = ntohs(address.sin_port);
  return listener;
}

const PortRow* listenerRow(const std::vector<PortRow>& rows, std::uint16_t port) {
  for (const PortRow& row : rows) {
    if (row.protocol() == "TCP" && row.port() == port && row.isListening()) return &row;
  }
  return nullptr;
}

// A child that inherits every inheritable descriptor (a listener among them) and waits until its
// standard input closes, started with a marker among its arguments: the shell, or the shell
// through `program` (a link to it), which is then its first argument too. Ends the child when it
// goes.
class ListeningChild {
 public:
  explicit ListeningChild(const std::string& marker, const std::string& program = "/bin/sh") {
    int input[2];
    if (::pipe2(input, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(input[0], STDIN_FILENO);
      ::execl(program.c_str(), program.c_str(), "-c", "read line", marker.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(input[0]);
    input_ = UniqueFd{input[1]};
  }
  ~ListeningChild() {
    input_ = UniqueFd{};
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  UniqueFd input_;
};

TEST(OwnerDetails, AChildHoldingAListenerShowsItsPathCommandLineUserAndStart) {
  const auto before = std::chrono::system_clock::now() - std::chrono::seconds(2);
  Listener listener = listenOnLoopback(true);
  ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
  const std::string marker = "velkin-owner-marker-" + std::to_string(::getpid());
  ListeningChild child(marker);
  ASSERT_GT(child.pid(), 0);
  listener.fd = UniqueFd{};  // the child holds it alone now

  // The child has to exec before its details are the shell's.
  const PortRow* row = nullptr;
  std::vector<PortRow> rows;
  for (int attempt = 0; attempt < 100; ++attempt) {
    rows = socketRows();
    row = listenerRow(rows, listener.port);
    if (row && row->details() && row->details()->commandLine &&
        row->details()->commandLine->find(marker) != std::string::npos) {
      break;
    }
    ::usleep(20 * 1000);
  }
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ownerStatus(), OwnerStatus::known);
  EXPECT_EQ(row->pid(), child.pid());
  ASSERT_NE(row->details(), nullptr);
  const ProcessDetails& details = *row->details();
  EXPECT_EQ(details.path, std::filesystem::canonical("/bin/sh").string());
  EXPECT_EQ(details.commandLine, "/bin/sh -c read line " + marker);
  EXPECT_EQ(details.user, ::getpwuid(::geteuid())->pw_name);
  EXPECT_EQ(details.parentPid, ::getpid());
  ASSERT_TRUE(details.startTime);
  EXPECT_GE(*details.startTime, before);
  EXPECT_LE(*details.startTime, std::chrono::system_clock::now() + std::chrono::seconds(2));
}

// The row of the listener on `port` once its holder's command line holds `marker`: the child
// has to exec before its details are its own.
std::optional<PortRow> listenerRowOnceMarked(std::uint16_t port, const std::string& marker) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::vector<PortRow> rows = socketRows();
    const PortRow* row = listenerRow(rows, port);
    if (row && row->details() && row->details()->commandLine &&
        row->details()->commandLine->find(marker) != std::string::npos) {
      return *row;
    }
    ::usleep(20 * 1000);
  }
  return std::nullopt;
}

// A temporary folder of its own, removed with what it holds when the object goes.
struct TemporaryFolder {
  TemporaryFolder()
      : path(std::filesystem::temp_directory_path() /
             ("velkin-names-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// A row names the process as the system and its own tools do: by the name it was started as,
// also through a link named otherwise than the program (the executable's path, in the details,
// is the program's own); by the whole of a name longer than the 15 bytes the kernel keeps, from
// its first argument.
TEST(OwnerDetails, AProgramStartedThroughALinkIsNamedAsItWasStarted) {
  const TemporaryFolder folder;
  const std::string shell = std::filesystem::canonical("/bin/sh").string();
  const struct {
    std::string linkName, name;
  } cases[] = {
      {"velkin-link", "velkin-link"},
      {"velkin-a-program-of-a-long-name", "velkin-a-program-of-a-long-name"},  // cut to 15 bytes
      {"velkin-\u00fcber-l\u00e4nge-name",
       "velkin-\u00fcber-l\u00e4nge-name"},  // cut inside "\u00e4"
  };
  for (const auto& c : cases) {
    const std::string link = (folder.path / c.linkName).string();
    std::filesystem::create_symlink(shell, link);
    Listener listener = listenOnLoopback(true);
    ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
    const std::string marker = "velkin-link-marker-" + std::to_string(listener.port);
    ListeningChild child(marker, link);
    ASSERT_GT(child.pid(), 0);
    listener.fd = UniqueFd{};
    const std::optional<PortRow> row = listenerRowOnceMarked(listener.port, marker);
    ASSERT_TRUE(row) << c.linkName;
    ASSERT_NE(row->processName(), nullptr);
    EXPECT_EQ(*row->processName(), c.name);
    EXPECT_EQ(row->details()->path, shell) << "the program's own path";
  }
}

// A child of this process that names itself (prctl) and holds what it inherited (every
// descriptor: it starts no other program) until this object goes, which ends it.
class RenamedChild {
 public:
  explicit RenamedChild(const char* name) {
    int input[2];
    if (::pipe2(input, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(input[1]);
      ::prctl(PR_SET_NAME, name);
      char byte;
      static_cast<void>(::read(input[0], &byte, 1));
      ::_exit(0);
    }
    ::close(input[0]);
    release_ = UniqueFd{input[1]};
  }
  ~RenamedChild() {
    release_ = UniqueFd{};
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  UniqueFd release_;
};

// A process that gives itself a name is named by it, not by its program's file; a name the kernel
// cut that its first argument does not go on from stays as the kernel keeps it.
TEST(OwnerDetails, AProcessThatNamesItselfIsNamedByThatName) {
  const struct {
    const char* given;
    std::string shown;
  } cases[] = {
      {"myworker", "myworker"},
      {"a-worker-with-a-long-name", "a-worker-with-a"},  // the kernel's 15 bytes
  };
  for (const auto& c : cases) {
    Listener listener = listenOnLoopback(false);
    ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
    const RenamedChild child(c.given);
    ASSERT_GT(child.pid(), 0);
    listener.fd = UniqueFd{};  // the child's copy from fork holds it
    std::optional<std::string> name;
    for (int attempt = 0; attempt < 100 && name != c.shown; ++attempt) {
      const std::vector<PortRow> rows = socketRows();
      const PortRow* row = listenerRow(rows, listener.port);
      if (row && row->pid() == child.pid() && row->processName()) name = *row->processName();
      ::usleep(20 * 1000);
    }
    EXPECT_EQ(name, c.shown);
  }
}

// The run time of a process that sleeps stays as it is, also with threads; once one of its threads
// has run, it differs: what a scan that reads again only the processes that ran rests on.
TEST(ProcessRunTime, StaysWhileAProcessSleepsAndChangesOnceAThreadRan) {
  int wake[2], done[2];
  ASSERT_EQ(::pipe2(wake, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(done, O_CLOEXEC), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(wake[1]);
    ::close(done[0]);
    // A second thread does the work; the first only waits for it.
    std::thread worker([&] {
      char byte;
      while (::read(wake[0], &byte, 1) == 1) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);  // a descriptor table that changes
        static_cast<void>(::write(done[1], &byte, 1));
        static_cast<void>(fd);
      }
    });
    worker.join();
    ::_exit(0);
  }
  ::close(wake[0]);
  ::close(done[1]);
  UniqueFd waking{wake[1]};
  const UniqueFd answers{done[0]};
  char byte = 1;
  ASSERT_EQ(::write(waking.get(), &byte, 1), 1);
  ASSERT_EQ(::read(answers.get(), &byte, 1), 1);
  ::usleep(50 * 1000);  // asleep now, both threads
  const std::optional<std::uint64_t> asleep = processRunTime(child);
  ASSERT_TRUE(asleep);
  ::usleep(50 * 1000);
  EXPECT_EQ(processRunTime(child), asleep);
  ASSERT_EQ(::write(waking.get(), &byte, 1), 1);
  ASSERT_EQ(::read(answers.get(), &byte, 1), 1);
  EXPECT_NE(processRunTime(child), asleep);
  waking.reset();
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(processRunTime(child), std::nullopt) << "ended";
}

// A child that waits for one descriptor over a Unix socket (SCM_RIGHTS), holds it, says so, and
// waits until this object goes.
class ReceivingChild {
 public:
  ReceivingChild() {
    int pair[2], control[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0 ||
        ::pipe2(control, O_CLOEXEC) != 0) {
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(pair[0]);
      ::close(control[1]);
      char byte = 0;
      iovec data{&byte, 1};
      alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))];
      msghdr message{};
      message.msg_iov = &data;
      message.msg_iovlen = 1;
      message.msg_control = space;
      message.msg_controllen = sizeof space;
      if (::recvmsg(pair[1], &message, 0) != 1) ::_exit(1);
      static_cast<void>(::write(pair[1], &byte, 1));  // it holds the descriptor now
      static_cast<void>(::read(control[0], &byte, 1));
      ::_exit(0);
    }
    ::close(pair[1]);
    ::close(control[0]);
    socket_ = UniqueFd{pair[0]};
    control_ = UniqueFd{control[1]};
  }
  ~ReceivingChild() {
    control_ = UniqueFd{};
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  pid_t pid() const { return pid_; }

  // Hands `fd` over and waits until the child holds it.
  bool take(const UniqueFd& fd) {
    char byte = 1;
    iovec data{&byte, 1};
    alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = space;
    message.msg_controllen = sizeof space;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    const int passed = fd.get();
    std::memcpy(CMSG_DATA(header), &passed, sizeof passed);
    return ::sendmsg(socket_.get(), &message, 0) == 1 && ::read(socket_.get(), &byte, 1) == 1;
  }

 private:
  pid_t pid_ = -1;
  UniqueFd socket_;
  UniqueFd control_;
};

// A listener handed to another process over a Unix socket, and closed by the one that opened it:
// the very next scan names its new holder, though the first runs on and the scan starts from what
// the last one found.
TEST(OwnerDetails, ASocketHandedOverShowsItsNewHolderInTheNextScan) {
  ReceivingChild child;  // first, so that it does not inherit the listener
  ASSERT_GT(child.pid(), 0);
  Listener listener = listenOnLoopback(false);
  ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
  const RememberingScan before = socketRowsRemembering({}, nullptr);
  const PortRow* row = listenerRow(before.rows, listener.port);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->holderPids(), std::vector<std::int64_t>{::getpid()});

  ASSERT_TRUE(child.take(listener.fd));
  listener.fd = UniqueFd{};
  const RememberingScan after = socketRowsRemembering({}, before.memory);
  row = listenerRow(after.rows, listener.port);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->holderPids(), std::vector<std::int64_t>{child.pid()});
}

// A listener on its way from one process to another (sent over a Unix socket, its sender's copy
// closed, not yet received) is held by no process: with every process's descriptors seen, that
// is what its row says, not that its process cannot be seen.
// Whether this user may read where every process's descriptors lead: root may not, for a process
// that is not dumpable and belongs to a user namespace above its own (a sandbox's first process).
bool everyDescriptorReadable() {
  for (const auto& process : std::filesystem::directory_iterator("/proc")) {
    const std::string name = process.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code error;
    for (const auto& descriptor :
         std::filesystem::directory_iterator(process.path() / "fd", error)) {
      char link[64];
      if (::readlink(descriptor.path().c_str(), link, sizeof link) < 0 && errno == EACCES) {
        return false;
      }
      break;  // one tells for the whole table
    }
  }
  return true;
}

TEST(OwnerDetails, ASocketThatNoProcessHoldsSaysSo) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root sees every process's descriptors";
  if (!everyDescriptorReadable()) GTEST_SKIP() << "a process here whose holdings root cannot read";
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
  const UniqueFd sending{pair[0]}, receiving{pair[1]};
  Listener listener = listenOnLoopback(false);
  ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
  char byte = 1;
  iovec data{&byte, 1};
  alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = space;
  message.msg_controllen = sizeof space;
  cmsghdr* header = CMSG_FIRSTHDR(&message);
  header->cmsg_level = SOL_SOCKET;
  header->cmsg_type = SCM_RIGHTS;
  header->cmsg_len = CMSG_LEN(sizeof(int));
  const int passed = listener.fd.get();
  std::memcpy(CMSG_DATA(header), &passed, sizeof passed);
  ASSERT_EQ(::sendmsg(sending.get(), &message, 0), 1);
  listener.fd = UniqueFd{};  // in flight now, in the receiving end's queue

  // Also when the tables are read while the descriptors are: the processes that ran meanwhile
  // are read again, and none holds it.
  ScanOptions atOnce;
  atOnce.tablesAtOnceFrom = 0;
  for (const ScanOptions& options : {ScanOptions{}, atOnce}) {
    const std::vector<PortRow> rows = socketRows(options);
    const PortRow* row = listenerRow(rows, listener.port);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ownerStatus(), OwnerStatus::noProcess);
    EXPECT_EQ(row->copyText(), "TCP :" + std::to_string(listener.port) + " \u2014 no process");
  }
}

// A process whose descriptor table the kernel lists but whose descriptors it will not say where
// they lead (not dumpable, seen from a user namespace below its own) may hold any socket: one
// that no other process holds is not visible then, not held by no process.
TEST(OwnerDetails, AProcessWhoseDescriptorsCannotBeFollowedMayHoldTheUnheldSocket) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, for a user namespace that maps root";
  Listener listener = listenOnLoopback(true);
  ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
  int ready[2];
  ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    ::prctl(PR_SET_DUMPABLE, 0);
    (void)!::write(ready[1], "r", 1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  listener.fd = UniqueFd{};  // the holder alone holds it

  // The scan runs as root of a user namespace of its own, mapped to this root: it lists the
  // holder's table, but may not follow its links. Its exit code says what the row said.
  const pid_t scanner = ::fork();
  if (scanner == 0) {
    const auto writeFile = [](const char* path, const char* text) {
      const UniqueFd fd{::open(path, O_WRONLY | O_CLOEXEC)};
      return fd.valid() && ::write(fd.get(), text, std::strlen(text)) > 0;
    };
    if (::unshare(CLONE_NEWUSER) != 0 || !writeFile("/proc/self/setgroups", "deny") ||
        !writeFile("/proc/self/uid_map", "0 0 1") || !writeFile("/proc/self/gid_map", "0 0 1")) {
      ::_exit(10);
    }
    const std::vector<PortRow> rows = socketRows();
    const PortRow* row = listenerRow(rows, listener.port);
    ::_exit(!row ? 11 : static_cast<int>(row->ownerStatus()));
  }
  int status = 0;
  ::waitpid(scanner, &status, 0);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 10) GTEST_SKIP() << "no user namespace of the test's own";
  ASSERT_NE(WEXITSTATUS(status), 11) << "the listener has no row";
  EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(OwnerStatus::notVisible));
}

// A daemon that opened its socket as root and then dropped its rights runs as another user than
// the socket's: the row names the process's user, and to a user who cannot see the process, the
// socket's user as such, not as the process's.
TEST(OwnerDetails, ADaemonThatDroppedItsRightsIsNamedByItsOwnUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to drop to another user";
  const passwd* nobody = ::getpwnam("nobody");
  const passwd* viewer = ::getpwnam("bin");
  if (!nobody || !viewer) GTEST_SKIP() << "no users nobody and bin here";
  const uid_t daemonUid = nobody->pw_uid;
  const gid_t daemonGid = nobody->pw_gid;
  Listener listener = listenOnLoopback(false);
  ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
  int ready[2], release[2];
  ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(release, O_CLOEXEC), 0);
  const pid_t daemon = ::fork();
  ASSERT_GE(daemon, 0);
  if (daemon == 0) {
    char byte = 0;
    if (::setgroups(0, nullptr) != 0 || ::setgid(daemonGid) != 0 || ::setuid(daemonUid) != 0) {
      ::_exit(1);
    }
    static_cast<void>(::write(ready[1], &byte, 1));
    static_cast<void>(::read(release[0], &byte, 1));
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  char byte;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  const UniqueFd releaseDaemon{release[1]};
  listener.fd = UniqueFd{};  // the daemon's copy from fork holds it alone

  const std::vector<PortRow> rows = socketRows();
  const PortRow* row = listenerRow(rows, listener.port);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->pid(), daemon);
  ASSERT_NE(row->details(), nullptr);
  EXPECT_EQ(row->details()->user, nobody->pw_name) << "the process's user, not the socket's";

  // Seen by a third user: the process cannot be seen, the socket's user is said as the socket's.
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t scanner = ::fork();
  ASSERT_GE(scanner, 0);
  if (scanner == 0) {
    std::string findings;
    if (::setgroups(0, nullptr) != 0 || ::setgid(viewer->pw_gid) != 0 ||
        ::setuid(viewer->pw_uid) != 0) {
      findings = "cannot drop privileges";
    } else {
      const std::vector<PortRow> seen = socketRows();
      const PortRow* unseen = listenerRow(seen, listener.port);
      findings = unseen ? unseen->copyText() : "not listed";
    }
    static_cast<void>(::write(report[1], findings.data(), findings.size()));
    ::_exit(0);
  }
  ::close(report[1]);
  std::string findings;
  char buffer[256];
  for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) {
    findings.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(report[0]);
  ::waitpid(scanner, nullptr, 0);
  EXPECT_EQ(findings, "TCP :" + std::to_string(listener.port) +
                          " \u2014 process not visible (socket opened by root)");
  static_cast<void>(::write(releaseDaemon.get(), &byte, 1));
  ::waitpid(daemon, nullptr, 0);
}

// Run as another user, a scan sees a listener of root's with its user and no PID, and no row
// anywhere reads as PID 0.
TEST(OwnerDetails, AnotherUserSeesTheSocketsUserInsteadOfAProcess) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to drop to another user";
  const passwd* nobody = ::getpwnam("nobody");
  const uid_t otherUid = nobody ? nobody->pw_uid : 65534;
  const gid_t otherGid = nobody ? nobody->pw_gid : 65534;
  const Listener listener = listenOnLoopback(false);
  ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
  const std::string root = ::getpwuid(0)->pw_name;

  for (const bool netlink : {true, false}) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // What the child found, as one line per finding; an empty report means all is well.
      std::string findings;
      ::close(listener.fd.get());  // the copy that fork gave; root's test process holds it
      if (::setgroups(0, nullptr) != 0 || ::setgid(otherGid) != 0 || ::setuid(otherUid) != 0) {
        findings = "cannot drop privileges\n";
      } else {
        try {
          const std::vector<PortRow> rows = socketRows({"/proc", netlink});
          const PortRow* row = listenerRow(rows, listener.port);
          if (!row) {
            findings += "the listener is not listed\n";
          } else {
            if (row->ownerStatus() != OwnerStatus::notVisible) findings += "owner seen\n";
            if (!row->details() || row->details()->user != root) findings += "no user root\n";
            if (row->processName()) findings += "a name\n";
            if (row->copyText().find("process not visible (socket opened by " + root + ")") ==
                std::string::npos) {
              findings += "copy line: " + row->copyText() + "\n";
            }
          }
          for (const PortRow& any : rows) {
            if (any.ownerStatus() == OwnerStatus::known && any.pid() == 0) {
              findings += "a row of PID 0: " + any.copyText() + "\n";
            }
          }
        } catch (const std::exception& error) {
          findings += std::string("scan failed: ") + error.what() + "\n";
        }
      }
      static_cast<void>(::write(report[1], findings.data(), findings.size()));
      ::_exit(0);
    }
    ::close(report[1]);
    std::string findings;
    char buffer[512];
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) {
      findings.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(findings, "") << (netlink ? "netlink" : "text tables");
  }
}

}  // namespace
}  // namespace velkin::linux_sockets
