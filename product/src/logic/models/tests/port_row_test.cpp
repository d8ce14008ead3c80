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
  PortRow row("TCP", "0.0.0.0:135", 135, 4, "ABH\xC3\x96REN", nullptr, true);
  EXPECT_TRUE(row.isListening());
  const PortRow named = std::move(row).withProcessName(name("svchost.exe"));
  EXPECT_TRUE(named.isListening()) << "kept by withProcessName";
  EXPECT_EQ(named.state(), "ABH\xC3\x96REN");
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

}  // namespace
}  // namespace velkin
