#include "product/src/logic/service/port_names.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velkin {
namespace {

constexpr std::uintmax_t kLargestFile = 4 * 1024 * 1024;

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// 0 for TCP, 1 for UDP; -1 for any other protocol.
int protocolIndex(std::string_view protocol) {
  if (protocol.size() != 3) return -1;
  std::string lower(protocol);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  if (lower == "tcp") return 0;
  if (lower == "udp") return 1;
  return -1;
}

std::uint32_t keyOf(std::uint32_t port, int protocol) {
  return port * 2 + std::uint32_t(protocol);
}

}  // namespace

PortNames PortNames::parse(std::string_view text) {
  PortNames names;
  // Every port of one name shares its text.
  std::unordered_map<std::string_view, std::shared_ptr<const std::string>> texts;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    line = line.substr(0, line.find('#'));
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.size() < 2) continue;
    const std::string_view entry = fields[1];
    const std::size_t slash = entry.find('/');
    if (slash == std::string_view::npos) continue;
    std::uint32_t port = 0;
    const auto parsed = std::from_chars(entry.data(), entry.data() + slash, port);
    if (parsed.ec != std::errc() || parsed.ptr != entry.data() + slash || port > 65535) continue;
    const int protocol = protocolIndex(entry.substr(slash + 1));
    if (protocol < 0) continue;
    auto& shared = texts[fields[0]];
    if (!shared) shared = std::make_shared<const std::string>(fields[0]);
    names.names_.try_emplace(keyOf(port, protocol), shared);
  }
  return names;
}

std::shared_ptr<const std::string> PortNames::nameOf(std::int64_t port,
                                                     std::string_view protocol) const {
  const int index = protocolIndex(protocol);
  if (index < 0 || port < 0 || port > 65535) return nullptr;
  const auto found = names_.find(keyOf(std::uint32_t(port), index));
  return found == names_.end() ? nullptr : found->second;
}

std::vector<PortRow> PortNames::named(std::vector<PortRow> rows) const {
  if (names_.empty()) return rows;
  std::vector<PortRow> result;
  result.reserve(rows.size());
  for (PortRow& row : rows) {
    auto name = nameOf(row.port(), row.protocol());
    result.push_back(std::move(row).withPortName(std::move(name)));
  }
  return result;
}

std::filesystem::path systemServicesFile() {
#ifdef _WIN32
  wchar_t folder[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return std::filesystem::path(std::wstring(folder, length)) / L"drivers" / L"etc" / L"services";
#else
  return "/etc/services";
#endif
}

PortNames readPortNames(const std::filesystem::path& file) {
  if (file.empty()) return {};
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestFile) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {};
  return PortNames::parse(text);
}

}  // namespace velkin
