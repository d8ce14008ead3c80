// Helpers shared by the Windows host's and plugins' tests.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/engine_api.h"

namespace velkin::testing {

// Dispatches the thread's messages until `done` holds or the time is up; returns `done()`.
bool pumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);

// Dispatches whatever is queued now (and what that queues, for a short while).
void pumpPending(DWORD forMs = 50);

// The test engine's event log since the last clear.
std::string engineEvents();
void clearEngineEvents();
bool hasEvent(const std::string& line);

// Sets an environment variable (null: removes it) and restores the earlier state when it goes.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const wchar_t* name, const wchar_t* value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::wstring name_;
  std::optional<std::wstring> previous_;
};

// Sets (or, with no value, deletes) a value under HKEY_CURRENT_USER and restores the earlier
// state when it goes.
class ScopedUserRegistryValue {
 public:
  ScopedUserRegistryValue(const wchar_t* key, const wchar_t* name, std::optional<DWORD> value);
  ScopedUserRegistryValue(const wchar_t* key, const wchar_t* name, const wchar_t* text);
  ~ScopedUserRegistryValue();
  ScopedUserRegistryValue(const ScopedUserRegistryValue&) = delete;
  ScopedUserRegistryValue& operator=(const ScopedUserRegistryValue&) = delete;

 private:
  void save();
  std::wstring key_;
  std::wstring name_;
  bool existed_ = false;
  DWORD type_ = 0;
  std::string data_;
};

// A reply as the application sees it.
struct Reply {
  VelkinReplyKind kind = VELKIN_REPLY_NOT_IMPLEMENTED;
  std::string json;
  std::string errorCode;
};

// Calls a method on a channel of `engine` and dispatches messages until the reply is there.
std::optional<Reply> invokeAndWait(VelkinEngine* engine, const char* channel, const char* method,
                                   const std::string& argumentsJson);

// The folder of the running test program, with a trailing backslash.
std::wstring programFolder();

}  // namespace velkin::testing
