// ChildProcess on Windows: CreateProcessW in a job object, overlapped named pipes, one worker
// thread that waits on both pipes, the process and a stop event.

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "runtime/process/output_delivery.h"
#include "runtime/process/process.h"
#include "runtime/process/process_outcome.h"
#include "runtime/process/windows_command_line.h"
#include "runtime/system/error_text.h"
#include "runtime/system/utf16.h"

namespace runtime {
namespace {

using Clock = std::chrono::steady_clock;
using detail::Outcome;

class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  ~Handle() { reset(); }

  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void reset() {
    if (handle_) ::CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

[[noreturn]] void failToStart(const std::string& program, DWORD code) {
  throw ProcessStartError("Cannot start \"" + program + "\": " + systemErrorText(code));
}

// One output stream: the overlapped server end of a named pipe, read by the worker.
struct OutputPipe {
  Handle read;   // ours: overlapped, not inheritable
  Handle write;  // the child's: inheritable, closed here once the child has it
  Handle event;  // signalled when a read completes
  OVERLAPPED overlapped{};
  std::array<char, 65536> buffer{};
  bool pending = false;  // a read is in flight
  bool open = true;      // no end of stream yet
};

std::unique_ptr<OutputPipe> makeOutputPipe(const std::string& program) {
  static std::atomic<unsigned long> counter{0};
  const std::wstring name =
      L"\\\\.\\pipe\\velkin-output-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
      std::to_wstring(::GetTickCount64()) + L"-" + std::to_wstring(counter.fetch_add(1));
  auto pipe = std::make_unique<OutputPipe>();
  // The first instance, or nothing: a pipe of that name planted by someone else fails the run.
  pipe->read = Handle(::CreateNamedPipeW(
      name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
      PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0,
      static_cast<DWORD>(pipe->buffer.size()), 0, nullptr));
  if (!pipe->read) failToStart(program, ::GetLastError());
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  pipe->write = Handle(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inheritable, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!pipe->write) failToStart(program, ::GetLastError());
  pipe->event = Handle(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!pipe->event) failToStart(program, ::GetLastError());
  pipe->overlapped.hEvent = pipe->event.get();
  return pipe;
}

// Limits what the child inherits to exactly the given handles.
class InheritedHandles {
 public:
  InheritedHandles(std::vector<HANDLE> handles) : handles_(std::move(handles)) {
    SIZE_T size = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    storage_.resize(size);
    list_ = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
    if (!::InitializeProcThreadAttributeList(list_, 1, 0, &size)) {
      list_ = nullptr;
      return;
    }
    if (!::UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                                     handles_.size() * sizeof(HANDLE), nullptr, nullptr)) {
      ::DeleteProcThreadAttributeList(list_);
      list_ = nullptr;
    }
  }
  ~InheritedHandles() {
    if (list_) ::DeleteProcThreadAttributeList(list_);
  }
  InheritedHandles(const InheritedHandles&) = delete;
  InheritedHandles& operator=(const InheritedHandles&) = delete;

  // Null when the system refused the list; the child then inherits every inheritable handle.
  LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }

 private:
  std::vector<HANDLE> handles_;
  std::vector<char> storage_;
  LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

DWORD waitTimeout(const std::optional<Clock::time_point>& deadline) {
  if (!deadline) return INFINITE;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
  return static_cast<DWORD>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 60'000));
}

}  // namespace

struct ChildProcess::Run {
  Run(EventLoop& loop, ProcessOptions& options)
      : delivery(loop, options.program, std::move(options.onStdout), std::move(options.onStderr)) {}

  ~Run() {
    if (worker.joinable()) {
      ::SetEvent(stopEvent.get());
      worker.join();
    }
    delivery.detach();
  }

  // Starts the next read of `pipe`; returns false when reading failed for good. A read that
  // completes at once also signals the event, so the wait below collects it like any other.
  static bool readMore(OutputPipe& pipe, DWORD& readError) {
    if (!pipe.open || pipe.pending) return true;
    if (::ReadFile(pipe.read.get(), pipe.buffer.data(), static_cast<DWORD>(pipe.buffer.size()),
                   nullptr, &pipe.overlapped)) {
      pipe.pending = true;
      return true;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_IO_PENDING) {
      pipe.pending = true;
    } else if (error == ERROR_BROKEN_PIPE) {
      pipe.open = false;
    } else {
      readError = error;
      return false;
    }
    return true;
  }

  // Collects a completed read; returns false when reading failed for good.
  bool complete(OutputPipe& pipe, bool isStdout, DWORD& readError) {
    pipe.pending = false;
    DWORD count = 0;
    if (::GetOverlappedResult(pipe.read.get(), &pipe.overlapped, &count, FALSE)) {
      deliver(pipe, isStdout, count);
      return true;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_BROKEN_PIPE) {
      pipe.open = false;
      return true;
    }
    readError = error;
    return false;
  }

  void deliver(const OutputPipe& pipe, bool isStdout, DWORD count) {
    if (count == 0) return;
    std::string chunk(pipe.buffer.data(), count);
    if (isStdout && delivery.wantsStdout()) delivery.postStdout(std::move(chunk));
    if (!isStdout && delivery.wantsStderr()) delivery.postStderr(std::move(chunk));
  }

  // A read in flight writes into the pipe's buffer: it must be over before the buffer goes.
  static void abandon(OutputPipe& pipe) {
    if (!pipe.pending) return;
    ::CancelIoEx(pipe.read.get(), &pipe.overlapped);
    DWORD count = 0;
    ::GetOverlappedResult(pipe.read.get(), &pipe.overlapped, &count, TRUE);
    pipe.pending = false;
  }

