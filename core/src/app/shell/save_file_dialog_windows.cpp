#include <windows.h>
// After windows.h:
#include <objbase.h>
#include <shobjidl.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/src/app/shell/links.h"
#include "core/src/app/shell/save_file_dialog.h"
#include "runtime/async/background.h"
#include "runtime/system/com_apartment.h"
#include "runtime/system/utf16.h"

namespace orvane {

namespace {

using runtime::ComApartment;

// One reference to a COM object, released on every path.
template <class Interface>
class ComReference {
 public:
  ComReference() = default;
  ~ComReference() {
    if (object_) object_->Release();
  }
  ComReference(const ComReference&) = delete;
  ComReference& operator=(const ComReference&) = delete;

  Interface** out() { return &object_; }
  Interface* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  Interface* object_ = nullptr;
};

// A text the shell allocated, freed with CoTaskMemFree.
class ShellText {
 public:
  ~ShellText() {
    if (text_) CoTaskMemFree(text_);
  }
  ShellText() = default;
  ShellText(const ShellText&) = delete;
  ShellText& operator=(const ShellText&) = delete;

  PWSTR* out() { return &text_; }
  PWSTR get() const { return text_; }

 private:
  PWSTR text_ = nullptr;
};

void checked(HRESULT result, const char* what) {
  if (SUCCEEDED(result)) return;
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(result));
  throw StateError(std::string(what) + " failed (code " + code + ")");
}

std::wstring wide(const std::string& text) {
  return runtime::toWideChecked(text).value_or(std::wstring());
}

// Blocking: the dialog is modal, and returns when the user has chosen.
std::optional<SaveFileChoice> showDialog(const SaveFileRequest& request) {
  const ComApartment apartment;
  ComReference<IFileSaveDialog> dialog;
  checked(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                           reinterpret_cast<void**>(dialog.out())),
          "The file dialog");

  // The shell keeps only pointers to the type texts until Show returns: they live here.
  std::vector<std::wstring> labels;
  std::vector<std::wstring> patterns;
  for (const auto& type : request.types) {
    labels.push_back(wide(type.label));
    patterns.push_back(L"*." + wide(type.extension));
  }
  std::vector<COMDLG_FILTERSPEC> specs;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    specs.push_back({labels[i].c_str(), patterns[i].c_str()});
  }
  if (!specs.empty()) {
    checked(dialog->SetFileTypes(UINT(specs.size()), specs.data()), "SetFileTypes");
    checked(dialog->SetFileTypeIndex(1), "SetFileTypeIndex");
    checked(dialog->SetDefaultExtension(wide(request.types.front().extension).c_str()),
            "SetDefaultExtension");
  }
  checked(dialog->SetTitle(wide(request.title).c_str()), "SetTitle");
  checked(dialog->SetFileName(wide(request.suggestedName).c_str()), "SetFileName");
  DWORD options = 0;
  if (SUCCEEDED(dialog->GetOptions(&options))) {
    dialog->SetOptions(options | FOS_OVERWRITEPROMPT | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
  }

  const HRESULT shown = dialog->Show(reinterpret_cast<HWND>(request.ownerWindow));
  if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return std::nullopt;
  checked(shown, "The file dialog");

  ComReference<IShellItem> item;
  checked(dialog->GetResult(item.out()), "The file dialog's result");
  ShellText path;
  checked(item->GetDisplayName(SIGDN_FILESYSPATH, path.out()), "The chosen file's path");
  UINT type = 1;
  if (FAILED(dialog->GetFileTypeIndex(&type)) || type == 0) type = 1;
  return SaveFileChoice{std::filesystem::path(std::wstring(path.get())), std::size_t(type - 1)};
}

runtime::Future<std::optional<SaveFileChoice>> ask(SaveFileRequest request) {
  // The work is made before the co_await: g++ 12 destroys a temporary inside it twice.
  auto work = [request = std::move(request)] { return showDialog(request); };
  runtime::Future<std::optional<SaveFileChoice>> chosen = runtime::runInBackground(std::move(work));
  co_return co_await chosen;
}

}  // namespace

runtime::Future<std::optional<SaveFileChoice>> askSaveFile(SaveFileRequest request) {
  return ask(std::move(request));
}

}  // namespace orvane
