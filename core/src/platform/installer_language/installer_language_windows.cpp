#include <windows.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/src/platform/installer_language/installer_language.h"
#include "runtime/system/utf16.h"
#include "runtime/text/white_space.h"

namespace orvane {

namespace {

using RegGetValueWFunction = LSTATUS(WINAPI*)(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID,
                                              LPDWORD);

// The value fits in 63 UTF-16 units and its terminating NUL; a longer one counts as no value.
constexpr DWORD kDataBytes = 128;

struct LibraryRelease {
  void operator()(HMODULE library) const { FreeLibrary(library); }
};
using LibraryHandle = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryRelease>;

// Only the system directory is searched, so a planted advapi32.dll beside the program or in the
// working directory is never loaded.
LibraryHandle loadSystemLibrary(const wchar_t* name) {
  return LibraryHandle(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

// One read under one root key. Every buffer is owned by a local value, so each one is released
// on every path, the early returns and a failed allocation included.
std::optional<std::string> readRegistryValue(HKEY root, const std::string& id) {
  try {
    const LibraryHandle advapi = loadSystemLibrary(L"advapi32.dll");
    if (!advapi) return std::nullopt;
    const auto regGetValue = reinterpret_cast<RegGetValueWFunction>(
        reinterpret_cast<void*>(GetProcAddress(advapi.get(), "RegGetValueW")));
    if (!regGetValue) return std::nullopt;

    const std::optional<std::wstring> subkey = runtime::toWideChecked("Software\\Orvane\\" + id);
    if (!subkey) return std::nullopt;
    const std::wstring valueName = L"InstallerLanguage";
    std::array<wchar_t, kDataBytes / sizeof(wchar_t)> data{};
    DWORD size = kDataBytes;

    const LSTATUS result = regGetValue(root, subkey->c_str(), valueName.c_str(), RRF_RT_REG_SZ,
                                       nullptr, data.data(), &size);
    if (result != ERROR_SUCCESS) return std::nullopt;
    if (size < 2) return std::nullopt;

    std::wstring_view units(data.data(), std::min<std::size_t>(size / 2, data.size()));
    const std::size_t nul = units.find(L'\0');
    if (nul != std::wstring_view::npos) units = units.substr(0, nul);
    const std::optional<std::string> text = runtime::toUtf8Checked(units);
    if (!text) return std::nullopt;
    return std::string(runtime::trim(*text));
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> readInstallerLanguage(const std::string& id) {
  if (std::optional<std::string> user = readRegistryValue(HKEY_CURRENT_USER, id)) return user;
  return readRegistryValue(HKEY_LOCAL_MACHINE, id);
}

}  // namespace orvane
