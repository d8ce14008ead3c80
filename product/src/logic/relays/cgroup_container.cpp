#include "product/src/logic/relays/cgroup_container.h"

#include <string>
#include <vector>

namespace velkin::relays {
namespace {

bool isHexId(std::string_view text) {
  // Runtimes write ids of 64 hexadecimal digits; a shorter one of 12 or more is still one.
  if (text.size() < 12 || text.size() > 64) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// `text` between `prefix` and `suffix`, when it has both.
std::optional<std::string_view> between(std::string_view text, std::string_view prefix,
                                        std::string_view suffix) {
  if (text.size() < prefix.size() + suffix.size()) return std::nullopt;
  if (!text.starts_with(prefix) || !text.ends_with(suffix)) return std::nullopt;
  return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

// A name as systemd writes it into a unit's name: "\x2d" for "-", and so on.
std::string unescapedUnitName(std::string_view name) {
  std::string text;
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' && hex(name[i + 2]) >= 0 &&
        hex(name[i + 3]) >= 0) {
      text += static_cast<char>(hex(name[i + 2]) * 16 + hex(name[i + 3]));
      i += 3;
    } else {
      text += name[i];
    }
  }
  return text;
}

std::optional<ContainerRef> hexContainer(std::string_view runtime, std::string_view id) {
  if (!isHexId(id)) return std::nullopt;
  return ContainerRef{std::string(runtime), std::string(id)};
}

// The container that the group `part`, below `parent`, stands for.
std::optional<ContainerRef> containerOfGroup(std::string_view parent, std::string_view part) {
  struct Scope {
    std::string_view prefix;
    std::string_view runtime;
  };
  constexpr Scope kScopes[] = {{"docker-", "docker"},
                               {"libpod-", "podman"},
                               {"cri-containerd-", "containerd"},
                               {"crio-", "cri-o"},
                               {"nerdctl-", "containerd"}};
  for (const Scope& scope : kScopes) {
    if (const auto id = between(part, scope.prefix, ".scope")) {
      if (part.starts_with("libpod-conmon-")) return std::nullopt;  // podman's monitor
      return hexContainer(scope.runtime, *id);
    }
  }
  if (parent == "docker") return hexContainer("docker", part);
  if (parent == "libpod_parent") {
    if (const auto id = between(part, "libpod-", "")) return hexContainer("podman", *id);
  }
  if (parent.starts_with("pod") && isHexId(part)) return hexContainer("kubernetes", part);
  if (const auto name = between(part, "systemd-nspawn@", ".service"); name && !name->empty()) {
    return ContainerRef{"systemd-nspawn", unescapedUnitName(*name)};
  }
  if (const auto name = between(part, "machine-", ".scope"); name && !name->empty()) {
    return ContainerRef{"systemd-nspawn", unescapedUnitName(*name)};
  }
  if (const auto name = between(part, "lxc.payload.", ""); name && !name->empty()) {
    return ContainerRef{"lxc", std::string(*name)};
  }
  if ((parent == "lxc" || parent == "lxc.payload") && !part.empty() &&
      !part.starts_with("lxc.monitor")) {
    return ContainerRef{"lxc", std::string(part)};
  }
  return std::nullopt;
}

std::optional<ContainerRef> containerOfPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  for (std::size_t i = parts.size(); i-- > 0;) {
    if (auto container = containerOfGroup(i > 0 ? parts[i - 1] : std::string_view(), parts[i])) {
      return container;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ContainerRef> containerOfCgroup(std::string_view cgroupText) {
  // Each line: "hierarchy-ID:controllers:path"; the unified hierarchy is "0::".
  std::optional<ContainerRef> fromVersion1;
  while (!cgroupText.empty()) {
    const std::size_t end = std::min(cgroupText.find('\n'), cgroupText.size());
    const std::string_view line = cgroupText.substr(0, end);
    cgroupText.remove_prefix(std::min(end + 1, cgroupText.size()));
    const std::size_t first = line.find(':');
    const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
    if (second == std::string_view::npos) continue;
    auto container = containerOfPath(line.substr(second + 1));
    if (!container) continue;
    if (line.substr(0, second + 1) == "0::") return container;
    if (!fromVersion1) fromVersion1 = std::move(container);
  }
  return fromVersion1;
}

}  // namespace velkin::relays
