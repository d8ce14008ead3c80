#include "product/src/logic/service/windows/ip_helper_tables.h"

// iphlpapi.h needs the Winsock types first.
#include <winsock2.h>
#include <ws2tcpip.h>
// after the Winsock headers
#include <iphlpapi.h>

#include <array>
#include <cstring>
#include <type_traits>

#include "runtime/system/utf16.h"

namespace velkin::windows_sockets {
namespace {

using sockets::AddressFamily;
using sockets::SocketRecord;
using sockets::TcpState;
using sockets::Transport;

// The system's text for an error, without its line break; empty when it has none.
std::string systemMessage(DWORD error) {
  wchar_t text[512];
  DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, text, sizeof text / sizeof text[0], nullptr);
  while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' ||
                        text[length - 1] == L' ' || text[length - 1] == L'.')) {
    --length;
  }
  return runtime::toUtf8(std::wstring_view(text, length));
}

[[noreturn]] void throwTableError(SocketTable table, DWORD error, const std::string& reason) {
  throw SocketTableError(table, error,
                         "Cannot read the " + std::string(tableName(table)) + ": " + reason);
}

[[noreturn]] void throwSystemError(SocketTable table, DWORD error) {
  std::string reason = "error " + std::to_string(error);
  if (const std::string message = systemMessage(error); !message.empty()) {
    reason += " (" + message + ")";
  }
  throwTableError(table, error, reason);
}

// The tables hold each port in network byte order in the low 16 bits of a DWORD.
std::uint16_t portOf(DWORD field) {
  const auto bytes = static_cast<std::uint16_t>(field & 0xFFFF);
  return static_cast<std::uint16_t>((bytes >> 8) | (bytes << 8));
}

// An IPv4 address as the tables hold it: a DWORD whose bytes are in network order.
std::array<std::uint8_t, 16> ipv4Address(DWORD field) {
  std::array<std::uint8_t, 16> address{};
  std::memcpy(address.data(), &field, 4);
  return address;
}

std::array<std::uint8_t, 16> ipv6Address(const UCHAR (&field)[16]) {
  std::array<std::uint8_t, 16> address{};
  std::memcpy(address.data(), field, 16);
  return address;
}

TcpState tcpStateOf(DWORD mibState) {
  switch (mibState) {
    case MIB_TCP_STATE_CLOSED:
      return TcpState::closed;
    case MIB_TCP_STATE_LISTEN:
      return TcpState::listening;
    case MIB_TCP_STATE_SYN_SENT:
      return TcpState::synSent;
    case MIB_TCP_STATE_SYN_RCVD:
      return TcpState::synReceived;
    case MIB_TCP_STATE_ESTAB:
      return TcpState::established;
    case MIB_TCP_STATE_FIN_WAIT1:
      return TcpState::finWait1;
    case MIB_TCP_STATE_FIN_WAIT2:
      return TcpState::finWait2;
    case MIB_TCP_STATE_CLOSE_WAIT:
      return TcpState::closeWait;
    case MIB_TCP_STATE_CLOSING:
      return TcpState::closing;
    case MIB_TCP_STATE_LAST_ACK:
      return TcpState::lastAck;
    case MIB_TCP_STATE_TIME_WAIT:
      return TcpState::timeWait;
    case MIB_TCP_STATE_DELETE_TCB:
      return TcpState::deleteTcb;
    default:
      return TcpState::unknown;
  }
}

OwnedSocket socketOf(const MIB_TCPROW_OWNER_PID& row) {
  OwnedSocket owned;
  owned.pid = row.dwOwningPid;
  SocketRecord& socket = owned.socket;
  socket.transport = Transport::tcp;
  socket.family = AddressFamily::ipv4;
  socket.localAddress = ipv4Address(row.dwLocalAddr);
  socket.remoteAddress = ipv4Address(row.dwRemoteAddr);
  socket.localPort = portOf(row.dwLocalPort);
  socket.remotePort = portOf(row.dwRemotePort);
  socket.state = tcpStateOf(row.dwState);
  return owned;
}

OwnedSocket socketOf(const MIB_TCP6ROW_OWNER_PID& row) {
  OwnedSocket owned;
  owned.pid = row.dwOwningPid;
  SocketRecord& socket = owned.socket;
  socket.transport = Transport::tcp;
  socket.family = AddressFamily::ipv6;
  socket.localAddress = ipv6Address(row.ucLocalAddr);
  socket.remoteAddress = ipv6Address(row.ucRemoteAddr);
  socket.localPort = portOf(row.dwLocalPort);
  socket.remotePort = portOf(row.dwRemotePort);
  socket.localScope = row.dwLocalScopeId;
  socket.remoteScope = row.dwRemoteScopeId;
  socket.state = tcpStateOf(row.dwState);
  return owned;
}

OwnedSocket socketOf(const MIB_UDPROW_OWNER_PID& row) {
  OwnedSocket owned;
  owned.pid = row.dwOwningPid;
  SocketRecord& socket = owned.socket;
  socket.transport = Transport::udp;
  socket.family = AddressFamily::ipv4;
  socket.localAddress = ipv4Address(row.dwLocalAddr);
  socket.localPort = portOf(row.dwLocalPort);
  return owned;
}

