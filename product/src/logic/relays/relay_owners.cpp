#include "product/src/logic/relays/relay_owners.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "product/src/logic/relays/docker_proxy_command.h"

namespace velkin::relays {
namespace {

bool equalsCaseless(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The address of an endpoint as the listing writes it: "0.0.0.0" of "0.0.0.0:80", "::" of
// "[::]:80", "fe80::1" of "[fe80::1%12]:80".
std::string_view hostOf(std::string_view endpoint) {
  const std::size_t colon = endpoint.find_last_of(':');
  std::string_view host = endpoint.substr(0, colon == std::string_view::npos ? 0 : colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  return host.substr(0, host.find('%'));
}

bool isUnspecified(std::string_view host) {
  return host == "0.0.0.0" || host == "::" || host == "*" || host.empty();
}

std::shared_ptr<const PortRow> wslListenerRow(const LinuxListener& listener,
                                              const WslDistributionFacts& distribution) {
  const auto statOf = [&](std::int64_t pid) -> const LinuxProcessStat* {
    for (const LinuxProcessStat& stat : distribution.processes) {
      if (stat.pid == pid) return &stat;
    }
    return nullptr;
  };
  const auto detailsOf = [&](const ListenerProcess& process) {
    ProcessDetails details;
    if (const LinuxProcessStat* stat = statOf(process.pid)) {
      details.startMark = stat->startTicks;
      details.programMark = stat->commandName;
    }
    return std::make_shared<const ProcessDetails>(std::move(details));
  };
  const bool tcp = listener.protocol == "TCP";
  const std::string foreign =
      !tcp ? "*:*" : (listener.localAddress.starts_with('[') ? "[::]:0" : "0.0.0.0:0");
  std::optional<std::string> state;
  if (tcp) state = "LISTENING";
  if (listener.processes.empty()) {
    return std::make_shared<const PortRow>(listener.protocol, listener.localAddress, listener.port,
                                           0, state, nullptr, foreign, nullptr,
                                           OwnerStatus::notVisible);
  }
  const ListenerProcess& first = listener.processes.front();
  auto others = std::make_shared<std::vector<SocketHolder>>();
  for (std::size_t i = 1; i < listener.processes.size(); ++i) {
    const ListenerProcess& other = listener.processes[i];
    others->push_back(
        {other.pid, std::make_shared<const std::string>(other.name), detailsOf(other)});
  }
  return std::make_shared<const PortRow>(listener.protocol, listener.localAddress, listener.port,
                                         first.pid, state,
                                         std::make_shared<const std::string>(first.name), foreign,
                                         detailsOf(first), OwnerStatus::known, std::move(others));
}

std::shared_ptr<const RelayedOwner> wslOwnerOf(const PortRow& row, const WslFacts& facts) {
  auto owner = std::make_shared<RelayedOwner>();
  owner->kind = RelayKind::wsl;
  if (facts.failure) {
    owner->gap = RelayGap::notAnswering;
    owner->gapText = *facts.failure;
    return owner;
  }
  const LinuxListener* unseen = nullptr;
  for (const WslDistributionFacts& distribution : facts.distributions) {
    for (const LinuxListener& listener : distribution.listeners) {
      if (listener.protocol != row.protocol() || listener.port != row.port()) continue;
      if (listener.processes.empty()) {
        if (!unseen) unseen = &listener;
        continue;
      }
      owner->distribution = distribution.name;
      owner->listener = wslListenerRow(listener, distribution);
      return owner;
    }
  }
  if (unseen) {
    owner->listener = wslListenerRow(*unseen, {});
  } else {
    owner->gap = RelayGap::noListener;
  }
  return owner;
}

std::shared_ptr<const RelayedOwner> engineOwnerOf(const PortRow& row, const EngineFacts& facts) {
  auto owner = std::make_shared<RelayedOwner>();
  owner->kind = RelayKind::dockerDesktop;
  if (facts.gap != RelayGap::none) {
    owner->gap = facts.gap;
    owner->gapText = facts.gapText;
    return owner;
  }
  const std::string_view rowHost = hostOf(row.localAddress());
  const EngineContainer* chosen = nullptr;
  const PublishedPort* chosenPort = nullptr;
  for (const EngineContainer& container : facts.containers) {
    for (const PublishedPort& port : container.ports) {
      if (port.publicPort != row.port() || !equalsCaseless(port.type, row.protocol())) continue;
      const bool sameAddress = port.ip == rowHost;
      if (!chosen || sameAddress) {
        chosen = &container;
        chosenPort = &port;
      }
      if (sameAddress) break;
    }
  }
  if (!chosen) {
    owner->gap = RelayGap::noListener;
    return owner;
  }
  owner->container = ContainerRef{"docker", chosen->id, chosen->name};
  owner->innerPort = chosenPort->privatePort;
  return owner;
}

template <typename OwnerOf>
std::vector<PortRow> withOwners(std::vector<PortRow> rows, RelayKind kind, const OwnerOf& ownerOf) {
  for (PortRow& row : rows) {
    if (relayKindOf(row) != kind) continue;
    row = std::move(row).withRelay(ownerOf(row));
  }
  return rows;
}

}  // namespace

std::optional<RelayKind> relayKindOf(const PortRow& row) {
  if (row.ownerStatus() != OwnerStatus::known || !row.processName()) return std::nullopt;
  const std::string_view name = *row.processName();
  if (equalsCaseless(name, "wslrelay.exe") || equalsCaseless(name, "wslhost.exe")) {
    return RelayKind::wsl;
  }
  if (equalsCaseless(name, "com.docker.backend.exe")) return RelayKind::dockerDesktop;
  if (isDockerProxyName(name)) return RelayKind::dockerProxy;
  return std::nullopt;
}

bool hasRelayRows(const std::vector<PortRow>& rows, RelayKind kind) {
  return std::any_of(rows.begin(), rows.end(),
                     [kind](const PortRow& row) { return relayKindOf(row) == kind; });
}

std::vector<PortRow> withWslOwners(std::vector<PortRow> rows, const WslFacts& facts) {
  return withOwners(std::move(rows), RelayKind::wsl,
                    [&facts](const PortRow& row) { return wslOwnerOf(row, facts); });
}

std::vector<PortRow> withEngineOwners(std::vector<PortRow> rows, const EngineFacts& facts) {
  return withOwners(std::move(rows), RelayKind::dockerDesktop,
                    [&facts](const PortRow& row) { return engineOwnerOf(row, facts); });
}

std::vector<PortRow> withDockerProxyOwners(std::vector<PortRow> rows,
                                           const AddressesOf& addressesOf) {
  if (!hasRelayRows(rows, RelayKind::dockerProxy)) return rows;
  // The addresses of each namespace that the rows name, each asked once.
  std::map<std::uint64_t, std::vector<std::string>> addresses;
  std::vector<const PortRow*> placed;
  for (const PortRow& row : rows) {
    if (!row.place()) continue;
    placed.push_back(&row);
    if (!addresses.contains(row.place()->key)) {
      addresses.emplace(row.place()->key, addressesOf(*row.place()));
    }
  }
  std::vector<std::pair<std::size_t, std::shared_ptr<const RelayedOwner>>> found;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PortRow& row = rows[i];
    if (relayKindOf(row) != RelayKind::dockerProxy) continue;
    auto owner = std::make_shared<RelayedOwner>();
    owner->kind = RelayKind::dockerProxy;
    owner->gap = RelayGap::noListener;
    const auto proxied = row.details() && row.details()->commandLine
                             ? parseDockerProxyCommand(*row.details()->commandLine)
                             : std::nullopt;
    if (proxied) {
      const bool v6 = proxied->containerIp.find(':') != std::string::npos;
      owner->innerAddress = (v6 ? "[" + proxied->containerIp + "]" : proxied->containerIp) + ":" +
                            std::to_string(proxied->containerPort);
      const PortRow* best = nullptr;
      for (const PortRow* candidate : placed) {
        const std::vector<std::string>& own = addresses.at(candidate->place()->key);
        if (std::find(own.begin(), own.end(), proxied->containerIp) == own.end()) continue;
        if (!owner->container) owner->container = candidate->place()->container;
        if (candidate->protocol() != proxied->protocol ||
            candidate->port() != proxied->containerPort || !candidate->isListening()) {
          continue;
        }
        const std::string_view host = hostOf(candidate->localAddress());
        if (host == proxied->containerIp) {
          best = candidate;
          break;
        }
        if (isUnspecified(host) && !best) best = candidate;
      }
      if (best) {
        owner->gap = RelayGap::none;
        owner->listener = std::make_shared<const PortRow>(*best);
        if (best->place()->container) owner->container = best->place()->container;
      }
    }
    found.emplace_back(i, std::move(owner));
  }
  for (auto& [index, owner] : found)
    rows[index] = std::move(rows[index]).withRelay(std::move(owner));
  return rows;
}

}  // namespace velkin::relays