  // The worker: reads both pipes to their end, waits for the child, posts the outcome.
  void watch(std::string program, std::optional<std::chrono::milliseconds> limit) {
    const std::optional<Clock::time_point> deadline =
        limit ? std::optional(Clock::now() + *limit) : std::nullopt;
    Outcome outcome = Outcome::finished;
    DWORD readError = 0;
    if (!readMore(*out, readError) || !readMore(*err, readError)) {
      outcome = Outcome::readFailed;
    }

    while (outcome == Outcome::finished && (out->open || err->open)) {
      std::array<HANDLE, 3> waits{stopEvent.get()};
      std::array<OutputPipe*, 3> pipes{};
      DWORD count = 1;
      for (OutputPipe* pipe : {out.get(), err.get()}) {
        if (!pipe->pending) continue;
        pipes[count] = pipe;
        waits[count++] = pipe->event.get();
      }
      const DWORD woke =
          ::WaitForMultipleObjects(count, waits.data(), FALSE, waitTimeout(deadline));
      if (woke == WAIT_OBJECT_0) {
        outcome = Outcome::stopped;
      } else if (woke == WAIT_TIMEOUT) {
        outcome = Outcome::timedOut;
      } else if (woke > WAIT_OBJECT_0 && woke < WAIT_OBJECT_0 + count) {
        OutputPipe& pipe = *pipes[woke - WAIT_OBJECT_0];
        const bool isStdout = &pipe == out.get();
        if (!complete(pipe, isStdout, readError) || !readMore(pipe, readError)) {
          outcome = Outcome::readFailed;
        }
      } else {
        outcome = Outcome::readFailed;
        readError = ::GetLastError();
      }
    }

    if (outcome == Outcome::finished) {
      // The output has ended; now the exit.
      const std::array<HANDLE, 2> waits{stopEvent.get(), process.get()};
      const DWORD woke = ::WaitForMultipleObjects(2, waits.data(), FALSE, waitTimeout(deadline));
      if (woke == WAIT_OBJECT_0) outcome = Outcome::stopped;
      if (woke == WAIT_TIMEOUT) outcome = Outcome::timedOut;
    }
    if (outcome != Outcome::finished) {
      // The job holds the child and whatever it started.
      if (!job || !::TerminateJobObject(job.get(), 1)) ::TerminateProcess(process.get(), 1);
      abandon(*out);
      abandon(*err);
      ::WaitForSingleObject(process.get(), INFINITE);
    }

    DWORD exitCode = 0;
    if (outcome == Outcome::finished) ::GetExitCodeProcess(process.get(), &exitCode);
    detail::postOutcome(delivery, outcome, program, limit, static_cast<int>(exitCode),
                        outcome == Outcome::readFailed ? systemErrorText(readError) : "");
  }

  detail::OutputDelivery delivery;
  Handle job;
  Handle process;
  Handle stopEvent;
  std::unique_ptr<OutputPipe> out;
  std::unique_ptr<OutputPipe> err;
  std::thread worker;  // last: joined before the handles above close
};

std::unique_ptr<ChildProcess> ChildProcess::start(ProcessOptions options) {
  const std::string program = options.program;
  const std::optional<std::chrono::milliseconds> limit = options.timeLimit;
  std::wstring commandLine;
  try {
    commandLine = toWide(windowsCommandLine(options.program, options.arguments));
  } catch (const std::invalid_argument& invalid) {
    throw ProcessStartError("Cannot start \"" + program + "\": " + invalid.what());
  }
  // A path is used exactly; a bare name goes through the system's search order.
  const bool isPath = program.find_first_of("\\/:") != std::string::npos;
  const std::wstring application = isPath ? toWide(program) : std::wstring();

  auto run = std::make_unique<Run>(EventLoop::current(), options);
  run->out = makeOutputPipe(program);
  run->err = makeOutputPipe(program);
  run->stopEvent = Handle(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!run->stopEvent) failToStart(program, ::GetLastError());

  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle input(::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!input) failToStart(program, ::GetLastError());

  InheritedHandles inherited({input.get(), run->out->write.get(), run->err->write.get()});
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof(startup);
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = input.get();
  startup.StartupInfo.hStdOutput = run->out->write.get();
  startup.StartupInfo.hStdError = run->err->write.get();
  startup.lpAttributeList = inherited.get();

  // Suspended until it is in the job, so nothing it starts escapes; no console window of its own.
  DWORD flags = CREATE_SUSPENDED | CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT;
  if (inherited.get()) flags |= EXTENDED_STARTUPINFO_PRESENT;
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(isPath ? application.c_str() : nullptr, commandLine.data(), nullptr,
                        nullptr, TRUE, flags, nullptr, nullptr, &startup.StartupInfo, &info)) {
    failToStart(program, ::GetLastError());
  }
  run->process = Handle(info.hProcess);
  const Handle thread(info.hThread);
  run->job = Handle(::CreateJobObjectW(nullptr, nullptr));
  if (run->job && !::AssignProcessToJobObject(run->job.get(), run->process.get())) {
    run->job.reset();  // killing then reaches the child alone
  }
  ::ResumeThread(thread.get());
  // The child has its copies; ours would keep the pipes open after it exits.
  run->out->write.reset();
  run->err->write.reset();

  Run& self = *run;
  try {
    run->worker = std::thread([&self, program, limit] { self.watch(program, limit); });
  } catch (const std::system_error& failure) {
    ::TerminateProcess(run->process.get(), 1);
    throw ProcessStartError("Cannot start \"" + program + "\": " + failure.what());
  }
  return std::make_unique<ChildProcess>(Key{}, std::move(run));
}

ChildProcess::ChildProcess(Key, std::unique_ptr<Run> run) : run_(std::move(run)) {}

ChildProcess::~ChildProcess() = default;

Future<int> ChildProcess::exited() {
  return run_->delivery.exited();
}

}  // namespace runtime
