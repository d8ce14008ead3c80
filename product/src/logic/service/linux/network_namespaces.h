#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "product/src/logic/models/network_place.h"
#include "product/src/logic/service/linux/kernel_socket_record.h"
#include "product/src/logic/service/linux/scan_options.h"

// The sockets of the network namespaces other than this program's own: those of containers and
// of other isolated processes, which the kernel's tables of this namespace do not list.
namespace velkin::linux_sockets {

// A network namespace that processes are in.
struct FoundNamespace {
  // The inode of its socket table in the process file system ("<pid>/net/tcp"), which any user
  // may read and which is the same for every process of the namespace, and no other's.
  std::uint64_t key = 0;
  // The namespace's own inode, where this user may read it ("<pid>/ns/net").
  std::optional<std::uint64_t> inode;
  std::vector<std::int64_t> members;  // its processes, by ascending PID
};

// Every network namespace that a process is in, but this program's own, by ascending key. One
// look at each process (the inode of its socket table); processes that end meanwhile are left
// out. None when the process file system does not show this program's own.
std::vector<FoundNamespace> findNetworkNamespaces(int procFd);

// The sockets of other namespaces, with where each lives.
class NamespaceSockets {
 public:
  std::vector<SocketRecord> sockets;

  // Where socket `index` lives: its namespace, and the container of `ownerPid` (0: none known)
  // when that process is one's, else the container of the namespace's first process that is.
  std::shared_ptr<const NetworkPlace> placeOf(std::size_t index, std::int64_t ownerPid) const;

  // Internal to the reading.
  struct Namespace {
    std::shared_ptr<const NetworkPlace> place;  // with the namespace's own container, if any
    // The members that run in another container than the namespace's (a pod's containers).
    std::unordered_map<std::int64_t, std::shared_ptr<const NetworkPlace>> others;
  };
  std::vector<std::uint32_t> namespaceOf;  // of each socket, an index into `namespaces`
  std::vector<Namespace> namespaces;
};

// The sockets of each of `found`, its tables read once: as root through the kernel's records of
// that namespace (a netlink socket opened inside it, by a thread of its own that joins it), else
// from the text tables of a process in it ("<pid>/net/tcp", which any user may read). A
// namespace that is gone by then, or whose tables cannot be read, gives nothing. Each namespace
// is named by its name under /run/netns, and each process's container is read from its control
// group, its name from the runtime's own state where that can be read.
NamespaceSockets readNamespaceSockets(int procFd, const std::vector<FoundNamespace>& found,
                                      const ScanOptions& options);

// The local addresses of a namespace's interfaces, from the text of its "net/fib_trie" (IPv4:
// each address followed by "/32 host LOCAL") and "net/if_inet6" (IPv6: 32 hexadecimal digits
// first on each line), in the listing's form ("172.17.0.2", "fd00::2").
std::vector<std::string> parseFibTrieLocal(std::string_view fibTrie);
std::vector<std::string> parseIfInet6(std::string_view ifInet6);

// The addresses of the namespace that process `pid` is in, as those two files give them now.
std::vector<std::string> namespaceAddresses(int procFd, std::int64_t pid);

// The name of a container from its runtime's state, without starting anything: docker's
// "<root>/var/lib/docker/containers/<id>/config.v2.json" ("Name"), podman's
// "<root>/var/lib/containers/storage/overlay-containers/containers.json" ("names"). Nothing
// when the state cannot be read (it is root's).
std::optional<std::string> containerNameFromState(const ContainerRef& container,
                                                  const std::string& root = "");

}  // namespace velkin::linux_sockets
