#pragma once

#include <objbase.h>

namespace runtime {

// COM on this thread for as long as it lives, single-threaded, as the shell and its dialogs ask of
// their callers; a thread already in another apartment keeps it.
class ComApartment {
 public:
  ComApartment()
      : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
  ~ComApartment() {
    if (SUCCEEDED(result_)) ::CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  HRESULT result_;
};

}  // namespace runtime
