// What this system tells about real processes: one the test starts with a marker argument and a
// version block of its own, the test itself, the running services, and velkin.exe's version
// block.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "product/src/logic/service/windows/owner_details.h"
#include "product/src/logic/service/windows/process_facts.h"
#include "product/src/logic/service/windows/process_snapshot.h"
#include "product/src/logic/service/windows/service_table.h"
#include "product/src/logic/service/windows/version_strings.h"
#include "runtime/system/unique_handle.h"
#include "runtime/system/utf16.h"

namespace velkin::windows_sockets {
namespace {

using namespace std::chrono_literals;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr char kMarker[] = "--velkin-details-marker=7f3a";
constexpr char kSpacedArgument[] = "Grüße aus dem Test";

// The folder of this test program, where the build puts the process it starts.
std::wstring ownFolder() {
  wchar_t path[MAX_PATH];
  const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

std::string lowerCased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The details process, started with the marker and a spaced argument beyond ASCII, ended when
// this goes.
class DetailsProcess {
 public:
  DetailsProcess() : program_(ownFolder() + runtime::toWide(VELKIN_DETAILS_PROCESS)) {
    std::wstring commandLine = L"\"" + program_ + L"\" " + runtime::toWide(kMarker) + L" \"" +
                               runtime::toWide(kSpacedArgument) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Without a console: a console of its own would come with a console host (conhost.exe)
    // that holds this test's output open after the process has ended.
    if (!::CreateProcessW(program_.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                          DETACHED_PROCESS, nullptr, nullptr, &startup, &started)) {
      throw std::runtime_error("cannot start the details process: error " +
                               std::to_string(::GetLastError()));
    }
    process_ = runtime::UniqueHandle(started.hProcess);
    const runtime::UniqueHandle thread(started.hThread);  // not needed
    pid_ = started.dwProcessId;
  }
  DetailsProcess(const DetailsProcess&) = delete;
  DetailsProcess& operator=(const DetailsProcess&) = delete;
  ~DetailsProcess() { end(); }

  void end() {
    if (!process_.valid()) return;
    ::TerminateProcess(process_.get(), 0);
    ::WaitForSingleObject(process_.get(), 30000);
    process_.reset();
  }

  std::uint32_t pid() const { return pid_; }
  std::string path() const { return runtime::toUtf8(program_); }

 private:
  std::wstring program_;
  runtime::UniqueHandle process_;
  std::uint32_t pid_ = 0;
};

ProcessEntry snapshotEntryOf(std::uint32_t pid) {
  for (const ProcessEntry& process : snapshotProcesses()) {
    if (process.pid == pid) return process;
  }
  throw std::runtime_error("not in the snapshot: " + std::to_string(pid));
}

TEST(ProcessDetailsLiveTest, AStartedProcessShowsItsPathCommandLineUserStartAndVersion) {
  const auto before = std::chrono::system_clock::now();
  DetailsProcess process;
  const auto after = std::chrono::system_clock::now();

  const ProcessStart start = readProcessStart(process.pid());
  ASSERT_TRUE(start.time);
  // Both clocks are the system's; the margin is for their different resolutions.
  EXPECT_GE(*start.time, before - 2s);
  EXPECT_LE(*start.time, after + 2s);

  const ProcessFacts facts = readProcessFacts(process.pid());
  ASSERT_TRUE(facts.path);
  EXPECT_EQ(lowerCased(*facts.path), lowerCased(process.path()));
  EXPECT_THAT(facts.commandLine.value_or(""), HasSubstr(kMarker));
  EXPECT_THAT(facts.commandLine.value_or(""), HasSubstr(kSpacedArgument));
  EXPECT_FALSE(facts.critical) << "a test program can end without stopping the system";
  // It runs as this test does.
  const ProcessFacts own = readProcessFacts(::GetCurrentProcessId());
  ASSERT_TRUE(facts.userSid);
  EXPECT_EQ(facts.userSid, own.userSid);
  EXPECT_THAT(*facts.userSid, ::testing::StartsWith("S-1-"));
  const std::optional<std::string> user = accountNameOf(*facts.userSid);
  ASSERT_TRUE(user);
  EXPECT_THAT(*user, HasSubstr("\\")) << "DOMAIN\\user";
  EXPECT_THAT(*user, Not(::testing::EndsWith("\\")));

  // All of it through the readers a scan uses, with the parent from the snapshot.
  const OwnerDetails details =
      readOwnerDetails({snapshotEntryOf(process.pid())}, systemDetailReaders(), nullptr);
  const ProcessDetails& described = *details.byPid.at(process.pid());
  EXPECT_EQ(described.path, facts.path);
  EXPECT_EQ(described.commandLine, facts.commandLine);
  EXPECT_EQ(described.user, user);
  EXPECT_EQ(described.startTime, start.time);
  EXPECT_EQ(described.parentPid, ::GetCurrentProcessId());
  EXPECT_EQ(described.description, "Prüfprozess für Prozessdetails") << "from its own language";
  EXPECT_EQ(described.company, "Orvane Prüfstand") << "without the trailing blanks";
  EXPECT_THAT(described.services, IsEmpty());

  // Once it has ended, it is not read, and nothing is made up: what the snapshot said stays.
  const ProcessEntry entry = snapshotEntryOf(process.pid());
  process.end();
  EXPECT_EQ(readProcessStart(entry.pid),
            (ProcessStart{.time = std::nullopt, .gap = PathGap::unknown}));
  const ProcessDetails& ended =
      *readOwnerDetails({entry}, systemDetailReaders(), nullptr).byPid.at(entry.pid);
  EXPECT_EQ(ended.path, std::nullopt);
  EXPECT_EQ(ended.pathGap, PathGap::unknown);
  EXPECT_EQ(ended.commandLine, std::nullopt);
  EXPECT_EQ(ended.user, std::nullopt);
  EXPECT_EQ(ended.startTime, std::nullopt);
  EXPECT_EQ(ended.parentPid, ::GetCurrentProcessId());
}

TEST(ProcessDetailsLiveTest, TheIdleProcessAndTheKernelAreNotDescribed) {
  const OwnerDetails details = readOwnerDetails({{0, "System Idle Process", 0}, {4, "System", 0}},
                                                systemDetailReaders(), nullptr);
  EXPECT_TRUE(details.byPid.empty());
}

TEST(ProcessDetailsLiveTest, ReadsTheDescriptionAndCompanyOfVelkinExe) {
  // A path from the build, rooted on the drive the build tree is on (under Wine, Z:).
  EXPECT_EQ(readVersionStrings(VELKIN_PROGRAM),
            (VersionStrings{.description = "Velkin", .company = "Orvane"}));

  wchar_t self[MAX_PATH];
  const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  EXPECT_EQ(readVersionStrings(runtime::toUtf8(std::wstring_view(self, length))), VersionStrings{})
      << "a program without a version block";
  EXPECT_EQ(readVersionStrings(runtime::toUtf8(ownFolder()) + "no such program.exe"),
            VersionStrings{});
}

// Services are hosted by processes of their own or by service hosts (svchost.exe); this system
// runs some of each, as far as it provides them.
TEST(ProcessDetailsLiveTest, ListsTheRunningServicesByTheProcessesThatHostThem) {
  // The service of remote procedure calls runs on every Windows; Wine starts it when it is first
  // needed, so the test asks for it (a running one stays as it is).
  if (SC_HANDLE manager = ::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT)) {
    if (SC_HANDLE rpc = ::OpenServiceW(manager, L"RpcSs", SERVICE_START | SERVICE_QUERY_STATUS)) {
      ::StartServiceW(rpc, 0, nullptr);
      SERVICE_STATUS status{};
      for (int i = 0;
           i < 50 && ::QueryServiceStatus(rpc, &status) && status.dwCurrentState != SERVICE_RUNNING;
           ++i) {
        ::Sleep(100);
      }
      ::CloseServiceHandle(rpc);
    }
    ::CloseServiceHandle(manager);
  }
  const ServicesByPid services = readServicesByPid();
  ASSERT_THAT(services, Not(IsEmpty()));
  std::vector<ProcessEntry> hosts;
  std::vector<std::string> names;
  for (const auto& [pid, hosted] : services) {
    ASSERT_THAT(hosted, Not(IsEmpty()));
    EXPECT_TRUE(std::is_sorted(hosted.begin(), hosted.end())) << pid;
    hosts.push_back(snapshotEntryOf(pid));
    names.insert(names.end(), hosted.begin(), hosted.end());
  }
  EXPECT_THAT(names, Contains("RpcSs"));

  const OwnerDetails details = readOwnerDetails(hosts, systemDetailReaders(), nullptr);
  for (const ProcessEntry& host : hosts) {
    if (host.pid == 0 || host.pid == 4) continue;
    ASSERT_TRUE(details.byPid.contains(host.pid)) << host.name;
    EXPECT_EQ(details.byPid.at(host.pid)->services, services.at(host.pid)) << host.name;
    if (std::find(services.at(host.pid).begin(), services.at(host.pid).end(), "RpcSs") !=
        services.at(host.pid).end()) {
      EXPECT_THAT(lowerCased(host.name), AnyOf("svchost.exe", "rpcss.exe"));
    }
  }
}

}  // namespace
}  // namespace velkin::windows_sockets
