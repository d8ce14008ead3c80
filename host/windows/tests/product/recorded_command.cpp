// A stand-in for a system command (netstat.exe, tasklist.exe, netsh.exe) in a Wine prefix's
// system folder: prints the recording that lies beside it, byte for byte, and ends with the code
// in <name>.exitcode (0 when there is none). Wine runs it in place of its own program of that
// name when the name has a "native" DLL override.
//
// The recording of a command with arguments is <name>.<arguments>.recorded, the arguments
// joined by "_" ("netsh.interface_ipv4_show_excludedportrange_protocol=tcp.recorded"), when
// there is one; else <name>.recorded. A character that a file name cannot hold is written there
// as %XX, its byte in hexadecimal ("wsl.-d_Ubuntu_-e_cat_%2Fproc%2F812%2Fstat.recorded"), and so
// is "%" itself.
//
// When <name>.calls lies beside it, each run adds its arguments to that file, one line a run,
// joined by blanks, so that a test sees what was asked and in which order.
//
// A line of the recording that starts with "?<pid> " stands for a process that really runs: it
// is printed, without that mark, only while the process <pid> runs, so that a scan after the
// process has ended no longer lists it.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

std::wstring recordingPath(const wchar_t* extension) {
  wchar_t program[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring path(program, length);
  const auto dot = path.find_last_of(L'.');
  if (dot != std::wstring::npos) path.resize(dot);
  return path + extension;
}

// `key` with each character that a file name cannot hold, and "%", as %XX.
std::wstring fileNamePart(const std::wstring& key) {
  std::wstring part;
  for (const wchar_t c : key) {
    if (c < 0x20 || std::wstring_view(L"\\/:*?\"<>|%").find(c) != std::wstring_view::npos) {
      wchar_t escaped[4];
      std::swprintf(escaped, 4, L"%%%02X", static_cast<unsigned>(c));
      part += escaped;
    } else {
      part += c;
    }
  }
  return part;
}

// The recording of this run's arguments, when there is one; else the command's own.
std::wstring recordingOf(int argc, wchar_t** argv) {
  std::wstring key;
  for (int i = 1; i < argc; ++i) key += (i > 1 ? L"_" : L"") + std::wstring(argv[i]);
  key = fileNamePart(key);
  if (!key.empty()) {
    const std::wstring keyed = recordingPath((L"." + key + L".recorded").c_str());
    if (GetFileAttributesW(keyed.c_str()) != INVALID_FILE_ATTRIBUTES) return keyed;
  }
  return recordingPath(L".recorded");
}

// Whether the process `pid` has not ended.
bool runs(DWORD pid) {
  const std::unique_ptr<void, decltype(&CloseHandle)> process(
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid), &CloseHandle);
  DWORD code = 0;
  return process && GetExitCodeProcess(process.get(), &code) && code == STILL_ACTIVE;
}

// `line` (its line end included) as it is printed: a marked line only while its process runs.
void printLine(const std::string& line) {
  if (line.empty() || line[0] != '?') {
    std::fwrite(line.data(), 1, line.size(), stdout);
    return;
  }
  char* end = nullptr;
  const unsigned long pid = std::strtoul(line.c_str() + 1, &end, 10);
  if (*end != ' ' || !runs(pid)) return;
  const std::size_t start = static_cast<std::size_t>(end - line.c_str()) + 1;
  std::fwrite(line.data() + start, 1, line.size() - start, stdout);
}

// Adds this run's arguments to <name>.calls, when the test asked for it by making that file.
void noteCall(int argc, wchar_t** argv) {
  const std::wstring path = recordingPath(L".calls");
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  std::wstring line;
  for (int i = 1; i < argc; ++i) line += (i > 1 ? L" " : L"") + std::wstring(argv[i]);
  line += L"\n";
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), bytes.data(), size, nullptr,
                      nullptr);
  if (const std::unique_ptr<FILE, FileCloser> calls(_wfopen(path.c_str(), L"ab")); calls) {
    std::fwrite(bytes.data(), 1, bytes.size(), calls.get());
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Binary: the recording's CR LF line ends must not become CR CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  noteCall(argc, argv);
  const std::unique_ptr<FILE, FileCloser> recording(
      _wfopen(recordingOf(argc, argv).c_str(), L"rb"));
  if (!recording) {
    std::fputs("no recording beside the program\n", stderr);
    return 2;
  }
  std::string line;
  for (int c; (c = std::fgetc(recording.get())) != EOF;) {
    line.push_back(static_cast<char>(c));
    if (c == '\n') {
      printLine(line);
      line.clear();
    }
  }
  printLine(line);
  std::fflush(stdout);
  int exitCode = 0;
  if (const std::unique_ptr<FILE, FileCloser> code(
          _wfopen(recordingPath(L".exitcode").c_str(), L"rb"));
      code && std::fscanf(code.get(), "%d", &exitCode) != 1) {
    exitCode = 0;
  }
  return exitCode;
}
