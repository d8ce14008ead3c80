#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "product/src/logic/service/windows/socket_join.h"

// The system's TCP and UDP tables, IPv4 and IPv6, with the PID that owns each socket, read
// through the IP Helper API (GetExtendedTcpTable, GetExtendedUdpTable).
namespace velkin::windows_sockets {

enum class SocketTable { tcp4, tcp6, udp4, udp6 };

// "IPv4 TCP table", "IPv6 UDP table", ...: how errors name a table.
std::string_view tableName(SocketTable table);

// A table that could not be read; `error()` is the system's error code.
class SocketTableError : public std::runtime_error {
 public:
  SocketTableError(SocketTable table, DWORD error, const std::string& what)
      : std::runtime_error(what), table_(table), error_(error) {}
  SocketTable table() const { return table_; }
  DWORD error() const { return error_; }

 private:
  SocketTable table_;
  DWORD error_;
};

// Fetches one table the way the IP Helper functions do: `*size` is the size of `buffer` in bytes
// on entry. Returns NO_ERROR with the table in `buffer`, ERROR_INSUFFICIENT_BUFFER with `*size`
// set to the size the table needs now, or another error.
using TableFetch = std::function<DWORD(SocketTable table, void* buffer, DWORD* size)>;

// The system's own call for each table (owner PID tables, unsorted).
DWORD fetchSystemTable(SocketTable table, void* buffer, DWORD* size);

// The buffer of the first call for each table: room for about 2,700 IPv4 or 1,100 IPv6 TCP
// sockets, so that most tables come back from one call, without a call that only asks for the
// size (each call makes the system build the whole table).
inline constexpr DWORD kInitialTableBytes = 64 * 1024;

// How many times fetchTable calls `fetch` for one table before it gives up: the table can grow
// between one call and the next, on a busy system again and again.
inline constexpr int kTableFetchAttempts = 5;

// The bytes of one table, 4-byte aligned as its rows need. Fetches into kInitialTableBytes, and
// while the table does not fit, again into the size it asked for with some room to spare, since
// it can grow before the next call. Throws SocketTableError naming the table and the error when
// `fetch` fails otherwise or the table still does not fit after kTableFetchAttempts calls.
std::vector<DWORD> fetchTable(SocketTable table, const TableFetch& fetch);

// The sockets of one fetched table, in its order, appended to `out`. Throws SocketTableError
// when the table's row count does not fit its size.
void decodeTable(SocketTable table, const std::vector<DWORD>& words, std::vector<OwnedSocket>& out);

// The sockets of all four tables: IPv4 TCP, IPv6 TCP, IPv4 UDP, IPv6 UDP. The IPv4 TCP table
// always exists, and without it there is nothing to show: its failure is thrown. A table that
// the system does not have (ERROR_NOT_SUPPORTED, as when IPv6 is not installed) is left out; any
// other failure is thrown, so that a list never silently lacks a table.
std::vector<OwnedSocket> readSocketTables(const TableFetch& fetch = fetchSystemTable);

}  // namespace velkin::windows_sockets
