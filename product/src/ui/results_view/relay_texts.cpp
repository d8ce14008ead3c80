#include "product/src/ui/results_view/relay_texts.h"

#include <utility>
#include <vector>

#include "runtime/text/visible_text.h"

namespace velkin {
namespace {

using Gaps = std::vector<std::pair<std::string_view, std::string_view>>;

// `text` with its gaps: `values` as they are (numbers, the system's own tokens), `outside` each
// isolated.
std::string filledIn(std::string_view text, const Gaps& outside, const Gaps& values = {}) {
  std::vector<std::string> isolated;
  isolated.reserve(outside.size());
  for (const auto& [gap, value] : outside) isolated.push_back(runtime::isolatedText(value));
  Gaps gaps = values;
  for (std::size_t i = 0; i < outside.size(); ++i) gaps.emplace_back(outside[i].first, isolated[i]);
  return AppStrings::withGaps(text, gaps);
}

std::string relayName(const PortRow& row) {
  return row.processName() ? *row.processName() : std::string();
}

std::string listenerName(const PortRow& listener) {
  return listener.processName() ? *listener.processName() : "PID " + std::to_string(listener.pid());
}

bool knownListener(const RelayedOwner& owner) {
  return owner.listener && owner.listener->ownerStatus() == OwnerStatus::known;
}

}  // namespace

std::string containerText(const ContainerRef& container) {
  return container.shownName() + " (" + container.runtime + ")";
}

std::string placeGlance(const NetworkPlace& place, const AppStrings& strings) {
  const AppStrings::Relays& texts = strings.relays;
  if (place.container) {
    return filledIn(texts.placeContainer, {{"{container}", place.container->shownName()},
                                           {"{runtime}", place.container->runtime}});
  }
  if (place.name || place.inode) {
    const std::string name = place.name ? *place.name : std::to_string(*place.inode);
    return filledIn(texts.placeNamespace, {{"{namespace}", name}});
  }
  const std::string pid = std::to_string(place.memberPid);
  return filledIn(texts.placeNamespaceOfPid, {}, {{"{pid}", pid}});
}

std::optional<std::string> relayGlance(const PortRow& row, const AppStrings& strings) {
  const RelayedOwner* owner = row.relay().get();
  if (!owner) return std::nullopt;
  const AppStrings::Relays& texts = strings.relays;
  const std::string pid = owner->listener ? std::to_string(owner->listener->pid()) : std::string();
  const std::string name = owner->listener ? listenerName(*owner->listener) : std::string();
  const std::string container = owner->container ? owner->container->shownName() : std::string();
  if (owner->kind == RelayKind::wsl) {
    if (knownListener(*owner) && owner->distribution) {
      return filledIn(texts.glanceWsl, {{"{name}", name}, {"{distribution}", *owner->distribution}},
                      {{"{pid}", pid}});
    }
    if (owner->listener) return std::string(texts.glanceWslUnseen);
    return std::string(texts.glanceUnknown);
  }
  if (!owner->container) return std::string(texts.glanceUnknown);
  if (knownListener(*owner)) {
    return filledIn(texts.glanceContainerProcess, {{"{name}", name}, {"{container}", container}},
                    {{"{pid}", pid}});
  }
  return filledIn(texts.glanceContainer, {{"{container}", container}});
}

std::optional<std::string> relayNote(const PortRow& row, const AppStrings& strings) {
  const RelayedOwner* owner = row.relay().get();
  if (!owner) return std::nullopt;
  const AppStrings::Relays& texts = strings.relays;
  const std::string relay = relayName(row);
  const std::string port = std::to_string(row.port());
  const std::string pid = owner->listener ? std::to_string(owner->listener->pid()) : std::string();
  const std::string name = owner->listener ? listenerName(*owner->listener) : std::string();
  const std::string address = owner->listener ? owner->listener->localAddress()
                                              : owner->innerAddress.value_or(std::string());
  const std::string container = owner->container ? owner->container->shownName()
                                                 : (owner->listener && owner->listener->place()
                                                        ? owner->listener->place()->namespaceText()
                                                        : std::string());
  const auto withText = [&](std::string_view text) {
    return filledIn(text, {{"{relay}", relay}}) + runtime::isolatedText(owner->gapText);
  };
  switch (owner->kind) {
    case RelayKind::wsl:
      if (owner->gap == RelayGap::notAnswering) return withText(texts.noteWslNotAnswering);
      if (!owner->listener) {
        return filledIn(texts.noteWslNoListener, {{"{relay}", relay}}, {{"{port}", port}});
      }
      if (knownListener(*owner) && owner->distribution) {
        return filledIn(texts.noteWsl,
                        {{"{relay}", relay},
                         {"{name}", name},
                         {"{distribution}", *owner->distribution},
                         {"{address}", address}},
                        {{"{pid}", pid}});
      }
      return filledIn(texts.noteWslUnseen, {{"{relay}", relay}, {"{address}", address}});
    case RelayKind::dockerDesktop:
      switch (owner->gap) {
        case RelayGap::engineMissing:
          return filledIn(texts.noteDesktopMissing, {{"{relay}", relay}});
        case RelayGap::engineRefused:
          return filledIn(texts.noteDesktopRefused, {{"{relay}", relay}});
        case RelayGap::notAnswering:
          return withText(texts.noteDesktopNotAnswering);
        case RelayGap::noListener:
          return filledIn(texts.noteDesktopNoListener, {{"{relay}", relay}}, {{"{port}", port}});
        case RelayGap::none:
          break;
      }
      return filledIn(texts.noteDesktop, {{"{relay}", relay}, {"{container}", container}},
                      {{"{port}", std::to_string(owner->innerPort.value_or(0))}});
    case RelayKind::dockerProxy:
      if (!owner->listener) {
        return filledIn(texts.noteProxyNoListener,
                        {{"{relay}", relay}, {"{address}", owner->innerAddress.value_or("")}});
      }
      if (knownListener(*owner)) {
        return filledIn(texts.noteProxy,
                        {{"{relay}", relay},
                         {"{name}", name},
                         {"{container}", container},
                         {"{address}", owner->innerAddress.value_or(address)}},
                        {{"{pid}", pid}});
      }
      return filledIn(texts.noteProxyUnseen,
                      {{"{relay}", relay},
                       {"{container}", container},
                       {"{address}", owner->innerAddress.value_or(address)}});
  }
  return std::nullopt;
}

std::optional<std::string> stopContainerCommand(const PortRow& row) {
  const RelayedOwner* owner = row.relay().get();
  if (!owner || !owner->container) return std::nullopt;
  const ContainerRef& container = *owner->container;
  const std::string name = container.shownName();
  // A name that a shell would split or read otherwise is no name to paste.
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    if (!plain) return std::nullopt;
  }
  if (container.runtime == "docker" || container.runtime == "podman") {
    return container.runtime + " stop " + name;
  }
  return std::nullopt;
}

std::string wslRootKillCommand(const std::string& distribution, std::int64_t pid) {
  const bool quoted = distribution.find_first_of(" \t\"") != std::string::npos;
  return "wsl.exe -d " + (quoted ? "\"" + distribution + "\"" : distribution) + " -u root kill " +
         std::to_string(pid);
}

}  // namespace velkin
