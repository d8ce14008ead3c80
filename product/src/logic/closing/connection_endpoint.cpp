#include "product/src/logic/closing/connection_endpoint.h"

#include <charconv>

#include "product/src/logic/service/sockets/socket_rows.h"

namespace velkin {
namespace {

// A decimal number of at most `maxDigits` digits and no more than `max`, the whole text.
std::optional<std::uint32_t> decimal(std::string_view text, std::size_t maxDigits,
                                     std::uint32_t max) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

bool parseIpv4(std::string_view text, std::uint8_t* out) {
  for (int part = 0; part < 4; ++part) {
    const std::size_t dot = part < 3 ? text.find('.') : text.size();
    if (dot == std::string_view::npos) return false;
    const std::string_view digits = text.substr(0, dot);
    // "01" is not written by any listing, and some readers take it for octal.
    if (digits.size() > 1 && digits.front() == '0') return false;
    const auto value = decimal(digits, 3, 255);
    if (!value) return false;
    out[part] = static_cast<std::uint8_t>(*value);
    text.remove_prefix(part < 3 ? dot + 1 : dot);
  }
  return text.empty();
}

std::optional<unsigned> hexWord(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The words of one side of "::" (or of the whole address without it), into `words`; an IPv4
// tail counts as two words, and only at the very end.
bool parseIpv6Words(std::string_view text, bool last, unsigned* words, int& count) {
  count = 0;
  if (text.empty()) return true;
  for (;;) {
    const std::size_t colon = text.find(':');
    const std::string_view word = text.substr(0, colon);
    if (colon == std::string_view::npos && last && word.find('.') != std::string_view::npos) {
      std::uint8_t v4[4];
      if (count > 6 || !parseIpv4(word, v4)) return false;
      words[count++] = (unsigned{v4[0]} << 8) | v4[1];
      words[count++] = (unsigned{v4[2]} << 8) | v4[3];
      return true;
    }
    const auto value = hexWord(word);
    if (!value || count == 8) return false;
    words[count++] = *value;
    if (colon == std::string_view::npos) return true;
    text.remove_prefix(colon + 1);
  }
}

bool parseIpv6(std::string_view text, std::array<std::uint8_t, 16>& out) {
  unsigned head[8], tail[8];
  int headCount = 0, tailCount = 0;
  const std::size_t gap = text.find("::");
  if (gap == std::string_view::npos) {
    if (!parseIpv6Words(text, true, head, headCount) || headCount != 8) return false;
  } else {
    if (text.find("::", gap + 1) != std::string_view::npos) return false;
    if (!parseIpv6Words(text.substr(0, gap), false, head, headCount) ||
        !parseIpv6Words(text.substr(gap + 2), true, tail, tailCount) || headCount + tailCount > 7) {
      return false;
    }
  }
  unsigned words[8] = {};
  for (int i = 0; i < headCount; ++i) words[i] = head[i];
  for (int i = 0; i < tailCount; ++i) words[8 - tailCount + i] = tail[i];
  for (int i = 0; i < 8; ++i) {
    out[2 * i] = static_cast<std::uint8_t>(words[i] >> 8);
    out[2 * i + 1] = static_cast<std::uint8_t>(words[i] & 0xFF);
  }
  return true;
}

}  // namespace

std::optional<ConnectionEndpoint> parseEndpoint(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto port = decimal(text.substr(colon + 1), 5, 65535);
  if (!port) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  ConnectionEndpoint endpoint;
  endpoint.port = static_cast<std::uint16_t>(*port);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
    endpoint.family = sockets::AddressFamily::ipv6;
    if (const std::size_t percent = host.find('%'); percent != std::string_view::npos) {
      const auto scope = decimal(host.substr(percent + 1), 10, 0xFFFFFFFFu);
      if (!scope) return std::nullopt;
      endpoint.scope = *scope;
      host = host.substr(0, percent);
    }
    if (!parseIpv6(host, endpoint.address)) return std::nullopt;
    return endpoint;
  }
  if (!parseIpv4(host, endpoint.address.data())) return std::nullopt;
  return endpoint;
}

std::string endpointText(const ConnectionEndpoint& endpoint) {
  return sockets::endpointText(endpoint.family, endpoint.address, endpoint.port, endpoint.scope);
}

}  // namespace velkin
