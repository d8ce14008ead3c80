#include "product/src/logic/port_check/linux/kernel_port_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace velkin::linux_ports {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(KernelPortSettingsTest, TheUnprivilegedStartIsOneNumber) {
  EXPECT_EQ(parseUnprivilegedStart("1024\n"), 1024);
  EXPECT_EQ(parseUnprivilegedStart("0\n"), 0);
  EXPECT_EQ(parseUnprivilegedStart("65535"), 65535);
  for (const char* text : {"", "\n", "65536\n", "-1\n", "80 90\n", "ten\n"}) {
    EXPECT_EQ(parseUnprivilegedStart(text), std::nullopt) << text;
  }
}

TEST(KernelPortSettingsTest, TheLocalPortRangeIsTwoPortsInOrder) {
  EXPECT_EQ(parseLocalPortRange("32768\t60999\n"), (PortRange{32768, 60999}));
  EXPECT_EQ(parseLocalPortRange("1024 1024"), (PortRange{1024, 1024}));
  for (const char* text : {"", "32768\n", "60999\t32768\n", "0\t100\n", "1\t65536\n", "a\tb\n"}) {
    EXPECT_EQ(parseLocalPortRange(text), std::nullopt) << text;
  }
}

TEST(KernelPortSettingsTest, ReservedPortsAreACommaListOfPortsAndRanges) {
  EXPECT_THAT(parseReservedPorts("\n"), IsEmpty());
  EXPECT_THAT(parseReservedPorts("48270-48279\n"), ElementsAre(PortRange{48270, 48279}));
  EXPECT_THAT(parseReservedPorts("8080,50000-50010,65535\n"),
              ElementsAre(PortRange{8080, 8080}, PortRange{50000, 50010}, PortRange{65535, 65535}));
  // An entry that is neither is left out, the others stay.
  EXPECT_THAT(parseReservedPorts("x,9000-8000,70000,9001,-5,7-"),
              ElementsAre(PortRange{9001, 9001}));
  EXPECT_EQ(reservedPortsText({{8080, 8080}, {50000, 50010}}), "8080,50000-50010");
  EXPECT_EQ(reservedPortsText({}), "");
}

TEST(KernelPortSettingsTest, SettingsAreReadFromTheirFilesWithFallbacks) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("velkin-proc-sys-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "net" / "ipv4");
  const auto write = [&](const char* name, const char* text) {
    std::ofstream(root / "net" / "ipv4" / name) << text;
  };

  // A kernel older than the setting keeps ports below 1024 for root.
  KernelPortSettings settings = readKernelPortSettings(root);
  EXPECT_EQ(settings.unprivilegedStart, 1024);
  EXPECT_EQ(settings.localPortRange, std::nullopt);
  EXPECT_THAT(settings.reservedPorts, IsEmpty());

  write("ip_unprivileged_port_start", "80\n");
  write("ip_local_port_range", "40000\t45000\n");
  write("ip_local_reserved_ports", "41000-41010,44000\n");
  settings = readKernelPortSettings(root);
  EXPECT_EQ(settings.unprivilegedStart, 80);
  EXPECT_EQ(settings.localPortRange, (PortRange{40000, 45000}));
  EXPECT_THAT(settings.reservedPorts,
              ElementsAre(PortRange{41000, 41010}, PortRange{44000, 44000}));

  write("ip_unprivileged_port_start", "garbage\n");
  EXPECT_EQ(readKernelPortSettings(root).unprivilegedStart, 1024);
  std::filesystem::remove_all(root);
}

TEST(KernelPortSettingsTest, ThisKernelsSettingsAreRead) {
  const KernelPortSettings settings = readKernelPortSettings("/proc/sys");
  EXPECT_TRUE(settings.localPortRange.has_value());
}

}  // namespace
}  // namespace velkin::linux_ports
