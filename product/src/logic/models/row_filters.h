#pragma once

#include "product/src/logic/models/port_row.h"

namespace velkin {

// The kinds of sockets the list shows, chosen in the filter menu and kept across starts: each
// switched off hides its rows. Every kind is shown by default.
struct RowFilters {
  bool tcp = true;
  bool udp = true;
  bool ipv4 = true;
  bool ipv6 = true;
  bool loopback = true;  // sockets on 127.0.0.0/8 or ::1

  // Whether `row` is of a kind that is shown.
  bool admits(const PortRow& row) const;

  friend bool operator==(const RowFilters&, const RowFilters&) = default;
};

// Whether the local address is an IPv6 one (written in square brackets).
bool isIpv6Row(const PortRow& row);

// Whether the local address is a loopback one: 127.0.0.0/8, ::1, or an IPv4 loopback address
// written as IPv6 (::ffff:127.0.0.1).
bool isLoopbackRow(const PortRow& row);

}  // namespace velkin
