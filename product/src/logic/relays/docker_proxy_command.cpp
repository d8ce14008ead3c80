#include "product/src/logic/relays/docker_proxy_command.h"

#include <vector>

namespace velkin::relays {
namespace {

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) found.push_back(text.substr(start, i - start));
  }
  return found;
}

std::optional<std::uint16_t> portOf(std::string_view text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + unsigned(c - '0');
  }
  if (value == 0 || value > 65535) return std::nullopt;
  return std::uint16_t(value);
}

std::string_view baseName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool isDockerProxyName(std::string_view processName) {
  return processName == "docker-proxy";
}

std::optional<ProxiedPort> parseDockerProxyCommand(std::string_view commandLine) {
  const std::vector<std::string_view> args = words(commandLine);
  if (args.empty() || !isDockerProxyName(baseName(args.front()))) return std::nullopt;
  std::optional<std::string_view> proto, hostIp, hostPort, containerIp, containerPort;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string_view option = args[i];
    if (!option.starts_with('-')) continue;
    option.remove_prefix(option.starts_with("--") ? 2 : 1);
    std::optional<std::string_view> value;
    if (const std::size_t equals = option.find('='); equals != std::string_view::npos) {
      value = option.substr(equals + 1);
      option = option.substr(0, equals);
    }
    std::optional<std::string_view>* slot = nullptr;
    if (option == "proto") slot = &proto;
    if (option == "host-ip") slot = &hostIp;
    if (option == "host-port") slot = &hostPort;
    if (option == "container-ip") slot = &containerIp;
    if (option == "container-port") slot = &containerPort;
    if (!slot) continue;
    if (!value) {
      if (i + 1 >= args.size()) break;
      value = args[++i];
    }
    *slot = value;
  }
  if (!hostPort || !containerIp || !containerPort || containerIp->empty()) return std::nullopt;
  const auto host = portOf(*hostPort);
  const auto inner = portOf(*containerPort);
  if (!host || !inner) return std::nullopt;
  ProxiedPort port;
  const std::string_view protocol = proto.value_or("tcp");
  for (const char c : protocol) {
    port.protocol += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  port.hostIp = std::string(hostIp.value_or(""));
  port.hostPort = *host;
  port.containerIp = std::string(*containerIp);
  port.containerPort = *inner;
  return port;
}

}  // namespace velkin::relays
