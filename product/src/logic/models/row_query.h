#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "product/src/logic/models/port_row.h"

namespace velkin {

// One search of the port list, as typed into the search field or given to velkin-scan --search:
// words and terms separated by white space, every one of which must hold. Double quotes keep
// white space inside a word or a term's value (process:"my app").
//
// A plain word matches as the search always did: the port contains it, or the lower-cased
// process name, local or remote address, the owner's path, description, user or services, the
// port's name, the container or network namespace the socket lives in, or what a relay passes it
// on to; or a known PID equals it.
//
// A term is a key, a colon and a value; a leading "-" turns it into an exclusion. The keys (any
// letter case): port (a port or a range, 8000-8999), pid, process or name, user, proto (tcp, udp,
// tcp4, tcp6, udp4, udp6), state (the TCP state word, "_" or "-" alike), local, remote (the peer
// of a connection), service (the port's name or the process's services), container (the name,
// id or runtime of the container the socket lives in or a relay passes it on to) and netns (the
// network namespace of a socket outside the system's own, as csv names it). Text values are
// found anywhere in the field, lower-cased; port, pid, proto and state must equal. A value may
// list alternatives separated by "|" (proto:tcp6|udp6). A value that cannot be what its key
// names (port:abc) matches no row. A term with any other key (http://…, [::1]:80) is a plain
// word, and so is a term with nothing after its colon.
class RowQuery {
 public:
  explicit RowQuery(std::string_view query);
  ~RowQuery();
  RowQuery(RowQuery&&) noexcept;
  RowQuery& operator=(RowQuery&&) noexcept;

  // True for a query of white space only: every row matches.
  bool empty() const;

  // Whether every word and term holds for `row`. Remembers what it found of each process's
  // details, which every row of the process shares: ask with rows of one list.
  bool matches(const PortRow& row);

 private:
  struct Term;
  class WordMatcher;

  std::vector<Term> terms_;
  std::vector<std::unique_ptr<WordMatcher>> words_;
};

}  // namespace velkin
