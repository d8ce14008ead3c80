#include <windows.h>
// After windows.h:
#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/src/app/shell/file_location.h"
#include "core/src/app/shell/links.h"
#include "runtime/async/background.h"
#include "runtime/system/com_apartment.h"
#include "runtime/system/utf16.h"

namespace orvane {

namespace {

using CreateItemFunction = decltype(&::ILCreateFromPathW);
using FreeItemFunction = decltype(&::ILFree);
using ShowItemsFunction = decltype(&::SHOpenFolderAndSelectItems);

// The three functions of the shell, bound on every call. Only the system directory is searched,
// so a planted shell32.dll beside the program or in the working directory is never loaded. The
// library is not released: the shell may go on working in its threads after the call.
struct Shell {
  CreateItemFunction createItem = nullptr;
  FreeItemFunction freeItem = nullptr;
  ShowItemsFunction showItems = nullptr;
};

template <class Function>
Function bound(HMODULE library, const char* name) {
  const auto function =
      reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  if (!function) throw std::runtime_error(std::string(name) + " was not found in shell32.dll");
  return function;
}

Shell bindShell() {
  const HMODULE shell32 = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!shell32) {
    throw std::runtime_error("shell32.dll could not be loaded (code " +
                             std::to_string(GetLastError()) + ")");
  }
  return {bound<CreateItemFunction>(shell32, "ILCreateFromPathW"),
          bound<FreeItemFunction>(shell32, "ILFree"),
          bound<ShowItemsFunction>(shell32, "SHOpenFolderAndSelectItems")};
}

using runtime::ComApartment;

// The item list of one path, freed with the shell's own function.
class ItemList {
 public:
  ItemList(const Shell& shell, const std::wstring& path)
      : free_(shell.freeItem), item_(shell.createItem(path.c_str())) {}
  ~ItemList() {
    if (item_) free_(item_);
  }
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;

  PIDLIST_ABSOLUTE get() const { return item_; }

 private:
  FreeItemFunction free_;
  PIDLIST_ABSOLUTE item_;
};

std::string hexCode(HRESULT code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(code));
  return text;
}

void showInExplorer(const std::string& path) {
  const std::optional<std::wstring> wide = runtime::toWideChecked(path);
  if (!wide) throw std::invalid_argument("the path is not valid UTF-8");
  const ComApartment com;
  const Shell shell = bindShell();
  const ItemList item(shell, *wide);
  if (!item.get()) throw StateError("ILCreateFromPathW failed for \"" + path + "\"");
  const HRESULT result = shell.showItems(item.get(), 0, nullptr, 0);
  if (FAILED(result)) {
    throw StateError("SHOpenFolderAndSelectItems failed for \"" + path + "\" (code " +
                     hexCode(result) + ")");
  }
}

}  // namespace

runtime::Future<void> openFileLocation(std::string path) {
  return runtime::runInBackground([path = std::move(path)] { showInExplorer(path); });
}

}  // namespace orvane
