#pragma once

#include <optional>
#include <string>

namespace orvane::crash_test {

// A large text that tells its generation at its start and repeats it throughout, so that a file
// torn or mixed from two writes is caught.
inline std::string payloadFor(long long generation) {
  std::string payload = std::to_string(generation) + ":";
  constexpr int kFillerLength = 8 * 1024;
  for (int i = 0; i < kFillerLength; ++i) {
    payload += static_cast<char>('a' + (generation * 31 + i * 7) % 26);
  }
  return payload;
}

// The generation a payload was made for; 0 for none.
inline long long generationOf(const std::optional<std::string>& payload) {
  if (!payload) return 0;
  return std::stoll(payload->substr(0, payload->find(':')));
}

}  // namespace orvane::crash_test
