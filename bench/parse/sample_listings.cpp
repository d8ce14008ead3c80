#include "bench/parse/sample_listings.h"

#include <random>
#include <string_view>

namespace velkin::bench {
namespace {

// Process identifiers as Windows hands them out: multiples of four.
std::size_t pidOf(std::size_t process) {
  return process * 4 + 4;
}

void appendPadded(std::string& out, std::string_view text, std::size_t width) {
  out += text;
  out.append(text.size() < width ? width - text.size() : 1, ' ');
}

std::string ipv4(std::mt19937& random) {
  std::uniform_int_distribution<int> octet(1, 254);
  return std::to_string(octet(random)) + "." + std::to_string(octet(random)) + "." +
         std::to_string(octet(random)) + "." + std::to_string(octet(random));
}

std::string ipv6(std::mt19937& random) {
  static const char* const kPrefixes[] = {"fe80::", "2a02:8109:b6c0:1e00:", "2001:db8:85a3::"};
  std::uniform_int_distribution<int> group(0, 0xFFFF);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s%x:%x:%x:%x", kPrefixes[random() % 3], group(random),
                group(random), group(random), group(random));
  std::string address = buffer;
  if (address.rfind("fe80::", 0) == 0) address += "%" + std::to_string(random() % 24 + 1);
  return address;
}

}  // namespace

std::string sampleNetstat(std::size_t sockets, std::size_t processes, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> kind(0, 99);
  std::uniform_int_distribution<std::size_t> process(0, processes - 1);
  std::uniform_int_distribution<int> ephemeral(49152, 65535);
  std::uniform_int_distribution<int> wellKnown(1, 10000);
  static const char* const kClosing[] = {"TIME_WAIT", "CLOSE_WAIT", "FIN_WAIT_2", "SYN_SENT",
                                         "LAST_ACK"};
  static const int kRemotePorts[] = {443, 80, 993, 5228, 8080, 3389};

  std::string out;
  out.reserve(sockets * 96 + 256);
  out += "\r\nActive Connections\r\n\r\n";
  out += "  Proto  Local Address          Foreign Address        State           PID\r\n";
  for (std::size_t i = 0; i < sockets; ++i) {
    const int k = kind(random);
    const bool v6 = k % 4 == 0;
    const std::string pid = std::to_string(pidOf(process(random)));
    std::string local;
    std::string foreign;
    const char* state = nullptr;
    const char* protocol = "TCP";
    if (k < 8) {  // listening TCP
      local = (v6 ? "[::]:" : "0.0.0.0:") + std::to_string(wellKnown(random));
      foreign = v6 ? "[::]:0" : "0.0.0.0:0";
      state = "LISTENING";
    } else if (k < 80) {  // connections
      const std::string remotePort = std::to_string(kRemotePorts[random() % 6]);
      if (v6) {
        local = "[" + ipv6(random) + "]:" + std::to_string(ephemeral(random));
        foreign = "[" + ipv6(random) + "]:" + remotePort;
      } else {
        local = "192.168.1.20:" + std::to_string(ephemeral(random));
        foreign = ipv4(random) + ":" + remotePort;
      }
      state = k < 65 ? "ESTABLISHED" : kClosing[random() % 5];
    } else {  // UDP
      protocol = "UDP";
      local = (v6 ? "[::]:" : "0.0.0.0:") + std::to_string(wellKnown(random));
      foreign = "*:*";
    }
    out += "  ";
    appendPadded(out, protocol, 7);
    appendPadded(out, local, 23);
    appendPadded(out, foreign, 23);
    appendPadded(out, state ? state : "", 16);
    out += pid;
    out += "\r\n";
  }
  return out;
}

std::string sampleTasklist(std::size_t processes) {
  static const char* const kImages[] = {"svchost.exe",       "chrome.exe",   "explorer.exe",
                                        "RuntimeBroker.exe", "sqlservr.exe", "node.exe",
                                        "Code.exe",          "msedge.exe"};
  std::string out;
  out.reserve(processes * 64);
  for (std::size_t i = 0; i < processes; ++i) {
    out += '"';
    out += i == 0 ? "System" : kImages[i % 8];
    out += "\",\"" + std::to_string(pidOf(i)) + "\",\"Services\",\"0\",\"12,345 K\"\r\n";
  }
  return out;
}

}  // namespace velkin::bench
