#include "product/src/logic/service/windows/process_facts.h"

#include <windows.h>
// after windows.h
#include <sddl.h>
#include <winternl.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/system/unique_handle.h"
#include "runtime/system/utf16.h"

namespace velkin::windows_sockets {
namespace {

// NtQueryInformationProcess's classes and answers used here; the SDK's headers name few of them.
constexpr ULONG kProcessBasicInformation = 0;
constexpr ULONG kProcessCommandLineInformation = 60;
constexpr LONG kStatusInvalidInfoClass = static_cast<LONG>(0xC0000003);
constexpr LONG kStatusInfoLengthMismatch = static_cast<LONG>(0xC0000004);
constexpr LONG kStatusBufferTooSmall = static_cast<LONG>(0xC0000023);
constexpr LONG kStatusBufferOverflow = static_cast<LONG>(0x80000005);

// FILETIME ticks from 1601-01-01 to 1970-01-01.
constexpr std::uint64_t kUnixEpochTicks = 116444736000000000ULL;

struct LocalFreer {
  void operator()(void* memory) const { ::LocalFree(memory); }
};

using QueryInformationProcess = LONG(WINAPI*)(HANDLE, ULONG, void*, ULONG, ULONG*);

// ntdll's NtQueryInformationProcess, looked up once: it has no import library of its own in
// every toolchain, and a system without it simply gives no command lines.
QueryInformationProcess queryInformationProcess() {
  static const auto kFunction = [] {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll ? reinterpret_cast<QueryInformationProcess>(reinterpret_cast<void (*)()>(
                       ::GetProcAddress(ntdll, "NtQueryInformationProcess")))
                 : nullptr;
  }();
  return kFunction;
}

// Whether the system stops when the process ends (ProcessBreakOnTermination, which
// IsProcessCritical reads too). Unknown counts as not critical.
bool markedCritical(HANDLE process) {
  constexpr ULONG kProcessBreakOnTermination = 29;
  const QueryInformationProcess query = queryInformationProcess();
  ULONG critical = 0;
  return query &&
         query(process, kProcessBreakOnTermination, &critical, sizeof critical, nullptr) >= 0 &&
         critical != 0;
}

PathGap gapOfOpenError(DWORD error) {
  return error == ERROR_ACCESS_DENIED ? PathGap::needsAdministrator : PathGap::unknown;
}

std::optional<std::string> imagePath(HANDLE process, PathGap& gap) {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    DWORD length = static_cast<DWORD>(path.size());
    if (::QueryFullProcessImageNameW(process, 0, path.data(), &length)) {
      return runtime::toUtf8(std::wstring_view(path.data(), length));
    }
    const DWORD error = ::GetLastError();
    // Paths beyond MAX_PATH exist; the call says so only through this error.
    if (error != ERROR_INSUFFICIENT_BUFFER || path.size() >= 32768) {
      gap = gapOfOpenError(error);
      return std::nullopt;
    }
    path.resize(path.size() * 4);
  }
}

// The command line from the process's environment block, for systems that do not know
// ProcessCommandLineInformation: it takes reading the other process's memory.
std::optional<std::string> commandLineFromEnvironmentBlock(std::uint32_t pid) {
  const runtime::UniqueHandle process(
      ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
  const QueryInformationProcess query = queryInformationProcess();
  if (!process.valid() || !query) return std::nullopt;
  PROCESS_BASIC_INFORMATION basic{};
  if (query(process.get(), kProcessBasicInformation, &basic, sizeof basic, nullptr) != 0 ||
      !basic.PebBaseAddress) {
    return std::nullopt;
  }
  const auto read = [&](const void* address, void* into, std::size_t size) {
    SIZE_T done = 0;
    return ::ReadProcessMemory(process.get(), address, into, size, &done) && done == size;
  };
  PEB environment{};
  RTL_USER_PROCESS_PARAMETERS parameters{};
  if (!read(basic.PebBaseAddress, &environment, sizeof environment) ||
      !environment.ProcessParameters ||
      !read(environment.ProcessParameters, &parameters, sizeof parameters)) {
    return std::nullopt;
  }
  std::wstring text(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
  if (!text.empty() && !read(parameters.CommandLine.Buffer, text.data(), text.size() * 2)) {
    return std::nullopt;
  }
  return runtime::toUtf8(text);
}

std::optional<std::string> commandLine(HANDLE process, std::uint32_t pid) {
  const QueryInformationProcess query = queryInformationProcess();
  if (!query) return std::nullopt;
  // The answer is a UNICODE_STRING followed by the text it points to.
  std::vector<std::byte> answer(sizeof(UNICODE_STRING) + 512);
  for (int attempt = 0; attempt < 3; ++attempt) {
    ULONG needed = 0;
    const LONG status = query(process, kProcessCommandLineInformation, answer.data(),
                              static_cast<ULONG>(answer.size()), &needed);
    if (status == 0) {
      UNICODE_STRING text;
      std::memcpy(&text, answer.data(), sizeof text);
      if (!text.Buffer || text.Length == 0) return std::string();
      return runtime::toUtf8(std::wstring_view(text.Buffer, text.Length / sizeof(wchar_t)));
    }
    if (status == kStatusInvalidInfoClass) return commandLineFromEnvironmentBlock(pid);
    if ((status != kStatusInfoLengthMismatch && status != kStatusBufferTooSmall &&
         status != kStatusBufferOverflow) ||
        needed <= answer.size()) {
      return std::nullopt;
    }
    answer.resize(needed);
  }
  return std::nullopt;
}

std::optional<std::string> userSid(HANDLE process) {
  HANDLE opened = nullptr;
  if (!::OpenProcessToken(process, TOKEN_QUERY, &opened)) return std::nullopt;
  const runtime::UniqueHandle token(opened);
  DWORD size = 0;
  ::GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
  if (size == 0) return std::nullopt;
  std::vector<std::byte> user(size);
  if (!::GetTokenInformation(token.get(), TokenUser, user.data(), size, &size)) {
    return std::nullopt;
  }
  TOKEN_USER tokenUser;
  std::memcpy(&tokenUser, user.data(), sizeof tokenUser);
  wchar_t* text = nullptr;
  if (!::ConvertSidToStringSidW(tokenUser.User.Sid, &text)) return std::nullopt;
  const std::unique_ptr<wchar_t, LocalFreer> owned(text);
  return runtime::toUtf8(std::wstring_view(text));
}

}  // namespace

std::chrono::system_clock::time_point timeOfFileTicks(std::uint64_t ticks) {
  // Ticks of 100 ns relative to 1970, then in the clock's own unit.
  const auto sinceUnixEpoch = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(
      static_cast<std::int64_t>(ticks - kUnixEpochTicks));
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceUnixEpoch));
}

