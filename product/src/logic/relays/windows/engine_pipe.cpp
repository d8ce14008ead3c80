#include "product/src/logic/relays/windows/engine_pipe.h"

#include <windows.h>

#include <string_view>

#include "runtime/system/error_text.h"
#include "runtime/system/unique_handle.h"

namespace velkin::windows_relays {
namespace {

// A reply larger than this is no list of containers.
constexpr std::size_t kLargestReply = 16 * 1024 * 1024;
// HTTP/1.0, so that the engine closes the pipe once it has answered.
constexpr std::string_view kRequest =
    "GET /containers/json HTTP/1.0\r\nHost: docker\r\nUser-Agent: Velkin\r\n\r\n";

relays::EngineFacts gapOf(RelayGap gap, std::string text = {}) {
  return {gap, std::move(text), {}};
}

relays::EngineFacts systemGap(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return gapOf(RelayGap::engineMissing);
    case ERROR_ACCESS_DENIED:
      return gapOf(RelayGap::engineRefused);
    default:
      return gapOf(RelayGap::notAnswering, runtime::systemErrorText(error));
  }
}

// One read or write on the pipe, waited for until `deadline`; the error code, 0 when it went
// through.
DWORD transfer(HANDLE pipe, bool write, void* buffer, DWORD size, DWORD& done, ULONGLONG deadline) {
  runtime::UniqueHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!event.valid()) return ::GetLastError();
  OVERLAPPED overlapped{};
  overlapped.hEvent = event.get();
  const BOOL started = write ? ::WriteFile(pipe, buffer, size, nullptr, &overlapped)
                             : ::ReadFile(pipe, buffer, size, nullptr, &overlapped);
  if (!started && ::GetLastError() != ERROR_IO_PENDING) return ::GetLastError();
  const ULONGLONG now = ::GetTickCount64();
  const DWORD wait = now >= deadline ? 0 : DWORD(deadline - now);
  if (::WaitForSingleObject(event.get(), wait) != WAIT_OBJECT_0) {
    ::CancelIoEx(pipe, &overlapped);
    ::GetOverlappedResult(pipe, &overlapped, &done, TRUE);
    return ERROR_TIMEOUT;
  }
  if (!::GetOverlappedResult(pipe, &overlapped, &done, FALSE)) return ::GetLastError();
  return 0;
}

}  // namespace

relays::EngineFacts askEngine(const std::wstring& pipeName, std::chrono::milliseconds limit) {
  const ULONGLONG deadline = ::GetTickCount64() + ULONGLONG(limit.count());
  runtime::UniqueHandle pipe;
  for (;;) {
    pipe =
        runtime::UniqueHandle(::CreateFileW(pipeName.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                            nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    if (pipe.valid()) break;
    const DWORD error = ::GetLastError();
    // Every instance is busy: wait for one, within the limit.
    if (error != ERROR_PIPE_BUSY) return systemGap(error);
    const ULONGLONG now = ::GetTickCount64();
    if (now >= deadline || !::WaitNamedPipeW(pipeName.c_str(), DWORD(deadline - now))) {
      return systemGap(ERROR_PIPE_BUSY);
    }
  }
  std::string request(kRequest);
  DWORD done = 0;
  if (const DWORD error =
          transfer(pipe.get(), true, request.data(), DWORD(request.size()), done, deadline)) {
    return systemGap(error);
  }
  std::string reply;
  char buffer[16 * 1024];
  for (;;) {
    done = 0;
    const DWORD error = transfer(pipe.get(), false, buffer, sizeof buffer, done, deadline);
    if (error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED) break;  // its end
    if (error != 0 && error != ERROR_MORE_DATA) return systemGap(error);
    if (done == 0 && error == 0) break;
    reply.append(buffer, done);
    if (reply.size() > kLargestReply) return systemGap(ERROR_INSUFFICIENT_BUFFER);
  }
  const auto http = relays::parseHttpReply(reply);
  if (!http) return gapOf(RelayGap::notAnswering, "The engine's reply is not HTTP.");
  if (http->status != 200) {
    return gapOf(RelayGap::notAnswering,
                 "HTTP " + std::to_string(http->status) +
                     (http->reason.empty() ? std::string() : " " + http->reason));
  }
  auto containers = relays::parseEngineContainers(http->body);
  if (!containers) {
    return gapOf(RelayGap::notAnswering, "The engine's reply is no list of containers.");
  }
  return {RelayGap::none, {}, std::move(*containers)};
}

}  // namespace velkin::windows_relays
