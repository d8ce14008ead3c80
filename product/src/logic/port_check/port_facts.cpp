#include "product/src/logic/port_check/port_facts.h"

#include <cctype>

namespace velkin {

namespace {

bool startsWithCaseless(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// A port of one to five digits, 1 to 65535.
std::optional<std::uint16_t> portNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + std::uint32_t(c - '0');
  }
  if (value == 0 || value > 65535) return std::nullopt;
  return std::uint16_t(value);
}

}  // namespace

std::string_view protocolName(PortProtocol protocol) {
  return protocol == PortProtocol::tcp ? "TCP" : "UDP";
}

std::string_view familyName(AddressFamily family) {
  return family == AddressFamily::ipv4 ? "IPv4" : "IPv6";
}

std::optional<std::uint16_t> portNumberFrom(std::string_view digits) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + std::uint32_t(c - '0');
  }
  if (value > 65535) return std::nullopt;
  return std::uint16_t(value);
}

std::optional<std::uint16_t> urlPort(std::string_view url) {
  std::uint16_t schemePort = 0;
  if (startsWithCaseless(url, "http://")) {
    schemePort = 80;
    url.remove_prefix(7);
  } else if (startsWithCaseless(url, "https://")) {
    schemePort = 443;
    url.remove_prefix(8);
  } else {
    return std::nullopt;
  }
  std::string_view host = url.substr(0, url.find('/'));
  if (host.starts_with('[')) {
    // An IPv6 address in brackets, then perhaps ":port".
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host.remove_prefix(close + 1);
    if (host.empty()) return schemePort;
    if (!host.starts_with(':')) return std::nullopt;
    return portNumber(host.substr(1));
  }
  const std::size_t colon = host.rfind(':');
  if (colon == std::string_view::npos)
    return host.empty() ? std::nullopt : std::optional(schemePort);
  return portNumber(host.substr(colon + 1));
}

}  // namespace velkin
