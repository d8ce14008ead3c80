#include "product/src/logic/service/windows/version_strings.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string_view>
#include <vector>

#include "runtime/system/utf16.h"

namespace velkin::windows_sockets {
namespace {

// One language and code page of a version resource's string tables.
struct Translation {
  WORD language;
  WORD codePage;
};

// Where programs most often put their strings when their translation table names none, or
// names a table they left empty: US English and the neutral language, each with the Unicode
// and the Western code page.
constexpr Translation kCommonTranslations[] = {
    {0x0409, 1200}, {0x0409, 1252}, {0x0000, 1200}, {0x0000, 1252}, {0x0409, 0}};

std::optional<std::string> stringValue(const std::vector<std::byte>& block, Translation translation,
                                       const wchar_t* name) {
  wchar_t query[64];
  std::swprintf(query, std::size(query), L"\\StringFileInfo\\%04x%04x\\%ls", translation.language,
                translation.codePage, name);
  void* value = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(block.data(), query, &value, &length) || !value || length == 0) {
    return std::nullopt;
  }
  // The length counts characters, sometimes with the terminating NUL, sometimes without.
  std::wstring_view text(static_cast<const wchar_t*>(value),
                         ::wcsnlen(static_cast<const wchar_t*>(value), length));
  while (!text.empty() && (text.back() == L' ' || text.back() == L'\t')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  return runtime::toUtf8(text);
}

}  // namespace

VersionStrings readVersionStrings(const std::string& path) {
  const std::optional<std::wstring> widePath = runtime::toWideChecked(path);
  if (!widePath) return {};
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(widePath->c_str(), &ignored);
  if (size == 0) return {};
  std::vector<std::byte> block(size);
  if (!::GetFileVersionInfoW(widePath->c_str(), 0, size, block.data())) return {};

  std::vector<Translation> translations;
  void* table = nullptr;
  UINT tableLength = 0;
  if (::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &table, &tableLength) &&
      table && tableLength >= sizeof(Translation)) {
    Translation first;
    std::memcpy(&first, table, sizeof first);
    translations.push_back(first);
  }
  translations.insert(translations.end(), std::begin(kCommonTranslations),
                      std::end(kCommonTranslations));

  const auto firstValue = [&](const wchar_t* name) -> std::optional<std::string> {
    for (const Translation& translation : translations) {
      if (auto value = stringValue(block, translation, name)) return value;
    }
    return std::nullopt;
  };
  return {.description = firstValue(L"FileDescription"), .company = firstValue(L"CompanyName")};
}

}  // namespace velkin::windows_sockets
