#include "core/src/analytics/orvane_tracked_url.h"

namespace orvane {

namespace {

bool staysUnencoded(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string encodeQueryComponent(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if (staysUnencoded(c)) {
      encoded += byte;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kHexDigits[c >> 4];
      encoded += kHexDigits[c & 0x0F];
    }
  }
  return encoded;
}

std::string orvaneTrackedUrl(std::string_view url, std::string_view medium, const AppSpec& spec) {
  std::string tracked(url);
  tracked += url.find('?') != std::string_view::npos ? "&" : "?";
  tracked += "utm_source=" + encodeQueryComponent(spec.id);
  tracked += "&utm_medium=" + encodeQueryComponent(medium);
  tracked += "&utm_campaign=" + encodeQueryComponent("v" + spec.version);
  return tracked;
}

}  // namespace orvane
