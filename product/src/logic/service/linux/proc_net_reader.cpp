#include "product/src/logic/service/linux/proc_net_reader.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "product/src/logic/service/linux/file_handles.h"

namespace velkin::linux_sockets {
namespace {

std::optional<std::uint64_t> parseHex(std::string_view text) {
  // Sixteen digits fill 64 bits exactly, so the sum below cannot overflow.
  if (text.empty() || text.size() > 16) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else {
      return std::nullopt;
    }
    value = value * 16 + digit;
  }
  return value;
}

std::optional<std::uint64_t> parseDecimal(std::string_view text) {
  // Nineteen nines still fit in 64 unsigned bits; some numbers of twenty digits would not.
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

// "0100007F:0277": the kernel prints each 32-bit word of the address as the hexadecimal of its
// in-memory value, so copying the parsed words back into memory restores network byte order.
bool parseEndpoint(std::string_view text, AddressFamily family,
                   std::array<std::uint8_t, 16>& address, std::uint16_t& port) {
  const std::size_t colon = text.find(':');
  const std::size_t words = family == AddressFamily::ipv4 ? 1 : 4;
  // The colon must stand right after 8 digits for IPv4 or 32 for IPv6. This rejects text without a
  // colon and a table read as the wrong family, and makes the substr calls below stay in range.
  if (colon != words * 8) return false;
  for (std::size_t i = 0; i < words; ++i) {
    const auto word = parseHex(text.substr(i * 8, 8));
    if (!word) return false;
    const auto value = static_cast<std::uint32_t>(*word);
    // On a little-endian machine 0x0100007F lies in memory as 7F 00 00 01, which is 127.0.0.1. A
    // later failure can leave the address partly written; the caller then drops the record.
    std::memcpy(address.data() + i * 4, &value, sizeof value);
  }
  // Unlike the address, the port is printed as a plain number: "0277" is 631, with no bytes to
  // swap.
  const auto portValue = parseHex(text.substr(colon + 1));
  if (!portValue || *portValue > 0xFFFF) return false;
  port = static_cast<std::uint16_t>(*portValue);
  return true;
}

// Splits at runs of blanks, filling at most `fields.size()` fields; returns how many it found.
template <std::size_t N>
std::size_t splitFields(std::string_view line, std::array<std::string_view, N>& fields) {
  std::size_t count = 0;
  std::size_t pos = 0;
  // Stops once the array is full, so columns after the last wanted one are ignored.
  while (count < N) {
    pos = line.find_first_not_of(' ', pos);
    if (pos == std::string_view::npos) break;
    std::size_t end = line.find(' ', pos);
    if (end == std::string_view::npos) end = line.size();
    fields[count++] = line.substr(pos, end - pos);
    pos = end;
  }
  return count;
}

const char* tablePath(Transport transport, AddressFamily family) {
  if (transport == Transport::tcp) return family == AddressFamily::ipv4 ? "net/tcp" : "net/tcp6";
  return family == AddressFamily::ipv4 ? "net/udp" : "net/udp6";
}

}  // namespace

void parseProcNetTable(std::string_view text, Transport transport, AddressFamily family,
                       std::vector<SocketRecord>& out) {
  // Columns: sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode ...
  constexpr std::size_t kLocalColumn = 1, kRemoteColumn = 2, kStateColumn = 3, kUidColumn = 7,
                        kInodeColumn = 9;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;

    std::array<std::string_view, kInodeColumn + 1> fields;
    if (splitFields(line, fields) != fields.size()) continue;
    SocketRecord record;
    record.transport = transport;
    record.family = family;
    if (!parseEndpoint(fields[kLocalColumn], family, record.localAddress, record.localPort) ||
        !parseEndpoint(fields[kRemoteColumn], family, record.remoteAddress, record.remotePort)) {
      continue;  // the heading line ends up here
    }
    const auto state = parseHex(fields[kStateColumn]);
    const auto inode = parseDecimal(fields[kInodeColumn]);
    if (!state || *state > 0xFF || !inode) continue;
    record.state = tcpStateFromKernel(static_cast<std::uint8_t>(*state));
    record.inode = *inode;
    if (const auto uid = parseDecimal(fields[kUidColumn]); uid && *uid <= 0xFFFFFFFFu) {
      record.ownerUid = static_cast<std::uint32_t>(*uid);
    }
    out.push_back(record);
  }
}

bool readProcNetTable(int procFd, Transport transport, AddressFamily family,
                      std::vector<SocketRecord>& out) {
  std::string text;
  // Returns before `out` is touched, so the caller can go on with another table. Skipped lines do
  // not count as failure: a table without usable lines still gives true.
  if (!readFileAt(procFd, tablePath(transport, family), text)) return false;
  parseProcNetTable(text, transport, family, out);
  return true;
}

}  // namespace velkin::linux_sockets
