#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "product/src/logic/models/port_row.h"

namespace velkin {

// The owners of sockets whose process the user cannot see, as the administrator's helper found
// them in the system's own network namespace: each socket by its protocol and both ends, with the processes that hold it, the one its
// row names first. An immutable value once made.
class RevealedOwners {
 public:
  using Key = std::tuple<std::string, std::string, std::string>;  // protocol, local, foreign

  void add(Key socket, std::vector<SocketHolder> holders);

  // The holders of the socket of `row`; null when the helper named none.
  const std::vector<SocketHolder>* holdersOf(const PortRow& row) const;

  std::size_t size() const { return sockets_.size(); }

 private:
  std::map<Key, std::vector<SocketHolder>> sockets_;
};

// Whether the process `pid` still runs and started at `startMark` (absent: any start).
using StillRuns = std::function<bool(std::int64_t pid, std::optional<std::uint64_t> startMark)>;

// `rows` with every row whose owner cannot be seen, and whose socket `owners` names, made into a
// row of known owners: those of them that still run as the helper saw them (a PID given to
// another process since is not taken for one), the first of those named. A row none of whose
// owners still runs, and every other row, stays as it is. Counts the rows filled in into `filled`
// when given.
std::vector<PortRow> withRevealedOwners(std::vector<PortRow> rows, const RevealedOwners& owners,
                                        const StillRuns& stillRuns, std::size_t* filled = nullptr);

}  // namespace velkin