ProcessStart readProcessStart(std::uint32_t pid) {
  const runtime::UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  if (!process.valid()) return {.time = std::nullopt, .gap = gapOfOpenError(::GetLastError())};
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!::GetProcessTimes(process.get(), &created, &exited, &kernel, &user)) return {};
  // A process that has ended stays open to whoever still holds a handle on it.
  if (exited.dwLowDateTime != 0 || exited.dwHighDateTime != 0) return {};
  return {.time = timeOfFileTicks((std::uint64_t{created.dwHighDateTime} << 32) |
                                  created.dwLowDateTime)};
}

ProcessFacts readProcessFacts(std::uint32_t pid) {
  ProcessFacts facts;
  const runtime::UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  if (!process.valid()) {
    facts.pathGap = gapOfOpenError(::GetLastError());
    return facts;
  }
  facts.path = imagePath(process.get(), facts.pathGap);
  facts.commandLine = commandLine(process.get(), pid);
  facts.userSid = userSid(process.get());
  facts.critical = markedCritical(process.get());
  return facts;
}

std::optional<std::string> accountNameOf(const std::string& sid) {
  const std::optional<std::wstring> wideSid = runtime::toWideChecked(sid);
  PSID binary = nullptr;
  if (!wideSid || !::ConvertStringSidToSidW(wideSid->c_str(), &binary)) return std::nullopt;
  const std::unique_ptr<void, LocalFreer> owned(binary);
  DWORD nameLength = 0, domainLength = 0;
  SID_NAME_USE use;
  ::LookupAccountSidW(nullptr, binary, nullptr, &nameLength, nullptr, &domainLength, &use);
  if (nameLength == 0) return std::nullopt;
  std::wstring name(nameLength, L'\0'), domain(domainLength, L'\0');
  if (!::LookupAccountSidW(nullptr, binary, name.data(), &nameLength, domain.data(), &domainLength,
                           &use)) {
    return std::nullopt;
  }
  // On success the lengths leave out the terminating NUL.
  name.resize(nameLength);
  domain.resize(domainLength);
  return runtime::toUtf8(domain.empty() ? name : domain + L'\\' + name);
}

}  // namespace velkin::windows_sockets
