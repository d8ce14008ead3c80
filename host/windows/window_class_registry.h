#pragma once

namespace velkin {

// The one window class of the host's top-level windows. Lives for the whole process.
class WindowClassRegistry {
 public:
  static WindowClassRegistry& instance();

  // The class name; registers the class first when it is not registered.
  const wchar_t* className();

  // Unregisters the class. Keeps it marked registered when Windows refuses (a window of the
  // class still exists), so that a later request tries again.
  void unregisterClass();

 private:
  WindowClassRegistry() = default;
  bool registered_ = false;
};

inline constexpr wchar_t kWindowClassName[] = L"VELKIN_HOST_WINDOW";

}  // namespace velkin
