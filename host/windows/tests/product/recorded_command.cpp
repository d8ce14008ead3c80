// A stand-in for a system command (netstat.exe, tasklist.exe) in a Wine prefix's system folder:
// prints the recording that lies beside it, <name>.recorded, byte for byte, and ends with the
// code in <name>.exitcode (0 when there is none). Wine runs it in place of its own program of
// that name when the name has a "native" DLL override.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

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

}  // namespace

int wmain() {
  // Binary: the recording's CR LF line ends must not become CR CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  const std::unique_ptr<FILE, FileCloser> recording(
      _wfopen(recordingPath(L".recorded").c_str(), L"rb"));
  if (!recording) {
    std::fputs("no recording beside the program\n", stderr);
    return 2;
  }
  char buffer[8192];
  for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), recording.get())) > 0;) {
    std::fwrite(buffer, 1, n, stdout);
  }
  std::fflush(stdout);
  int exitCode = 0;
  if (const std::unique_ptr<FILE, FileCloser> code(
          _wfopen(recordingPath(L".exitcode").c_str(), L"rb"));
      code && std::fscanf(code.get(), "%d", &exitCode) != 1) {
    exitCode = 0;
  }
  return exitCode;
}
