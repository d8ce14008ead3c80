#include "core/src/app/bootstrap/settings_directory.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>

#include "runtime/system/utf16.h"
#else
#include <cstdlib>
#endif

namespace orvane {

namespace {

bool isSetAndNotEmpty(const std::optional<std::string>& value) {
  return value.has_value() && !value->empty();
}

#ifdef _WIN32

// Reads the process environment itself (not the C runtime's copy), telling an unset variable
// from an empty one.
std::optional<std::string> environmentVariable(const char* name) {
  const std::wstring wideName = runtime::toWide(name);
  std::vector<wchar_t> buffer(256);
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD length =
        GetEnvironmentVariableW(wideName.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    if (length < buffer.size()) return runtime::toUtf8(std::wstring_view(buffer.data(), length));
    buffer.resize(length);  // too small: `length` is the size needed, NUL included
  }
}

std::string temporaryDirectory() {
  std::vector<wchar_t> buffer(MAX_PATH + 1);
  for (;;) {
    const DWORD length = GetTempPathW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0) return {};
    if (length < buffer.size()) return runtime::toUtf8(std::wstring_view(buffer.data(), length));
    buffer.resize(length);
  }
}

constexpr PathStyle kSystemStyle = PathStyle::windows;

#else

std::optional<std::string> environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string temporaryDirectory() {
  const std::optional<std::string> tmpdir = environmentVariable("TMPDIR");
  return isSetAndNotEmpty(tmpdir) ? *tmpdir : "/tmp";
}

constexpr PathStyle kSystemStyle = PathStyle::posix;

#endif

}  // namespace

std::string joinPath(PathStyle style, std::string_view first, std::string_view second) {
  if (first.empty()) return std::string(second);
  const char last = first.back();
  const bool endsInSeparator =
      style == PathStyle::windows ? (last == '\\' || last == '/') : last == '/';
  std::string joined(first);
  if (!endsInSeparator) joined += style == PathStyle::windows ? '\\' : '/';
  joined += second;
  return joined;
}

std::string settingsDirectoryIn(const SettingsEnvironment& environment, PathStyle style,
                                std::string_view id) {
  if (isSetAndNotEmpty(environment.orvaneDataDir)) {
    return joinPath(style, *environment.orvaneDataDir, id);
  }
  std::string userData;
  if (style == PathStyle::windows) {
    // APPDATA is used even when empty: the directory is then relative to the working directory.
    userData = environment.appData.value_or(environment.temporaryDirectory);
  } else if (isSetAndNotEmpty(environment.xdgConfigHome)) {
    userData = *environment.xdgConfigHome;
  } else if (isSetAndNotEmpty(environment.home)) {
    userData = joinPath(style, *environment.home, ".config");
  } else {
    userData = environment.temporaryDirectory;
  }
  return joinPath(style, joinPath(style, userData, "Orvane"), id);
}

std::string settingsDirectory(const AppSpec& spec) {
  const SettingsEnvironment environment{
      .orvaneDataDir = environmentVariable("ORVANE_DATA_DIR"),
      .appData = environmentVariable("APPDATA"),
      .xdgConfigHome = environmentVariable("XDG_CONFIG_HOME"),
      .home = environmentVariable("HOME"),
      .temporaryDirectory = temporaryDirectory(),
  };
  return settingsDirectoryIn(environment, kSystemStyle, spec.id);
}

}  // namespace orvane
