#pragma once

#include <windows.h>

namespace velkin {

// A DLL loaded from the Windows system directory only, never from the program's folder, the
// working directory or PATH, so that a planted copy cannot be loaded in its place. Freed when
// the object goes.
class SystemLibrary {
 public:
  explicit SystemLibrary(const wchar_t* name);
  ~SystemLibrary();
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;

  bool loaded() const { return module_ != nullptr; }

  // The exported function `name` as a pointer of type F, or null.
  template <typename F>
  F function(const char* name) const {
    if (!module_) return nullptr;
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

 private:
  HMODULE module_;
};

}  // namespace velkin
