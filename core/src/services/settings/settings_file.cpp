#include "core/src/services/settings/settings_file.h"

#include <algorithm>
#include <atomic>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace orvane {

std::filesystem::path pathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

bool nestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

std::string temporaryNameFor(std::string_view fileName) {
  static std::atomic<unsigned long long> names{0};
#ifdef _WIN32
  const unsigned long long process = GetCurrentProcessId();
#else
  const unsigned long long process = static_cast<unsigned long long>(getpid());
#endif
  return std::string(fileName) + "." + std::to_string(process) + "-" + std::to_string(++names) +
         ".tmp";
}

bool isTemporaryFileName(std::string_view name, std::string_view fileName) {
  if (!name.starts_with(fileName) || !name.ends_with(".tmp")) return false;
  std::string_view middle = name.substr(fileName.size());
  if (middle.size() < 4 + 4 || middle[0] != '.') return false;  // ".<p>-<n>.tmp"
  middle = middle.substr(1, middle.size() - 5);
  const std::size_t dash = middle.find('-');
  const auto digits = [](std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return dash != std::string_view::npos && digits(middle.substr(0, dash)) &&
         digits(middle.substr(dash + 1));
}

}  // namespace orvane
