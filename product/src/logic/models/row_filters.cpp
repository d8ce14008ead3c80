#include "product/src/logic/models/row_filters.h"

#include <string_view>

namespace velkin {
namespace {

// The address of "127.0.0.1:80" or "[::1]:80" without its port and brackets.
std::string_view hostOf(std::string_view address) {
  if (address.starts_with('[')) {
    const std::size_t close = address.find(']');
    return close == std::string_view::npos ? address.substr(1) : address.substr(1, close - 1);
  }
  const std::size_t colon = address.rfind(':');
  return colon == std::string_view::npos ? address : address.substr(0, colon);
}

bool equalsCaseless(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

bool isIpv6Row(const PortRow& row) {
  return row.localAddress().starts_with('[');
}

bool isLoopbackRow(const PortRow& row) {
  std::string_view host = hostOf(row.localAddress());
  if (const std::size_t zone = host.find('%'); zone != std::string_view::npos) {
    host = host.substr(0, zone);
  }
  if (host == "::1" || host == "0:0:0:0:0:0:0:1") return true;
  if (host.size() > 7 && equalsCaseless(host.substr(0, 7), "::ffff:")) host = host.substr(7);
  return host.starts_with("127.");
}

bool RowFilters::admits(const PortRow& row) const {
  const bool isTcp = row.protocol() == "TCP";
  if (!(isTcp ? tcp : udp)) return false;
  if (!(isIpv6Row(row) ? ipv6 : ipv4)) return false;
  return loopback || !isLoopbackRow(row);
}

}  // namespace velkin
