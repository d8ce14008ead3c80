#include "product/src/logic/service/linux/network_namespaces.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <map>
#include <thread>
#include <utility>

#include "product/src/logic/relays/cgroup_container.h"
#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/netlink_reader.h"
#include "product/src/logic/service/linux/proc_net_reader.h"
#include "product/src/logic/service/linux/process_directory.h"

namespace velkin::linux_sockets {
namespace {

std::optional<std::uint64_t> tableKeyOf(int procFd, const std::string& pid) {
  struct stat status {};
  if (::fstatat(procFd, (pid + "/net/tcp").c_str(), &status, 0) != 0) return std::nullopt;
  return status.st_ino;
}

// "net:[4026532235]" of a namespace link.
std::optional<std::uint64_t> namespaceInodeOf(int procFd, const std::string& pid) {
  char link[64];
  const ssize_t length = ::readlinkat(procFd, (pid + "/ns/net").c_str(), link, sizeof link - 1);
  if (length <= 0) return std::nullopt;
  const std::string_view text(link, std::size_t(length));
  if (!text.starts_with("net:[") || !text.ends_with("]")) return std::nullopt;
  std::uint64_t inode = 0;
  for (const char c : text.substr(5, text.size() - 6)) {
    if (c < '0' || c > '9') return std::nullopt;
    inode = inode * 10 + std::uint64_t(c - '0');
  }
  return inode;
}

// The names under /run/netns, by the inode of the namespace each names.
std::map<std::uint64_t, std::string> namedNamespaces(const std::string& runNetns) {
  std::map<std::uint64_t, std::string> names;
  const DirectoryStream dir = openDirectoryAt(AT_FDCWD, runNetns.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat status {};
    if (::fstatat(::dirfd(dir.get()), entry->d_name, &status, 0) == 0) {
      names.emplace(status.st_ino, std::string(name));
    }
  }
  return names;
}

// The sockets of the namespace at `nsFd`, through a netlink socket opened inside it by a thread
// that joins it; false when this program may not join it.
bool readInside(int nsFd, std::vector<SocketRecord>& out) {
  bool read = false;
  std::thread reader([nsFd, &out, &read] {
    // Only this thread moves; the namespace stays its until it ends.
    if (::setns(nsFd, CLONE_NEWNET) != 0) return;
    NetlinkReader netlink;
    if (!netlink.valid()) return;
    std::vector<SocketRecord> sockets;
    if (!netlink.readTcpTables(sockets)) return;
    // UDP may be missing from the kernel: then there is none to list.
    (void)netlink.readTable(Transport::udp, AddressFamily::ipv4, sockets);
    (void)netlink.readTable(Transport::udp, AddressFamily::ipv6, sockets);
    out = std::move(sockets);
    read = true;
  });
  reader.join();
  return read;
}

// The sockets of the namespace of process `pid`, from its text tables.
bool readTablesOf(int procFd, std::int64_t pid, std::vector<SocketRecord>& out) {
  const UniqueFd process{
      ::openat(procFd, std::to_string(pid).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (!process.valid()) return false;
  std::vector<SocketRecord> sockets;
  if (!readProcNetTable(process.get(), Transport::tcp, AddressFamily::ipv4, sockets)) return false;
  (void)readProcNetTable(process.get(), Transport::tcp, AddressFamily::ipv6, sockets);
  (void)readProcNetTable(process.get(), Transport::udp, AddressFamily::ipv4, sockets);
  (void)readProcNetTable(process.get(), Transport::udp, AddressFamily::ipv6, sockets);
  out = std::move(sockets);
  return true;
}

std::optional<ContainerRef> containerOf(int procFd, std::int64_t pid) {
  std::string text;
  if (!readFileAt(procFd, (std::to_string(pid) + "/cgroup").c_str(), text)) return std::nullopt;
  return relays::containerOfCgroup(text);
}

using Json = nlohmann::json;

std::optional<Json> jsonFile(const std::string& path) {
  std::string text;
  if (!readFileAt(AT_FDCWD, path.c_str(), text) || text.size() > (64u << 20)) return std::nullopt;
  Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

bool isHex(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  });
}

}  // namespace

std::optional<std::string> containerNameFromState(const ContainerRef& container,
                                                  const std::string& root) {
  // The id goes into a path: only a runtime's own hexadecimal id does.
  if (!isHex(container.id)) return std::nullopt;
  if (container.runtime == "docker") {
    const auto config =
        jsonFile(root + "/var/lib/docker/containers/" + container.id + "/config.v2.json");
    if (!config || !config->is_object()) return std::nullopt;
    const auto name = config->find("Name");
    if (name == config->end() || !name->is_string()) return std::nullopt;
    std::string text = name->get<std::string>();
    if (text.starts_with('/')) text.erase(0, 1);
    if (text.empty()) return std::nullopt;
    return text;
  }
  if (container.runtime == "podman") {
    const auto list =
        jsonFile(root + "/var/lib/containers/storage/overlay-containers/containers.json");
    if (!list || !list->is_array()) return std::nullopt;
    for (const Json& entry : *list) {
      if (!entry.is_object() || entry.value("id", Json()) != Json(container.id)) continue;
      const auto names = entry.find("names");
      if (names == entry.end() || !names->is_array() || names->empty() ||
          !(*names)[0].is_string()) {
        return std::nullopt;
      }
      return (*names)[0].get<std::string>();
    }
  }
  return std::nullopt;
}

std::vector<FoundNamespace> findNetworkNamespaces(int procFd) {
  std::vector<FoundNamespace> found;
  const auto own = tableKeyOf(procFd, "self");
  if (!own) return found;
  const DirectoryStream dir = openDirectoryAt(procFd, ".");
  if (!dir) return found;
  std::map<std::uint64_t, FoundNamespace> byKey;
  while (const dirent* entry = ::readdir(dir.get())) {
    const auto pid = processIdFromName(entry->d_name);
    if (!pid) continue;
    const std::string name = entry->d_name;
    const auto key = tableKeyOf(procFd, name);
    if (!key || *key == *own) continue;
    FoundNamespace& place = byKey[*key];
    place.key = *key;
    if (!place.inode) place.inode = namespaceInodeOf(procFd, name);
    place.members.push_back(*pid);
  }
  for (auto& [key, place] : byKey) {
    std::sort(place.members.begin(), place.members.end());
    found.push_back(std::move(place));
  }
  return found;
}

std::shared_ptr<const NetworkPlace> NamespaceSockets::placeOf(std::size_t index,
                                                              std::int64_t ownerPid) const {
  const Namespace& where = namespaces[namespaceOf[index]];
  if (ownerPid != 0) {
    if (const auto other = where.others.find(ownerPid); other != where.others.end()) {
      return other->second;
    }
  }
  return where.place;
}

NamespaceSockets readNamespaceSockets(int procFd, const std::vector<FoundNamespace>& found,
                                      const ScanOptions& options) {
  NamespaceSockets result;
  if (found.empty()) return result;
  const std::map<std::uint64_t, std::string> names = namedNamespaces(options.runNetns);
  const bool mayJoin = ::geteuid() == 0;
  std::map<std::string, std::optional<std::string>> containerNames;  // by id, each read once
  const auto named = [&](ContainerRef container) {
    auto [entry, added] = containerNames.try_emplace(container.id);
    if (added) entry->second = containerNameFromState(container, options.stateRoot);
    if (!container.name) container.name = entry->second;
    return container;
  };
  for (const FoundNamespace& space : found) {
    std::vector<SocketRecord> sockets;
    bool read = false;
    for (const std::int64_t member : space.members) {
      if (mayJoin && options.useNetlink) {
        const UniqueFd ns{
            ::openat(procFd, (std::to_string(member) + "/ns/net").c_str(), O_RDONLY | O_CLOEXEC)};
        if (ns.valid() && readInside(ns.get(), sockets)) {
          read = true;
          break;
        }
      }
      if (readTablesOf(procFd, member, sockets)) {
        read = true;
        break;
      }
    }
    if (!read) continue;  // gone meanwhile
    // Where its processes run: the first one's container is the namespace's.
    NetworkPlace base{.key = space.key, .inode = space.inode, .memberPid = space.members.front()};
    if (space.inode) {
      if (const auto name = names.find(*space.inode); name != names.end()) base.name = name->second;
    }
    std::vector<std::pair<std::int64_t, ContainerRef>> containers;
    for (const std::int64_t member : space.members) {
      if (auto container = containerOf(procFd, member)) {
        containers.emplace_back(member, named(std::move(*container)));
      }
    }
    NamespaceSockets::Namespace entry;
    if (!containers.empty()) base.container = containers.front().second;
    entry.place = std::make_shared<const NetworkPlace>(base);
    std::map<std::string, std::shared_ptr<const NetworkPlace>> byContainer;
    for (const auto& [pid, container] : containers) {
      if (base.container && container.id == base.container->id) continue;
      auto& place = byContainer[container.id];
      if (!place) {
        NetworkPlace other = base;
        other.container = container;
        place = std::make_shared<const NetworkPlace>(std::move(other));
      }
      entry.others.emplace(pid, place);
    }
    const auto index = std::uint32_t(result.namespaces.size());
    result.namespaces.push_back(std::move(entry));
    for (SocketRecord& socket : sockets) {
      result.sockets.push_back(socket);
      result.namespaceOf.push_back(index);
    }
  }
  return result;
}

std::vector<std::string> parseFibTrieLocal(std::string_view fibTrie) {
  std::vector<std::string> addresses;
  std::string_view last;
  while (!fibTrie.empty()) {
    const std::size_t end = std::min(fibTrie.find('\n'), fibTrie.size());
    std::string_view line = fibTrie.substr(0, end);
    fibTrie.remove_prefix(std::min(end + 1, fibTrie.size()));
    while (!line.empty() && (line.front() == ' ' || line.front() == '|' || line.front() == '+' ||
                             line.front() == '-')) {
      line.remove_prefix(1);
    }
    if (line.starts_with("/32 host LOCAL")) {
      in_addr parsed{};
      const std::string address(last);
      if (!last.empty() && ::inet_pton(AF_INET, address.c_str(), &parsed) == 1 &&
          std::find(addresses.begin(), addresses.end(), address) == addresses.end()) {
        addresses.push_back(address);
      }
      continue;
    }
    const std::size_t space = line.find(' ');
    last = line.substr(0, space);
  }
  return addresses;
}

std::vector<std::string> parseIfInet6(std::string_view ifInet6) {
  std::vector<std::string> addresses;
  while (!ifInet6.empty()) {
    const std::size_t end = std::min(ifInet6.find('\n'), ifInet6.size());
    const std::string_view line = ifInet6.substr(0, end);
    ifInet6.remove_prefix(std::min(end + 1, ifInet6.size()));
    if (line.size() < 32 || (line.size() > 32 && line[32] != ' ')) continue;
    in6_addr address{};
    bool hex = true;
    for (std::size_t i = 0; i < 16 && hex; ++i) {
      unsigned value = 0;
      for (std::size_t j = 0; j < 2; ++j) {
        const char c = line[i * 2 + j];
        unsigned digit = 16;
        if (c >= '0' && c <= '9') digit = unsigned(c - '0');
        if (c >= 'a' && c <= 'f') digit = unsigned(c - 'a' + 10);
        if (digit == 16) hex = false;
        value = value * 16 + digit;
      }
      address.s6_addr[i] = std::uint8_t(value);
    }
    if (!hex) continue;
    char text[INET6_ADDRSTRLEN];
    if (::inet_ntop(AF_INET6, &address, text, sizeof text)) addresses.emplace_back(text);
  }
  return addresses;
}

std::vector<std::string> namespaceAddresses(int procFd, std::int64_t pid) {
  std::vector<std::string> addresses;
  std::string text;
  const std::string base = std::to_string(pid) + "/net/";
  if (readFileAt(procFd, (base + "fib_trie").c_str(), text)) addresses = parseFibTrieLocal(text);
  if (readFileAt(procFd, (base + "if_inet6").c_str(), text)) {
    for (std::string& address : parseIfInet6(text)) addresses.push_back(std::move(address));
  }
  return addresses;
}

}  // namespace velkin::linux_sockets
