#pragma once

// The owner of one Windows kernel object handle.

#ifdef _WIN32

#include <windows.h>

#include <utility>

namespace runtime {

// Owns one handle (or none) and closes it when it goes or is replaced. Move-only. The functions
// that make handles report failure in two ways, a null handle or INVALID_HANDLE_VALUE (the
// snapshot and file functions); both mean "no handle" here, so the owner of a failed call is
// simply not valid. Not for pseudo handles such as GetCurrentProcess(), which are not closed.
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(HANDLE handle)
      : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { reset(); }

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != nullptr; }
  // Gives up ownership without closing.
  HANDLE release() { return std::exchange(handle_, nullptr); }
  // Closes the handle, if any.
  void reset() {
    if (handle_) ::CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

}  // namespace runtime

#endif
