#pragma once

// Conversions between the program's UTF-8 text and the UTF-16 text of the Windows API.

#ifdef _WIN32

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// None when `text` is not well-formed UTF-8.
inline std::optional<std::wstring> toUtf16(std::string_view text) {
  if (text.empty()) return std::wstring();
  const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                        static_cast<int>(text.size()), nullptr, 0);
  if (units <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                      wide.data(), units);
  return wide;
}

// None when `text` holds an unpaired surrogate.
inline std::optional<std::string> toUtf8(std::wstring_view text) {
  if (text.empty()) return std::string();
  const int bytes =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                          nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::nullopt;
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                      narrow.data(), bytes, nullptr, nullptr);
  return narrow;
}

}  // namespace orvane

#endif
