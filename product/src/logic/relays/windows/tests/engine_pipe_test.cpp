#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

#include "product/src/logic/relays/windows/engine_pipe.h"
#include "runtime/system/unique_handle.h"

namespace velkin::windows_relays {
namespace {

std::wstring testPipe(const wchar_t* name) {
  return std::wstring(L"\\\\.\\pipe\\velkin_test_") + name + L"_" +
         std::to_wstring(::GetCurrentProcessId());
}

// One engine of the test's: answers one request on `pipe` with `reply`, then closes.
std::thread serveOnce(const std::wstring& pipe, std::string reply, std::string* request) {
  runtime::UniqueHandle server(::CreateNamedPipeW(
      pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536, 65536, 0, nullptr));
  EXPECT_TRUE(server.valid());
  return std::thread([server = std::move(server), reply = std::move(reply), request]() mutable {
    if (!::ConnectNamedPipe(server.get(), nullptr) && ::GetLastError() != ERROR_PIPE_CONNECTED) {
      return;
    }
    char buffer[4096];
    DWORD read = 0;
    while (request->find("\r\n\r\n") == std::string::npos &&
           ::ReadFile(server.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
      request->append(buffer, read);
    }
    DWORD written = 0;
    ::WriteFile(server.get(), reply.data(), DWORD(reply.size()), &written, nullptr);
    ::FlushFileBuffers(server.get());
    ::DisconnectNamedPipe(server.get());
  });
}

TEST(EnginePipeTest, TheContainersComeFromTheEnginesReplyOverItsPipe) {
  const std::wstring pipe = testPipe(L"engine");
  const std::string body =
      R"([{"Id":"aa11","Names":["/web"],"Image":"nginx","Ports":[{"IP":"0.0.0.0","PrivatePort":80,"PublicPort":8080,"Type":"tcp"}]}])";
  std::string request;
  std::thread engine =
      serveOnce(pipe,
                "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body,
                &request);
  const relays::EngineFacts facts = askEngine(pipe);
  engine.join();
  EXPECT_TRUE(request.starts_with("GET /containers/json HTTP/1.0\r\n")) << request;
  EXPECT_EQ(facts.gap, RelayGap::none) << facts.gapText;
  ASSERT_EQ(facts.containers.size(), 1u);
  EXPECT_EQ(facts.containers[0].name, "web");
  EXPECT_EQ(facts.containers[0].ports[0].privatePort, 80);
}

TEST(EnginePipeTest, AnEngineThatIsNotThereOrAnswersWrongIsSaid) {
  EXPECT_EQ(askEngine(testPipe(L"absent")).gap, RelayGap::engineMissing);

  const std::wstring pipe = testPipe(L"error");
  std::string request;
  std::thread engine =
      serveOnce(pipe, "HTTP/1.0 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n", &request);
  const relays::EngineFacts failed = askEngine(pipe);
  engine.join();
  EXPECT_EQ(failed.gap, RelayGap::notAnswering);
  EXPECT_EQ(failed.gapText, "HTTP 500 Internal Server Error");
}

TEST(EnginePipeTest, AnEngineThatDoesNotAnswerInTimeIsLeft) {
  const std::wstring pipe = testPipe(L"silent");
  runtime::UniqueHandle server(::CreateNamedPipeW(
      pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536, 65536, 0, nullptr));
  ASSERT_TRUE(server.valid());
  const ULONGLONG started = ::GetTickCount64();
  const relays::EngineFacts facts = askEngine(pipe, std::chrono::milliseconds(300));
  EXPECT_EQ(facts.gap, RelayGap::notAnswering);
  EXPECT_LT(::GetTickCount64() - started, 5000u);
}

}  // namespace
}  // namespace velkin::windows_relays
