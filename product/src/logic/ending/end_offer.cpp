#include "product/src/logic/ending/end_offer.h"

#include <string_view>

namespace velkin {
namespace {

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The processes Windows stops with a blue screen when they end.
bool isWindowsCriticalName(std::string_view name) {
  constexpr std::string_view kCritical[] = {"csrss.exe",    "wininit.exe", "winlogon.exe",
                                            "services.exe", "lsass.exe",   "smss.exe"};
  for (const std::string_view critical : kCritical) {
    if (equalsIgnoringAsciiCase(name, critical)) return true;
  }
  return false;
}

}  // namespace

EndRefusal endRefusalFor(const SocketHolder& holder, const EndRules& rules) {
  if (!holder.name) return EndRefusal::noProcess;
  const ProcessDetails* details = holder.details.get();
  if (holder.pid == rules.ownPid) return EndRefusal::ownProcess;
  // The same process when both starts are known and equal, or either is not known.
  const auto sameStart = [details](const std::optional<std::uint64_t>& mark) {
    return !mark || !details || !details->startMark || *mark == *details->startMark;
  };
  for (const MarkedProcess& ancestor : rules.ancestors) {
    if (ancestor.pid == holder.pid && sameStart(ancestor.startMark)) return EndRefusal::ownProcess;
  }
  if (rules.windows) {
    if (holder.pid == 0 || holder.pid == 4) return EndRefusal::systemProcess;
    if (isWindowsCriticalName(*holder.name) || (details && details->critical)) {
      return EndRefusal::criticalProcess;
    }
    return EndRefusal::none;
  }
  if (holder.pid <= 1) return EndRefusal::systemProcess;
  // Kernel threads are PID 2 (kthreadd) and its children.
  if (holder.pid == 2 || (details && details->parentPid == 2)) return EndRefusal::criticalProcess;
  return EndRefusal::none;
}

std::optional<RelayedEnding> relayedEnding(const PortRow& row, const EndRules& rules) {
  const RelayedOwner* owner = row.relay().get();
  if (!owner || !owner->listener || owner->listener->relay()) return std::nullopt;
  RelayedEnding ending{*owner->listener, rules, owner->distribution.value_or(std::string())};
  if (owner->kind == RelayKind::wsl) {
    if (ending.distribution.empty()) return std::nullopt;
    // A process of the distribution, by the distribution's own PIDs: none of them is this
    // program or one it runs under; its PID 1 is the distribution's init.
    ending.rules = EndRules{.ownPid = -1, .windows = false};
  }
  if (endRefusalFor(ending.listener, ending.rules) != EndRefusal::none) return std::nullopt;
  return ending;
}

EndRefusal endRefusalFor(const PortRow& row, const EndRules& rules) {
  if (row.ownerStatus() != OwnerStatus::known) return EndRefusal::noProcess;
  if (const RelayedOwner* owner = row.relay().get()) {
    if (relayedEnding(row, rules)) return EndRefusal::none;
    // What holds the port is known and cannot be ended from here: ending the relay would only
    // break the forwarding.
    if (owner->container && owner->gap == RelayGap::none) return EndRefusal::relayedContainer;
  }
  const EndRefusal named = endRefusalFor({row.pid(), row.processName(), row.details()}, rules);
  if (named == EndRefusal::none) return named;
  for (const SocketHolder& other : row.otherHolders()) {
    if (endRefusalFor(other, rules) == EndRefusal::none) return EndRefusal::none;
  }
  return named;
}

RowHolders rowHolders(const PortRow& row, const EndRules& rules) {
  RowHolders holders;
  if (row.ownerStatus() != OwnerStatus::known) return holders;
  const auto sort = [&](const SocketHolder& holder) {
    switch (endRefusalFor(holder, rules)) {
      case EndRefusal::none:
        holders.endable.push_back(holder);
        break;
      case EndRefusal::noProcess:  // ended meanwhile: it keeps nothing open
        break;
      case EndRefusal::ownProcess:
      case EndRefusal::systemProcess:
      case EndRefusal::criticalProcess:
      case EndRefusal::relayedContainer:
        holders.kept.push_back(holder);
        break;
    }
  };
  sort({row.pid(), row.processName(), row.details()});
  for (const SocketHolder& other : row.otherHolders()) sort(other);
  return holders;
}

}  // namespace velkin
