#include "product/src/logic/relays/wsl_output.h"

#include "runtime/system/utf16.h"
#include "runtime/text/utf8.h"
#include "runtime/text/white_space.h"

namespace velkin::relays {
namespace {

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string_view> fieldsOf(std::string_view line, std::size_t most) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (fields.size() < most) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

std::optional<std::uint64_t> decimal(std::string_view text, std::uint64_t ceiling) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = std::uint64_t(c - '0');
    if (value > (ceiling - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// The processes of ss's last column: users:(("name",pid=N,fd=M),("name",pid=N,fd=M)).
std::vector<ListenerProcess> processesOf(std::string_view text) {
  std::vector<ListenerProcess> processes;
  const std::size_t users = text.find("users:(");
  if (users == std::string_view::npos) return processes;
  text.remove_prefix(users + 7);
  for (;;) {
    const std::size_t open = text.find("(\"");
    if (open == std::string_view::npos) break;
    text.remove_prefix(open + 2);
    const std::size_t close = text.find("\",pid=");
    if (close == std::string_view::npos) break;
    const std::string_view name = text.substr(0, close);
    text.remove_prefix(close + 6);
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    const auto pid = decimal(text.substr(0, digits), INT64_MAX);
    text.remove_prefix(digits);
    if (!pid) continue;
    const bool listed = [&] {
      for (const ListenerProcess& known : processes) {
        if (known.pid == std::int64_t(*pid)) return true;
      }
      return false;
    }();
    if (!listed) processes.push_back({runtime::decodeUtf8(name), std::int64_t(*pid)});
  }
  return processes;
}

}  // namespace

std::vector<std::string> parseWslDistributions(std::string_view output) {
  std::string text;
  if (output.find('\0') == std::string_view::npos) {
    text = runtime::decodeUtf8(output);
  } else {
    std::u16string units;
    units.reserve(output.size() / 2);
    for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
      units.push_back(char16_t(static_cast<unsigned char>(output[i]) |
                               static_cast<unsigned char>(output[i + 1]) << 8));
    }
    text = runtime::toUtf8(units);
  }
  std::string_view rest = text;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);  // the byte-order mark
  std::vector<std::string> names;
  for (const std::string_view line : linesOf(rest)) {
    const std::string_view name = runtime::trim(line);
    if (!name.empty()) names.emplace_back(name);
  }
  return names;
}

std::vector<LinuxListener> parseSsListeners(std::string_view output) {
  std::vector<LinuxListener> listeners;
  for (const std::string_view line : linesOf(output)) {
    std::vector<std::string_view> fields = fieldsOf(line, 6);
    std::string protocol = "TCP";
    if (!fields.empty() && (fields[0] == "tcp" || fields[0] == "udp")) {
      if (fields[0] == "udp") protocol = "UDP";
      fields = fieldsOf(line, 7);
      fields.erase(fields.begin());
    }
    if (fields.size() < 5) continue;
    if (fields[0] != "LISTEN" && fields[0] != "UNCONN") continue;
    if (!decimal(fields[1], UINT64_MAX) || !decimal(fields[2], UINT64_MAX)) continue;
    const std::string_view local = fields[3];
    const std::size_t colon = local.find_last_of(':');
    if (colon == std::string_view::npos) continue;
    const auto port = decimal(local.substr(colon + 1), 65535);
    if (!port) continue;
    LinuxListener listener{
        std::move(protocol), runtime::decodeUtf8(local), std::uint16_t(*port), {}};
    // The processes: everything after the peer's column.
    const std::size_t peerEnd = fields[4].data() + fields[4].size() - line.data();
    listener.processes = processesOf(line.substr(peerEnd));
    listeners.push_back(std::move(listener));
  }
  return listeners;
}

std::vector<LinuxProcessStat> parseProcStats(std::string_view output) {
  std::vector<LinuxProcessStat> stats;
  for (const std::string_view line : linesOf(output)) {
    const std::size_t open = line.find(" (");
    const std::size_t close = line.rfind(") ");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
      continue;
    }
    const auto pid = decimal(line.substr(0, open), INT64_MAX);
    if (!pid) continue;
    // After the name: state (field 3) … starttime (field 22), the 20th field after it.
    const std::vector<std::string_view> after = fieldsOf(line.substr(close + 2), 20);
    if (after.size() < 20) continue;
    const auto start = decimal(after[19], UINT64_MAX);
    if (!start) continue;
    const char state = after[0].size() == 1 ? after[0][0] : '?';
    stats.push_back({std::int64_t(*pid),
                     runtime::decodeUtf8(line.substr(open + 2, close - open - 2)), *start, state});
  }
  return stats;
}

}  // namespace velkin::relays
