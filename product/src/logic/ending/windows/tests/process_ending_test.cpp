// Ending real processes under Windows (or Wine) that this test starts, through the code that the
// window's button uses; refusals through the seam, since Wine refuses nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "product/src/logic/ending/windows/process_ending.h"
#include "product/src/logic/ending/windows_process_ender.h"
#include "runtime/async/run_loop.h"
#include "runtime/system/unique_handle.h"

namespace velkin::windows_ending {
namespace {

using runtime::UniqueHandle;

// `command` run by cmd.exe with its standard input on a pipe this object holds, so that a
// "cmd /k" waits. Terminated when it goes, whatever the test did to it.
class Command {
 public:
  explicit Command(const std::wstring& arguments) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!::CreatePipe(&read, &write, &inheritable, 0)) return;
    const UniqueHandle readEnd(read);
    input_ = UniqueHandle(write);
    ::SetHandleInformation(write, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = read;
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    std::wstring line = L"cmd.exe " + arguments;
    PROCESS_INFORMATION started{};
    if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                         &startup, &started)) {
      process_ = UniqueHandle(started.hProcess);
      ::CloseHandle(started.hThread);
      pid_ = started.dwProcessId;
    }
  }
  ~Command() {
    if (process_.valid()) ::TerminateProcess(process_.get(), 1);
  }
  DWORD pid() const { return pid_; }
  bool runs() const {
    return process_.valid() && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
  }
  // As a row names it: by its PID, its creation and its image.
  EndTarget target() const {
    return {pid_, creationMarkOf(process_.get()), "cmd.exe", programMarkOf(process_.get())};
  }

 private:
  UniqueHandle input_;
  UniqueHandle process_;
  DWORD pid_ = 0;
};

TEST(WindowsProcessEnding, AProcessEndsAndAnotherWithItsPidIsLeftAlone) {
  Command canary(L"/k");
  ASSERT_TRUE(canary.runs());
  EndTarget other = canary.target();
  ASSERT_TRUE(other.startMark && *other.startMark != 0);
  *other.startMark += 1;  // the row's process was created at another moment
  EXPECT_EQ(endProcess(other, systemCalls()).outcome, EndOutcome::replaced);
  EXPECT_TRUE(canary.runs());

  runtime::RunLoop loop;
  const WindowsProcessEnder ender;
  EndTarget elsewhere = canary.target();
  ASSERT_TRUE(elsewhere.programMark);
  elsewhere.programMark = "C:\\other\\program.exe";  // the PID runs another program now
  EXPECT_EQ(endProcess(elsewhere, systemCalls()).outcome, EndOutcome::replaced);
  EXPECT_TRUE(canary.runs());

  const EndReport report = loop.wait(ender.end({.targets = {canary.target()}}));
  EXPECT_EQ(report.outcome, EndOutcome::ended) << report.systemText;
  EXPECT_FALSE(canary.runs());
  EXPECT_EQ(endProcess(canary.target(), systemCalls()).outcome, EndOutcome::alreadyGone);
}

TEST(WindowsProcessEnding, ARefusalIsNotAllowedInTheSystemsWords) {
  Command target(L"/k");
  ASSERT_TRUE(target.runs());
  EndingCalls refusingOpen = systemCalls();
  refusingOpen.open = [](std::uint32_t) { return OpenedProcess{nullptr, ERROR_ACCESS_DENIED}; };
  EndingCalls refusingEnd = systemCalls();
  refusingEnd.terminate = [](void*) -> std::uint32_t { return ERROR_ACCESS_DENIED; };
  EndingCalls failingEnd = systemCalls();
  failingEnd.terminate = [](void*) -> std::uint32_t { return ERROR_NOT_ENOUGH_MEMORY; };

  for (const EndingCalls* calls : {&refusingOpen, &refusingEnd}) {
    const EndReport report = endProcess(target.target(), *calls);
    EXPECT_EQ(report.outcome, EndOutcome::notAllowed);
    EXPECT_FALSE(report.systemText.empty());
  }
  const EndReport failed = endProcess(target.target(), failingEnd);
  EXPECT_EQ(failed.outcome, EndOutcome::failed);
  EXPECT_FALSE(failed.systemText.empty());
  EXPECT_TRUE(target.runs());
}

TEST(WindowsProcessEnding, ChildrenCreatedAfterTheirParentEndWithIt) {
  Command parent(L"/c cmd.exe /k");
  ASSERT_TRUE(parent.runs());
  runtime::RunLoop loop;
  const WindowsProcessEnder ender;
  std::vector<EndTarget> children;
  // Until the child has fully started: a process being created has no name in a snapshot yet.
  const auto started = [&children] { return children.size() == 1 && !children[0].name.empty(); };
  for (int attempt = 0; attempt < 200 && !started(); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    children = loop.wait(ender.childrenOf({parent.target()}));
  }
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(children[0].name, "cmd.exe");
  const UniqueHandle child(::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(children[0].pid)));
  ASSERT_TRUE(child.valid());

  const EndReport report =
      loop.wait(ender.end({.targets = {parent.target()}, .children = children}));
  EXPECT_EQ(report.outcome, EndOutcome::ended);
  EXPECT_EQ(report.childrenLeft, 0u);
  EXPECT_EQ(::WaitForSingleObject(child.get(), 5000), WAIT_OBJECT_0);
}

// Processes ended together are all checked first: when one is not what was confirmed, none is
// ended. This process is never ended, whatever the request names, and the processes a child of
// it runs under begin with this one.
TEST(WindowsProcessEnding, ASetWithAnotherProgramIsLeftAloneAndThisProcessNeverEnds) {
  Command first(L"/k");
  Command second(L"/k");
  ASSERT_TRUE(first.runs() && second.runs());
  EndTarget replaced = second.target();
  replaced.programMark = "C:\\other\\program.exe";
  const EndReport report = endRequested({.targets = {first.target(), replaced}}, systemCalls());
  EXPECT_EQ(report.outcome, EndOutcome::replaced);
  EXPECT_EQ(report.about, std::vector<std::int64_t>{second.pid()});
  EXPECT_TRUE(first.runs());
  EXPECT_TRUE(second.runs());

  const EndTarget self{.pid = ::GetCurrentProcessId(),
                       .startMark = creationMarkOf(::GetCurrentProcess()),
                       .name = "test"};
  const EndReport spared =
      endRequested({.targets = {self, first.target()}, .children = {self}}, systemCalls());
  EXPECT_EQ(spared.outcome, EndOutcome::ended) << spared.systemText;
  EXPECT_EQ(spared.about, std::vector<std::int64_t>{first.pid()});
  EXPECT_FALSE(first.runs());
  EXPECT_EQ(endRequested({.targets = {self}}, systemCalls()).outcome, EndOutcome::failed);

  const std::vector<EndTarget> ancestors = ancestorsOf(second.pid());
  ASSERT_FALSE(ancestors.empty());
  EXPECT_EQ(ancestors[0].pid, ::GetCurrentProcessId());
}

}  // namespace
}  // namespace velkin::windows_ending
