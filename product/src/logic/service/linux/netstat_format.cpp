/*
 * Renders socket records as the text of a Windows-style connection list. netstatLines writes the
 * heading and then, for each record, appends protocol, local endpoint, foreign endpoint, state and
 * owner to one growing string. The start of a column is noted before its text goes in and padFrom
 * measures from there, so the append helpers need not report lengths. endpointText runs the same
 * endpoint code as the list, so both spell an address alike.
 */
#include "product/src/logic/service/linux/netstat_format.h"

#include <charconv>

namespace velkin::linux_sockets {
namespace {

// Has to agree with the number that tcpStateWord turns into LISTENING.
constexpr std::uint8_t tcpListen = 10;

// Column widths of the Windows output; a longer value still gets one blank after it.
constexpr std::size_t protocolWidth = 7;
// Matches the heading: "Local Address" is 13 characters plus 10 blanks, "Foreign Address" 15 plus
// 8.
constexpr std::size_t addressWidth = 23;
constexpr std::size_t stateWidth = 16;
constexpr std::string_view heading =
    "\r\nActive Connections\r\n\r\n"
    "  Proto  Local Address          Foreign Address        State           PID\r\n";

template <typename Integer>
void appendNumber(std::string& out, Integer value) {
  // The longest 64-bit value takes 20 characters, so to_chars cannot run out of room. It writes no
  // terminating zero, hence the append up to result.ptr.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void appendHexWord(std::string& out, unsigned word) {
  char digits[8];
  const auto result = std::to_chars(digits, digits + sizeof digits, word, 16);
  out.append(digits, result.ptr);
}

void appendIpv4(std::string& out, const std::uint8_t* bytes) {
  for (int i = 0; i < 4; ++i) {
    if (i > 0) out.push_back('.');
    appendNumber(out, static_cast<unsigned>(bytes[i]));
  }
}

void appendIpv6(std::string& out, const std::array<std::uint8_t, 16>& bytes,
                std::uint32_t interfaceIndex) {
  unsigned words[8];
  for (int i = 0; i < 8; ++i) words[i] = (unsigned{bytes[2 * i]} << 8) | bytes[2 * i + 1];

  // Tested before the search for zero runs, which would print the last two words in hexadecimal:
  // ::ffff:c0a8:1 instead of ::ffff:192.168.0.1.
  const bool mapped = words[0] == 0 && words[1] == 0 && words[2] == 0 && words[3] == 0 &&
                      words[4] == 0 && words[5] == 0xFFFF;
  if (mapped) {
    out.append("::ffff:");
    appendIpv4(out, bytes.data() + 12);
    return;
  }
  // The longest run of two or more zero words becomes "::"; the first one wins a tie.
  int bestStart = -1, bestLength = 1;
  for (int i = 0; i < 8;) {
    if (words[i] != 0) {
      ++i;
      continue;
    }
    int end = i;
    while (end < 8 && words[end] == 0) ++end;
    // With bestLength starting at 1 a lone zero word is not shortened, and the strict comparison
    // keeps the first of equal runs: 2001:db8:0:0:1:0:0:1 becomes 2001:db8::1:0:0:1.
    if (end - i > bestLength) {
      bestStart = i;
      bestLength = end - i;
    }
    i = end;
  }
  for (int i = 0; i < 8; ++i) {
    if (i == bestStart) {
      out.append("::");
      // The loop's own ++i steps over the last word of the run.
      i += bestLength - 1;
      continue;
    }
    // The word after the run needs no colon, since "::" already ends in one. Without a run the sum
    // is -1 + 1 = 0, which i > 0 has excluded.
    if (i > 0 && i != bestStart + bestLength) out.push_back(':');
    appendHexWord(out, words[i]);
  }
  // The first ten bits decide, so fe80 to febf count as link-local.
  const bool linkLocal = bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80;
  if (linkLocal && interfaceIndex != 0) {
    out.push_back('%');
    appendNumber(out, interfaceIndex);
  }
}

void appendEndpoint(std::string& out, AddressFamily family,
                    const std::array<std::uint8_t, 16>& address, std::uint16_t port,
                    std::uint32_t interfaceIndex) {
  if (family == AddressFamily::ipv4) {
    appendIpv4(out, address.data());
  } else {
    out.push_back('[');
    appendIpv6(out, address, interfaceIndex);
    out.push_back(']');
  }
  out.push_back(':');
  appendNumber(out, unsigned{port});
}

void padFrom(std::string& out, std::size_t columnStart, std::size_t width) {
  const std::size_t used = out.size() - columnStart;
  // "TCP" uses 3 of 7 and gets 4 blanks; a value that just fills its column gets one too, so
  // columns never touch.
  out.append(used < width ? width - used : 1, ' ');
}

}  // namespace

std::string endpointText(AddressFamily family, const std::array<std::uint8_t, 16>& address,
                         std::uint16_t port, std::uint32_t interfaceIndex) {
  std::string text;
  appendEndpoint(text, family, address, port, interfaceIndex);
  return text;
}

std::string_view tcpStateWord(std::uint8_t state) {
  switch (state) {
    case 1:
      return "ESTABLISHED";
    case 2:
      return "SYN_SENT";
    case 3:
      return "SYN_RECEIVED";
    case 4:
      return "FIN_WAIT_1";
    case 5:
      return "FIN_WAIT_2";
    case 6:
      return "TIME_WAIT";
    case 7:
      return "CLOSED";
    case 8:
      return "CLOSE_WAIT";
    case 9:
      return "LAST_ACK";
    case 10:
      return "LISTENING";
    case 11:
      return "CLOSING";
    case 12:
      return "SYN_RECEIVED";  // a connection request not yet accepted
    default:
      return "UNKNOWN";
  }
}

std::string netstatLines(std::span<const SocketRecord> sockets, const SocketOwners& owners) {
  static constexpr std::array<std::uint8_t, 16> anyAddress{};
  std::string out;
  // An estimate that saves reallocations, not a limit: the padded columns take 71 characters, then
  // come the PID and the line end.
  out.reserve(heading.size() + sockets.size() * 96);
  out.append(heading);
  for (const SocketRecord& socket : sockets) {
    const bool tcp = socket.transport == Transport::tcp;
    out.append("  ");
    std::size_t column = out.size();
    out.append(tcp ? "TCP" : "UDP");
    padFrom(out, column, protocolWidth);

    column = out.size();
    appendEndpoint(out, socket.family, socket.localAddress, socket.localPort,
                   socket.interfaceIndex);
    padFrom(out, column, addressWidth);

    column = out.size();
    if (!tcp) {
      out.append("*:*");
    } else if (socket.state == tcpListen) {
      appendEndpoint(out, socket.family, anyAddress, 0, 0);
    } else {
      appendEndpoint(out, socket.family, socket.remoteAddress, socket.remotePort,
                     socket.interfaceIndex);
    }
    padFrom(out, column, addressWidth);

    column = out.size();
    if (tcp) out.append(tcpStateWord(socket.state));
    // Runs for UDP as well: the empty state becomes 16 blanks and the PID stays in its column.
    padFrom(out, column, stateWidth);

    appendNumber(out, owners.ownerOf(socket.inode));
    out.append("\r\n");
  }
  return out;
}

}  // namespace velkin::linux_sockets
