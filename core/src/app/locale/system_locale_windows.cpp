#include <windows.h>

#include <cstddef>
#include <string_view>

#include "core/src/app/locale/system_locale.h"
#include "runtime/system/utf16.h"

namespace orvane {

std::optional<std::string> environmentValue(const std::string& name) {
  const std::optional<std::wstring> wideName = runtime::toWideChecked(name);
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
      return runtime::toUtf8Checked(value);
    }
    capacity = result;  // the size needed, terminating NUL included
    value.assign(capacity, L'\0');
  }
}

std::optional<std::string> systemLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  if (length <= 1) return std::nullopt;  // the length counts the terminating NUL
  return runtime::toUtf8Checked(std::wstring_view(name, static_cast<std::size_t>(length - 1)));
}

}  // namespace orvane
