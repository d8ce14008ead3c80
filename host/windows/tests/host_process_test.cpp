// velkin.exe as a whole: started as a separate process against the test engine, which writes
// what it sees to a log file.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "host/windows/tests/test_support.h"

namespace velkin {
namespace {

using testing::programFolder;
using testing::ScopedUserRegistryValue;

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using HandlePtr = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

std::wstring tempFile(const wchar_t* prefix) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  wchar_t path[MAX_PATH];
  GetTempFileNameW(folder, prefix, 0, path);
  return path;
}

std::string readFile(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct HostRun {
  DWORD exitCode = 0;
  std::string log;
  bool windowEverVisible = false;
};

BOOL CALLBACK findVisibleWindowOf(HWND window, LPARAM data) {
  auto* state = reinterpret_cast<std::pair<DWORD, bool>*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == state->first && IsWindowVisible(window)) state->second = true;
  return TRUE;
}

struct Options {
  std::wstring arguments;                 // after the program path
  std::vector<std::wstring> environment;  // NAME=value entries added to ours
  std::optional<WORD> showState;          // the starter's show state
};

// Starts velkin.exe beside this program, waits for it to end, and watches its windows.
HostRun runHost(const Options& options) {
  const std::wstring log = tempFile(L"vlk");
  DeleteFileW(log.c_str());

  // Our environment plus the test engine's settings.
  std::wstring block;
  {
    const std::unique_ptr<wchar_t, decltype(&FreeEnvironmentStringsW)> ours(
        GetEnvironmentStringsW(), FreeEnvironmentStringsW);
    for (const wchar_t* entry = ours.get(); *entry; entry += wcslen(entry) + 1) {
      if (wcsncmp(entry, L"VELKIN_TEST_ENGINE_", 19) != 0) block.append(entry).push_back(L'\0');
    }
  }
  block.append(L"VELKIN_TEST_ENGINE_LOG=" + log).push_back(L'\0');
  for (const std::wstring& entry : options.environment) block.append(entry).push_back(L'\0');
  block.push_back(L'\0');

  const std::wstring program = programFolder() + L"velkin.exe";
  std::wstring commandLine = L"\"" + program + L"\"" + options.arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  if (options.showState) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = *options.showState;
  }
  PROCESS_INFORMATION process{};
  HostRun run;
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                      CREATE_UNICODE_ENVIRONMENT, block.data(), programFolder().c_str(), &startup,
                      &process)) {
    ADD_FAILURE() << "cannot start velkin.exe: " << GetLastError();
    return run;
  }
  const HandlePtr processHandle(process.hProcess);
  const HandlePtr threadHandle(process.hThread);

  const ULONGLONG deadline = GetTickCount64() + 60000;
  while (WaitForSingleObject(processHandle.get(), 2) == WAIT_TIMEOUT) {
    std::pair<DWORD, bool> state{process.dwProcessId, false};
    EnumWindows(findVisibleWindowOf, reinterpret_cast<LPARAM>(&state));
    run.windowEverVisible = run.windowEverVisible || state.second;
    if (GetTickCount64() > deadline) {
      TerminateProcess(processHandle.get(), 99);
      ADD_FAILURE() << "velkin.exe did not end";
      break;
    }
  }
  GetExitCodeProcess(processHandle.get(), &run.exitCode);
  run.log = readFile(log);
  DeleteFileW(log.c_str());
  return run;
}

std::string lineStartingWith(const std::string& log, const std::string& start) {
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(start, 0) == 0) return line;
  }
  return {};
}

// The engine's log only: the program closes itself once the window was shown.
const std::wstring kCloseWhenShown = L"VELKIN_TEST_ENGINE_CLOSE=1";

TEST(HostProcess, CreatesTheWindowScaledByTheMonitorDpi) {
  struct Case {
    DWORD logPixels;
    const char* rect;  // x,y,width,height
  };
  const Case cases[] = {
      {96, "10,10,1280,720"},
      {120, "12,12,1600,900"},
      {144, "15,15,1920,1080"},
      {168, "17,17,2240,1260"},
  };
  for (const Case& c : cases) {
    // Read by each new process when it starts.
    const ScopedUserRegistryValue dpi(L"Control Panel\\Desktop", L"LogPixels", c.logPixels);
    const HostRun run = runHost({L"", {kCloseWhenShown}, std::nullopt});
    EXPECT_EQ(run.exitCode, 0u) << c.logPixels;
    EXPECT_EQ(lineStartingWith(run.log, "frame visible=0"),
              std::string("frame visible=0 rect=") + c.rect)
        << c.logPixels << "\n"
        << run.log;
  }
}

