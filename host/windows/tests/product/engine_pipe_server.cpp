// Docker Desktop's engine as the end-to-end test stands it in: serves \\.\pipe\docker_engine and
// answers every request with a recorded reply body (the engine's JSON of GET /containers/json,
// read from the file named by the first argument) as HTTP/1.0 200, then closes the connection.
// Prints its Windows PID once the pipe is there, and then the first line of each request it
// answered, until it is ended from outside.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// One handle, closed when it goes.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The request's head, up to its blank line.
std::string readRequest(HANDLE pipe) {
  std::string request;
  char buffer[4096];
  DWORD read = 0;
  while (request.find("\r\n\r\n") == std::string::npos &&
         ::ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    request.append(buffer, read);
  }
  return request;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: engine_pipe_server REPLY_BODY_FILE\n", stderr);
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) return 2;
  const std::string body((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string reply =
      "HTTP/1.0 200 OK\r\nApi-Version: 1.43\r\nContent-Type: "
      "application/json\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\n\r\n" + body;
  // One instance, served again after each client: while it serves, the next client waits for
  // it, and the pipe's name never goes away between two clients.
  const Handle pipe(::CreateNamedPipeW(L"\\\\.\\pipe\\docker_engine", PIPE_ACCESS_DUPLEX,
                                       PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536, 65536, 0, nullptr));
  if (pipe.get() == INVALID_HANDLE_VALUE) return 1;
  std::printf("%lu\n", ::GetCurrentProcessId());
  std::fflush(stdout);
  for (;;) {
    if (!::ConnectNamedPipe(pipe.get(), nullptr) && ::GetLastError() != ERROR_PIPE_CONNECTED) {
      return 1;
    }
    const std::string request = readRequest(pipe.get());
    DWORD written = 0;
    ::WriteFile(pipe.get(), reply.data(), DWORD(reply.size()), &written, nullptr);
    ::FlushFileBuffers(pipe.get());
    ::DisconnectNamedPipe(pipe.get());
    std::printf("%s\n", request.substr(0, request.find("\r\n")).c_str());
    std::fflush(stdout);
  }
}
