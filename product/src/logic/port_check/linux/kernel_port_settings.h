#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "product/src/logic/port_check/port_facts.h"

// The kernel's settings of which ports a program may have, from /proc/sys/net/ipv4. They hold
// for IPv4 and IPv6 alike.
namespace velkin::linux_ports {

struct KernelPortSettings {
  // net.ipv4.ip_unprivileged_port_start: ports below it are for root (or a program with
  // CAP_NET_BIND_SERVICE). A kernel without the setting keeps its old fixed start, 1024.
  std::uint16_t unprivilegedStart = 1024;
  // net.ipv4.ip_local_port_range: where the kernel picks a port for a program that asks for
  // any; absent when it cannot be read.
  std::optional<PortRange> localPortRange{};
  // net.ipv4.ip_local_reserved_ports: kept out of that automatic choice.
  std::vector<PortRange> reservedPorts{};
};

// The value of ip_unprivileged_port_start ("1024\n"); none unless it is one number 0 to 65535.
std::optional<std::uint16_t> parseUnprivilegedStart(std::string_view text);

// The value of ip_local_port_range, two numbers ("32768\t60999\n"); none unless both are ports
// 1 to 65535, the first not above the second.
std::optional<PortRange> parseLocalPortRange(std::string_view text);

// The value of ip_local_reserved_ports, ports and ranges separated by commas ("8080,50000-50010");
// empty for an empty list. An entry that is no port or range is left out.
std::vector<PortRange> parseReservedPorts(std::string_view text);

// The list as ip_local_reserved_ports writes it: "8080,50000-50010".
std::string reservedPortsText(const std::vector<PortRange>& ranges);

// The three settings under `procSys` (/proc/sys); one that cannot be read keeps its fallback.
KernelPortSettings readKernelPortSettings(const std::filesystem::path& procSys);

}  // namespace velkin::linux_ports