TEST(HostProcess, ShowsTheWindowNormallyAtTheFirstFrameWhateverTheStartShowState) {
  for (const WORD showState : {SW_SHOWMINNOACTIVE, SW_HIDE, SW_SHOWMAXIMIZED, SW_SHOWNORMAL}) {
    const HostRun run = runHost({L"", {kCloseWhenShown}, showState});
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(lineStartingWith(run.log, "frame visible="), "frame visible=0 rect=10,10,1280,720")
        << showState << "\n"
        << run.log;
    EXPECT_EQ(lineStartingWith(run.log, "shown "),
              "shown visible=1 show=1 zoomed=0 iconic=0 rect=10,10,1280,720 title=velkin")
        << showState << "\n"
        << run.log;
  }
}

TEST(HostProcess, FailingEngineOrViewEndsWithExitCodeOneAndNoWindowShown) {
  for (const wchar_t* failure :
       {L"VELKIN_TEST_ENGINE_FAIL=engine", L"VELKIN_TEST_ENGINE_FAIL=view"}) {
    const HostRun run = runHost({L"", {failure}, std::nullopt});
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_FALSE(run.windowEverVisible);
    EXPECT_EQ(run.log.find("frame"), std::string::npos) << run.log;
  }
}

TEST(HostProcess, EndsWithTheCodeTheApplicationEndsItWith) {
  const HostRun run = runHost({L"", {L"VELKIN_TEST_ENGINE_EXIT=3"}, std::nullopt});
  EXPECT_EQ(run.exitCode, 3u) << run.log;
  EXPECT_NE(run.log.find("view-controller-destroy root-alive=1"), std::string::npos) << run.log;
}

TEST(HostProcess, HandsTheArgumentsToTheEngineAsUtf8) {
  struct Case {
    std::wstring arguments;
    std::string logged;
  };
  const Case cases[] = {
      {L"", "arguments=[] argument-list=no"},
      {L" \"two words\" \"\" \u00fcber \xD800 last",
       "arguments=[\"two words\",\"\",\"\xc3\xbc"
       "ber\",\"\",\"last\"] argument-list=yes"},
  };
  for (const Case& c : cases) {
    const HostRun run = runHost({c.arguments, {kCloseWhenShown}, std::nullopt});
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_NE(run.log.find(c.logged), std::string::npos) << run.log;
  }
}

TEST(HostProcess, WindowManagementScalesByTheWindowDpiAndCentresOnTheWorkArea) {
  const ScopedUserRegistryValue dpi(L"Control Panel\\Desktop", L"LogPixels", DWORD{144});
  const std::wstring calls = tempFile(L"vlc");
  {
    std::ofstream file(std::filesystem::path(calls), std::ios::binary);
    file << R"([{"channel": "velkin/window_manager", "method": "initialize"},
                {"channel": "velkin/window_manager", "method": "waitUntilReadyToShow",
                 "arguments": {"size": {"width": 1100, "height": 760}, "center": true,
                               "minimumSize": {"width": 680, "height": 480},
                               "backgroundColor": {"a": 0, "r": 0, "g": 0, "b": 0},
                               "skipTaskbar": false, "title": "Velkin",
                               "titleBarStyle": "normal"}},
                {"channel": "velkin/screen_info", "method": "getPrimaryDisplay"}])";
  }
  SetCursorPos(5, 5);
  const HostRun run =
      runHost({L"", {kCloseWhenShown, L"VELKIN_TEST_ENGINE_CALLS=" + calls}, std::nullopt});
  DeleteFileW(calls.c_str());
  EXPECT_EQ(run.exitCode, 0u);

  const std::string display =
      lineStartingWith(run.log, "reply velkin/screen_info.getPrimaryDisplay");
  ASSERT_NE(display.find("\"scaleFactor\":1.5"), std::string::npos) << run.log;
  // The work area, from the display's reply.
  const size_t workAt = display.find("\"workArea\":");
  int x = 0, y = 0, width = 0, height = 0;
  ASSERT_EQ(
      sscanf(display.c_str() + workAt, "\"workArea\":{\"x\":%d,\"y\":%d,\"width\":%d,\"height\":%d",
             &x, &y, &width, &height),
      4);
  const int expectedWidth = 1650, expectedHeight = 1140;  // 1100 x 760 at 150 %
  std::ostringstream expected;
  expected << "rect=" << x + (width - expectedWidth) / 2 << "," << y + (height - expectedHeight) / 2
           << "," << expectedWidth << "," << expectedHeight << " title=Velkin";
  const std::string afterOptions =
      run.log.substr(run.log.find("reply velkin/window_manager.waitUntilReadyToShow success"));
  EXPECT_NE(lineStartingWith(afterOptions, "window ").find(expected.str()), std::string::npos)
      << expected.str() << "\n"
      << run.log;
}

}  // namespace
}  // namespace velkin
