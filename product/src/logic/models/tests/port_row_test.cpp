#include "product/src/logic/models/port_row.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace velkin {
namespace {

std::shared_ptr<const std::string> name(const char* text) {
  return std::make_shared<const std::string>(text);
}

TEST(PortRowTest, IsListeningByUpperCasedState) {
  const struct {
    std::optional<std::string> state;
    bool listening;
  } cases[] = {
      {std::nullopt, true},  // every UDP row
      {"LISTENING", true},    {"listening", true},
      {"LiStEnInG", true},    {"l\xC4\xB1stEn\xC4\xB1ng", true},  // dotless ı upper-cases to I
      {"ESTABLISHED", false}, {"ABH\xC3\x96REN", false},          // a translated word
      {"LISTENING ", false},  {"", false},
  };
  for (const auto& c : cases) {
    const PortRow row("TCP", "0.0.0.0:135", 135, 4, c.state, nullptr);
    EXPECT_EQ(row.isListening(), c.listening) << c.state.value_or("(absent)");
  }
}

// netstat prints the unspecified foreign address only for listening sockets, in every language.
TEST(PortRowTest, AnUnspecifiedForeignAddressIsListeningWhateverTheStateWord) {
  PortRow row("TCP", "0.0.0.0:135", 135, 4, "ABH\xC3\x96REN", nullptr, "0.0.0.0:0");
  EXPECT_TRUE(row.isListening());
  const PortRow named = std::move(row).withProcessName(name("svchost.exe"));
  EXPECT_TRUE(named.isListening()) << "kept by withProcessName";
  EXPECT_EQ(named.state(), "ABH\xC3\x96REN");
  EXPECT_EQ(named.foreignAddress(), "0.0.0.0:0");
  EXPECT_TRUE(
      PortRow("TCP", "[::]:445", 445, 4, "ABH\xC3\x96REN", nullptr, "[::]:0").isListening());
  EXPECT_FALSE(PortRow("TCP", "[::]:445", 445, 4, "HERGESTELLT", nullptr, "[::1]:0").isListening());
}

// Only a connection has a peer: listening and UDP rows show none.
TEST(PortRowTest, TheRemoteAddressIsTheForeignAddressOfAConnection) {
  const struct {
    PortRow row;
    std::string_view remote;
  } cases[] = {
      {PortRow("TCP", "10.0.0.5:52144", 52144, 7, "ESTABLISHED", nullptr, "140.82.112.3:443"),
       "140.82.112.3:443"},
      {PortRow("TCP", "[::1]:5000", 5000, 7, "TIME_WAIT", nullptr, "[::1]:6000"), "[::1]:6000"},
      {PortRow("TCP", "0.0.0.0:135", 135, 7, "LISTENING", nullptr, "0.0.0.0:0"), ""},
      {PortRow("TCP", "0.0.0.0:135", 135, 7, "ABH\xC3\x96REN", nullptr, "0.0.0.0:0"), ""},
      {PortRow("UDP", "0.0.0.0:53", 53, 7, std::nullopt, nullptr, "*:*"), ""},
      {PortRow("TCP", "10.0.0.5:52144", 52144, 7, "ESTABLISHED", nullptr), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.row.remoteAddress(), c.remote) << c.row.localAddress();
}

// The identity follows the socket, not its state or its process name.
TEST(PortRowTest, IdentityIsProtocolAddressesAndPid) {
  const PortRow base("TCP", "10.0.0.5:52144", 52144, 7, "ESTABLISHED", nullptr, "1.2.3.4:443");
  const PortRowIdentityHash hash;
  const PortRow same("TCP", "10.0.0.5:52144", 52144, 7, "CLOSE_WAIT", name("x"), "1.2.3.4:443");
  EXPECT_EQ(identityOf(base), identityOf(same));
  EXPECT_EQ(hash(identityOf(base)), hash(identityOf(same)));
  const PortRow others[] = {
      PortRow("UDP", "10.0.0.5:52144", 52144, 7, std::nullopt, nullptr, "1.2.3.4:443"),
      PortRow("TCP", "10.0.0.5:52145", 52145, 7, "ESTABLISHED", nullptr, "1.2.3.4:443"),
      PortRow("TCP", "10.0.0.5:52144", 52144, 7, "ESTABLISHED", nullptr, "1.2.3.4:444"),
      PortRow("TCP", "10.0.0.5:52144", 52144, 8, "ESTABLISHED", nullptr, "1.2.3.4:443"),
  };
  for (const PortRow& other : others) EXPECT_NE(identityOf(base), identityOf(other));
}

TEST(PortRowTest, CopyTextNamesTheOwnerOrThePid) {
  const struct {
    PortRow row;
    std::string expected;
  } cases[] = {
      {{"TCP", "0.0.0.0:135", 135, 1000, "LISTENING", name("svchost.exe")},
       "TCP :135 \u2014 svchost.exe (1000)"},
      {{"TCP", "0.0.0.0:135", 135, 1000, "LISTENING", nullptr}, "TCP :135 \u2014 PID 1000 (1000)"},
      {{"TCP", "0.0.0.0:135", 135, 1000, "LISTENING", name("")}, "TCP :135 \u2014  (1000)"},
      {{"TCP", "[::]:445", 445, 4, "LISTENING", name("System")}, "TCP :445 \u2014 System (4)"},
      {{"UDP", "0.0.0.0:5353", 5353, 4321, std::nullopt, nullptr},
       "UDP :5353 \u2014 PID 4321 (4321)"},
      // An owner that cannot be seen is never PID 0: the user of its socket when known (which
      // need not be the process's: a daemon may drop its rights after opening it), else only
      // the fact.
      {{"TCP", "0.0.0.0:22", 22, 0, "LISTENING", nullptr, "0.0.0.0:0",
        std::make_shared<const ProcessDetails>(ProcessDetails{.user = "root"}),
        OwnerStatus::notVisible},
       "TCP :22 \u2014 process not visible (socket opened by root)"},
      {{"TCP", "0.0.0.0:22", 22, 0, "LISTENING", nullptr, "0.0.0.0:0", nullptr,
        OwnerStatus::notVisible},
       "TCP :22 \u2014 process not visible"},
      {{"TCP", "127.0.0.1:4000", 4000, 0, "TIME_WAIT", nullptr, "127.0.0.1:9", nullptr,
        OwnerStatus::noProcess},
       "TCP :4000 \u2014 no process"},
      // A name or user that would forge a line, overwrite the port, steer a terminal or reverse
      // the text around it is one line with its controls spelled out.
      {{"TCP", "0.0.0.0:80", 80, 9, "LISTENING", name("x\nTCP :22 \u2014 sshd (1)\r\x1b[2K")},
       "TCP :80 \u2014 x\\nTCP :22 \u2014 sshd (1)\\r\\x1b[2K (9)"},
      {{"TCP", "0.0.0.0:80", 80, 9, "LISTENING", name("rlo\u202egpj.exe\xff")},
       "TCP :80 \u2014 rlo\\u202egpj.exe\uFFFD (9)"},
      {{"TCP", "0.0.0.0:22", 22, 0, "LISTENING", nullptr, "0.0.0.0:0",
        std::make_shared<const ProcessDetails>(ProcessDetails{.user = "ro\not"}),
        OwnerStatus::notVisible},
       "TCP :22 \u2014 process not visible (socket opened by ro\\not)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.row.copyText(), c.expected);
}

TEST(PortRowTest, WithProcessNameKeepsTheSocket) {
  const auto svchost = name("svchost.exe");
  PortRow row("TCP", "[fe80::1%7]:49670", 49670, 1044, "ESTABLISHED", nullptr);
  const PortRow named = std::move(row).withProcessName(svchost);
  EXPECT_EQ(named.protocol(), "TCP");
  EXPECT_EQ(named.localAddress(), "[fe80::1%7]:49670");
  EXPECT_EQ(named.port(), 49670);
  EXPECT_EQ(named.pid(), 1044);
  EXPECT_EQ(named.state(), "ESTABLISHED");
  EXPECT_EQ(named.processName(), svchost);  // shared, not copied
}

TEST(PortRowTest, WithDetailsKeepsTheSocketAndItsOwner) {
  const auto details = std::make_shared<const ProcessDetails>(ProcessDetails{.user = "alice"});
  PortRow row("TCP", "0.0.0.0:22", 22, 0, "LISTENING", nullptr, "0.0.0.0:0", nullptr,
              OwnerStatus::notVisible);
  const PortRow detailed = std::move(row).withDetails(details);
  EXPECT_EQ(detailed.details(), details);
  EXPECT_EQ(detailed.ownerStatus(), OwnerStatus::notVisible);
  EXPECT_EQ(detailed.foreignAddress(), "0.0.0.0:0");
}

TEST(ProcessDetailsTest, StartTimesAreIsoUtcToTheSecond) {
  using namespace std::chrono;
  EXPECT_EQ(isoUtcText(system_clock::time_point{}), "1970-01-01T00:00:00Z");
  EXPECT_EQ(isoUtcText(sys_days{2026y / 12 / 16} + 22h + 45min + 31s + 999ms),
            "2026-12-16T22:45:31Z");
  EXPECT_EQ(isoUtcText(sys_days{2000y / 2 / 29} + 23h + 59min + 59s), "2000-02-29T23:59:59Z");
}

}  // namespace
}  // namespace velkin
