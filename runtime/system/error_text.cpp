#include "runtime/system/error_text.h"

#include <windows.h>

#include <array>
#include <string_view>

#include "runtime/system/utf16.h"

namespace runtime {

std::string systemErrorText(unsigned long code) {
  std::array<wchar_t, 512> buffer{};
  const DWORD length =
      ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       buffer.data(), static_cast<DWORD>(buffer.size()), nullptr);
  std::wstring_view text(buffer.data(), length);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
    text.remove_suffix(1);
  }
  if (text.empty()) return "system error " + std::to_string(code);
  return toUtf8(text);
}

}  // namespace runtime