OwnedSocket socketOf(const MIB_UDP6ROW_OWNER_PID& row) {
  OwnedSocket owned;
  owned.pid = row.dwOwningPid;
  SocketRecord& socket = owned.socket;
  socket.transport = Transport::udp;
  socket.family = AddressFamily::ipv6;
  socket.localAddress = ipv6Address(row.ucLocalAddr);
  socket.localPort = portOf(row.dwLocalPort);
  socket.localScope = row.dwLocalScopeId;
  return owned;
}

// Every table is a DWORD count followed by that many rows.
template <typename Table>
void decodeRows(SocketTable table, const std::vector<DWORD>& words, std::vector<OwnedSocket>& out) {
  using Row = std::remove_extent_t<decltype(Table::table)>;
  constexpr std::size_t kRowsOffset = offsetof(Table, table);
  const std::size_t bytes = words.size() * sizeof(DWORD);
  if (bytes < sizeof(DWORD)) throwTableError(table, ERROR_INVALID_DATA, "the system gave no table");
  const auto* header = reinterpret_cast<const Table*>(words.data());
  const std::size_t count = header->dwNumEntries;
  if (count > 0 && (bytes < kRowsOffset || count > (bytes - kRowsOffset) / sizeof(Row))) {
    throwTableError(
        table, ERROR_INVALID_DATA,
        std::to_string(count) + " rows do not fit in " + std::to_string(bytes) + " bytes");
  }
  out.reserve(out.size() + count);
  for (std::size_t i = 0; i < count; ++i) out.push_back(socketOf(header->table[i]));
}

}  // namespace

std::string_view tableName(SocketTable table) {
  switch (table) {
    case SocketTable::tcp4:
      return "IPv4 TCP table";
    case SocketTable::tcp6:
      return "IPv6 TCP table";
    case SocketTable::udp4:
      return "IPv4 UDP table";
    case SocketTable::udp6:
      return "IPv6 UDP table";
  }
  return "socket table";
}

DWORD fetchSystemTable(SocketTable table, void* buffer, DWORD* size) {
  switch (table) {
    case SocketTable::tcp4:
      return ::GetExtendedTcpTable(buffer, size, FALSE, AF_INET, TCP_TABLE_OWNER_PID_ALL, 0);
    case SocketTable::tcp6:
      return ::GetExtendedTcpTable(buffer, size, FALSE, AF_INET6, TCP_TABLE_OWNER_PID_ALL, 0);
    case SocketTable::udp4:
      return ::GetExtendedUdpTable(buffer, size, FALSE, AF_INET, UDP_TABLE_OWNER_PID, 0);
    case SocketTable::udp6:
      return ::GetExtendedUdpTable(buffer, size, FALSE, AF_INET6, UDP_TABLE_OWNER_PID, 0);
  }
  return ERROR_INVALID_PARAMETER;
}

std::vector<DWORD> fetchTable(SocketTable table, const TableFetch& fetch) {
  std::vector<DWORD> words;
  DWORD size = kInitialTableBytes;
  for (int attempt = 0; attempt < kTableFetchAttempts; ++attempt) {
    words.assign((size + sizeof(DWORD) - 1) / sizeof(DWORD), 0);
    DWORD capacity = static_cast<DWORD>(words.size() * sizeof(DWORD));
    const DWORD result = fetch(table, words.data(), &capacity);
    if (result == NO_ERROR) return words;
    if (result != ERROR_INSUFFICIENT_BUFFER) throwSystemError(table, result);
    // Room for the sockets that open before the next call.
    size = capacity + capacity / 4 + 1024;
  }
  throwTableError(table, ERROR_INSUFFICIENT_BUFFER,
                  "it outgrew its buffer on each of " + std::to_string(kTableFetchAttempts) +
                      " attempts (ERROR_INSUFFICIENT_BUFFER)");
}

void decodeTable(SocketTable table, const std::vector<DWORD>& words,
                 std::vector<OwnedSocket>& out) {
  switch (table) {
    case SocketTable::tcp4:
      return decodeRows<MIB_TCPTABLE_OWNER_PID>(table, words, out);
    case SocketTable::tcp6:
      return decodeRows<MIB_TCP6TABLE_OWNER_PID>(table, words, out);
    case SocketTable::udp4:
      return decodeRows<MIB_UDPTABLE_OWNER_PID>(table, words, out);
    case SocketTable::udp6:
      return decodeRows<MIB_UDP6TABLE_OWNER_PID>(table, words, out);
  }
}

std::vector<OwnedSocket> readSocketTables(const TableFetch& fetch) {
  std::vector<OwnedSocket> sockets;
  for (const SocketTable table :
       {SocketTable::tcp4, SocketTable::tcp6, SocketTable::udp4, SocketTable::udp6}) {
    std::vector<DWORD> words;
    try {
      words = fetchTable(table, fetch);
    } catch (const SocketTableError& error) {
      if (table == SocketTable::tcp4 || error.error() != ERROR_NOT_SUPPORTED) throw;
      continue;
    }
    decodeTable(table, words, sockets);
  }
  return sockets;
}

}  // namespace velkin::windows_sockets
