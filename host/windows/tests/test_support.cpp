#include "host/windows/tests/test_support.h"

#include <memory>
#include <vector>

#include "host/windows/tests/test_engine/test_engine_control.h"

namespace velkin::testing {

bool pumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  while (!done()) {
    if (GetTickCount64() > deadline) return false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

void pumpPending(DWORD forMs) {
  const ULONGLONG deadline = GetTickCount64() + forMs;
  pumpUntil([&] { return GetTickCount64() > deadline; }, forMs + 1000);
}

std::string engineEvents() {
  return velkin_test_engine_events();
}
void clearEngineEvents() {
  velkin_test_engine_clear_events();
}
bool hasEvent(const std::string& line) {
  return ("\n" + engineEvents()).find("\n" + line + "\n") != std::string::npos;
}

ScopedEnvironment::ScopedEnvironment(const wchar_t* name, const wchar_t* value) : name_(name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size > 0) {
    std::wstring previous(size, L'\0');
    previous.resize(GetEnvironmentVariableW(name, previous.data(), size));
    previous_ = previous;
  }
  SetEnvironmentVariableW(name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
  SetEnvironmentVariableW(name_.c_str(), previous_ ? previous_->c_str() : nullptr);
}

ScopedUserRegistryValue::ScopedUserRegistryValue(const wchar_t* key, const wchar_t* name,
                                                 std::optional<DWORD> value)
    : key_(key), name_(name) {
  save();
  if (value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_DWORD, &*value, sizeof(DWORD));
  } else {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key, name);
  }
}

ScopedUserRegistryValue::ScopedUserRegistryValue(const wchar_t* key, const wchar_t* name,
                                                 const wchar_t* text)
    : key_(key), name_(name) {
  save();
  RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_SZ, text,
                  static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
}

void ScopedUserRegistryValue::save() {
  DWORD size = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), RRF_RT_ANY, &type_, nullptr,
                   &size) != ERROR_SUCCESS) {
    return;
  }
  data_.resize(size);
  existed_ = RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), RRF_RT_ANY, &type_,
                          data_.data(), &size) == ERROR_SUCCESS;
  data_.resize(size);
}

ScopedUserRegistryValue::~ScopedUserRegistryValue() {
  if (existed_) {
    RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), type_, data_.data(),
                    static_cast<DWORD>(data_.size()));
  } else {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str());
  }
}

std::optional<Reply> invokeAndWait(VelkinEngine* engine, const char* channel, const char* method,
                                   const std::string& argumentsJson) {
  std::optional<Reply> received;
  velkin_engine_invoke_method(
      engine, channel, method, argumentsJson.c_str(),
      [](const VelkinMethodResult* result, void* data) {
        Reply reply;
        reply.kind = result->kind;
        if (result->json) reply.json = result->json;
        if (result->error_code) reply.errorCode = result->error_code;
        *static_cast<std::optional<Reply>*>(data) = reply;
      },
      &received);
  pumpUntil([&] { return received.has_value(); });
  return received;
}

std::wstring programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

}  // namespace velkin::testing
