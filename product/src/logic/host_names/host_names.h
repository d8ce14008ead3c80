#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "product/src/logic/host_names/reverse_lookup.h"
#include "product/src/logic/models/port_row.h"
#include "runtime/async/future.h"

namespace velkin {

// The remote host of a connection, as a reverse lookup asks for it: its remote address without
// the port and the brackets ("140.82.112.3", "fe80::2%3"); "" for a row without a peer.
std::string remoteHostOf(const PortRow& row);

// The names of remote addresses, found by reverse lookups in the background and kept for a
// while. Asking never waits: a name not known yet is asked for, a few lookups at a time (the
// latest asked first, as the addresses on screen are), and `onNamed` says when names arrived.
// Loopback addresses are "localhost" without asking; unspecified ones have no name. Loop thread
// only; a lookup that ends after this object is gone changes nothing.
class HostNames {
 public:
  using Clock = std::chrono::steady_clock;

  struct Limits {
    std::size_t atOnce = 4;              // lookups running at the same time
    std::size_t waiting = 256;           // addresses waiting for a lookup; older ones drop
    std::size_t remembered = 4096;       // names kept
    std::chrono::seconds found{600};     // how long a name is kept
    std::chrono::seconds notFound{120};  // and that an address has none
  };

  explicit HostNames(std::shared_ptr<const ReverseLookup> lookup);
  HostNames(std::shared_ptr<const ReverseLookup> lookup, Limits limits,
            std::function<Clock::time_point()> now);
  ~HostNames();
  HostNames(const HostNames&) = delete;
  HostNames& operator=(const HostNames&) = delete;

  // The name of `address` (without port or brackets) when it is known; none while it is asked
  // for, or when it has none. Asks for it when it is not known or its time is over.
  std::optional<std::string> nameOf(const std::string& address);

  // What `nameOf` knows now, without asking.
  std::optional<std::string> knownName(const std::string& address) const;

  // Called on the loop after each answer that brought a name.
  void setOnNamed(std::function<void()> onNamed) { onNamed_ = std::move(onNamed); }

  // Asks for every one of `addresses` that is not known; completes when each has its answer.
  runtime::Future<void> resolveAll(const std::vector<std::string>& addresses);

  // Lookups running now.
  std::size_t running() const { return running_; }

 private:
  struct Known {
    std::optional<std::string> name;
    Clock::time_point until;
  };

  // The answer without asking anyone, for the addresses that need none.
  static std::optional<std::optional<std::string>> answeredLocally(const std::string& address);
  void ask(const std::string& address);
  void startLookups();
  void remember(const std::string& address, std::optional<std::string> name);

  std::shared_ptr<const ReverseLookup> lookup_;
  Limits limits_;
  std::function<Clock::time_point()> now_;
  std::unordered_map<std::string, Known> known_;
  std::deque<std::string> waiting_;  // the latest asked at the front
  std::unordered_set<std::string> waitingOrRunning_;
  std::size_t running_ = 0;
  std::function<void()> onNamed_;
  std::vector<runtime::Promise<void>> allResolved_;  // resolveAll's, settled when nothing waits
  std::shared_ptr<HostNames*> self_;                 // null once this object is gone
};

}  // namespace velkin
