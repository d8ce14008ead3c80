#include <windows.h>

#include <cstddef>
#include <string_view>

#include "core/src/app/locale/system_locale.h"

namespace orvane {

namespace {

std::optional<std::wstring> toUtf16(std::string_view text) {
  if (text.empty()) return std::wstring();
  const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                        static_cast<int>(text.size()), nullptr, 0);
  if (units <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                      wide.data(), units);
  return wide;
}

// Unpaired surrogates become U+FFFD: the text is only ever read as a language indication.
std::string toUtf8(std::wstring_view text) {
  if (text.empty()) return std::string();
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::string();
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), bytes,
                      nullptr, nullptr);
  return narrow;
}

}  // namespace

std::optional<std::string> environmentValue(const std::string& name) {
  const std::optional<std::wstring> wideName = toUtf16(name);
  if (!wideName) return std::nullopt;
  std::wstring value;
  // The value may change between the size query and the read: retry until it fits.
  for (DWORD capacity = 0;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD result =
        GetEnvironmentVariableW(wideName->c_str(), capacity ? value.data() : nullptr, capacity);
    if (result == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    if (result < capacity) {
      value.resize(result);
      return toUtf8(value);
    }
    capacity = result;  // the size needed, terminating NUL included
    value.assign(capacity, L'\0');
  }
}

std::optional<std::string> systemLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  if (length <= 1) return std::nullopt;  // the length counts the terminating NUL
  return toUtf8(std::wstring_view(name, static_cast<std::size_t>(length - 1)));
}

}  // namespace orvane
