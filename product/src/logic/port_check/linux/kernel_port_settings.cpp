#include "product/src/logic/port_check/linux/kernel_port_settings.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "runtime/text/white_space.h"

namespace velkin::linux_ports {

namespace {

std::optional<std::uint16_t> port(std::string_view digits) {
  const auto value = portNumberFrom(digits);
  if (!value || *value == 0) return std::nullopt;
  return value;
}

std::optional<std::string> readSetting(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::uint16_t> parseUnprivilegedStart(std::string_view text) {
  return portNumberFrom(runtime::trim(text));
}

std::optional<PortRange> parseLocalPortRange(std::string_view text) {
  text = runtime::trim(text);
  const std::size_t gap = text.find_first_of(" \t");
  if (gap == std::string_view::npos) return std::nullopt;
  const auto first = port(text.substr(0, gap));
  const auto last = port(runtime::trim(text.substr(gap)));
  if (!first || !last || *first > *last) return std::nullopt;
  return PortRange{*first, *last};
}

std::vector<PortRange> parseReservedPorts(std::string_view text) {
  std::vector<PortRange> ranges;
  text = runtime::trim(text);
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view entry = runtime::trim(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const std::size_t dash = entry.find('-');
    if (dash == std::string_view::npos) {
      if (const auto single = port(entry)) ranges.push_back({*single, *single});
      continue;
    }
    const auto first = port(entry.substr(0, dash));
    const auto last = port(entry.substr(dash + 1));
    if (first && last && *first <= *last) ranges.push_back({*first, *last});
  }
  return ranges;
}

std::string reservedPortsText(const std::vector<PortRange>& ranges) {
  std::string text;
  for (const PortRange& range : ranges) {
    if (!text.empty()) text += ',';
    text += std::to_string(range.first);
    if (range.last != range.first) text += '-' + std::to_string(range.last);
  }
  return text;
}

KernelPortSettings readKernelPortSettings(const std::filesystem::path& procSys) {
  const std::filesystem::path folder = procSys / "net" / "ipv4";
  KernelPortSettings settings;
  if (const auto text = readSetting(folder / "ip_unprivileged_port_start")) {
    if (const auto start = parseUnprivilegedStart(*text)) settings.unprivilegedStart = *start;
  }
  if (const auto text = readSetting(folder / "ip_local_port_range")) {
    settings.localPortRange = parseLocalPortRange(*text);
  }
  if (const auto text = readSetting(folder / "ip_local_reserved_ports")) {
    settings.reservedPorts = parseReservedPorts(*text);
  }
  return settings;
}

}  // namespace velkin::linux_ports
