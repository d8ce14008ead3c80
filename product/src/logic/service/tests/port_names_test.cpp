#include "product/src/logic/service/port_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "product/src/logic/service/command_port_scan_source.h"
#include "product/src/logic/service/tests/fake_command_output_source.h"
#include "product/src/logic/service/velkin_service.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

std::string nameOf(const PortNames& names, std::int64_t port, const char* protocol) {
  const auto name = names.nameOf(port, protocol);
  return name ? *name : "<none>";
}

// Lines as Debian's /etc/services writes them.
constexpr char kLinuxServices[] =
    "# Network services, Internet style\n"
    "#\n"
    "tcpmux\t\t1/tcp\t\t\t\t# TCP port service multiplexer\n"
    "ssh\t\t22/tcp\t\t\t\t# SSH Remote Login Protocol\n"
    "domain\t\t53/tcp\t\t\t\t# Domain Name Server\n"
    "domain\t\t53/udp\n"
    "http\t\t80/tcp\t\twww\t\t# WorldWideWeb HTTP\n"
    "postgresql\t5432/tcp\tpostgres\t# PostgreSQL Database\n"
    "mdns\t\t5353/udp\t\t\t# Multicast DNS\n"
    "www-alt\t\t80/tcp\t\t\t\t# a second name of a port does not count\n";

// Lines as Windows' drivers\etc\services writes them, with CR LF.
constexpr char kWindowsServices[] =
    "# Copyright (c) 1993-2004 Microsoft Corp.\r\n"
    "#\r\n"
    "echo                7/tcp\r\n"
    "ftp-data           20/tcp                           #FTP, data\r\n"
    "http               80/tcp    www www-http           #World Wide Web\r\n"
    "microsoft-ds      445/tcp\r\n"
    "ms-sql-s         1433/tcp                           #Microsoft-SQL-Server\r\n"
    "ms-sql-m         1434/udp                           #Microsoft-SQL-Monitor\r\n";

TEST(PortNamesTest, ReadsBothSystemsServicesFiles) {
  const PortNames linuxNames = PortNames::parse(kLinuxServices);
  EXPECT_EQ(nameOf(linuxNames, 22, "TCP"), "ssh");
  EXPECT_EQ(nameOf(linuxNames, 53, "UDP"), "domain");
  EXPECT_EQ(nameOf(linuxNames, 80, "tcp"), "http");  // the first name, not an alias or a later one
  EXPECT_EQ(nameOf(linuxNames, 5432, "TCP"), "postgresql");
  EXPECT_EQ(nameOf(linuxNames, 5432, "UDP"), "<none>");  // by port and protocol
  EXPECT_EQ(nameOf(linuxNames, 5353, "UDP"), "mdns");
  EXPECT_EQ(linuxNames.size(), 7u);

  const PortNames windowsNames = PortNames::parse(kWindowsServices);
  EXPECT_EQ(nameOf(windowsNames, 7, "TCP"), "echo");
  EXPECT_EQ(nameOf(windowsNames, 20, "TCP"), "ftp-data");
  EXPECT_EQ(nameOf(windowsNames, 445, "TCP"), "microsoft-ds");
  EXPECT_EQ(nameOf(windowsNames, 1434, "UDP"), "ms-sql-m");
  EXPECT_EQ(windowsNames.size(), 6u);
}

TEST(PortNamesTest, AnOddFileGivesOnlyItsGoodLines) {
  static constexpr char kOdd[] =
      "garbage\n"
      "name-only\n"
      "noslash 80\n"
      "bad-port x/tcp\n"
      "too-big 70000/tcp\n"
      "other-protocol 9/ddp\n"
      "negative -1/tcp\n"
      "\xff\xfe binary\0junk\n"
      "good 8080/tcp\n";
  const PortNames names = PortNames::parse(std::string_view(kOdd, sizeof kOdd - 1));
  EXPECT_EQ(names.size(), 1u);
  EXPECT_EQ(nameOf(names, 8080, "TCP"), "good");
  EXPECT_EQ(nameOf(names, 70000, "TCP"), "<none>");
  EXPECT_EQ(nameOf(names, -1, "TCP"), "<none>");
  EXPECT_EQ(PortNames::parse("").size(), 0u);
}

TEST(PortNamesTest, AMissingFileGivesNoNames) {
  EXPECT_EQ(readPortNames("/nonexistent/services").size(), 0u);
  EXPECT_EQ(readPortNames({}).size(), 0u);
  EXPECT_EQ(readPortNames(std::filesystem::temp_directory_path()).size(), 0u);  // a folder
}

// The service names each row's port from the file, which it reads once.
TEST(PortNamesTest, TheServiceNamesEveryRowsPort) {
  const auto file =
      std::filesystem::temp_directory_path() /
      ("velkin-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  {
    std::ofstream out(file, std::ios::binary);
    out << kWindowsServices;
  }
  runtime::RunLoop loop;
  auto commands = std::make_shared<testing::FakeCommandOutputSource>();
  const std::string netstat =
      "  Proto  Local Address          Foreign Address        State           PID\r\n"
      "  TCP    0.0.0.0:445            0.0.0.0:0              LISTENING       4\r\n"
      "  UDP    0.0.0.0:1434           *:*                                    9\r\n"
      "  TCP    0.0.0.0:1434           0.0.0.0:0              LISTENING       9\r\n";
  commands->answer(netstat, "");
  commands->answer(netstat, "");
  const VelkinService service(std::make_shared<const CommandPortScanSource>(commands), file);
  const std::vector<PortRow> rows = loop.wait(service.load());
  ASSERT_EQ(rows.size(), 3u);
  const auto nameAt = [&rows](std::size_t i) {
    return rows[i].portName() ? *rows[i].portName() : "<none>";
  };
  EXPECT_EQ(nameAt(0), "microsoft-ds");
  EXPECT_EQ(nameAt(1), "<none>");  // 1434/tcp has no name, only 1434/udp
  EXPECT_EQ(nameAt(2), "ms-sql-m");

  // Read once: the second scan names the ports though the file is gone.
  std::filesystem::remove(file);
  const std::vector<PortRow> again = loop.wait(service.load());
  ASSERT_EQ(again.size(), 3u);
  ASSERT_TRUE(again[0].portName());
  EXPECT_EQ(*again[0].portName(), "microsoft-ds");
}

}  // namespace
}  // namespace velkin
