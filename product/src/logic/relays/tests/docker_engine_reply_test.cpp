#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/relays/docker_engine_reply.h"

namespace velkin::relays {
namespace {

// GET /containers/json as Docker Desktop's engine answers it (shortened).
constexpr const char* kContainers = R"([
 {"Id":"8dfafdbc3a40e2b1c0ffee0123456789abcdef0123456789abcdef0123456789","Names":["/web"],
  "Image":"nginx:latest","State":"running",
  "Ports":[{"IP":"0.0.0.0","PrivatePort":80,"PublicPort":8080,"Type":"tcp"},
           {"IP":"::","PrivatePort":80,"PublicPort":8080,"Type":"tcp"},
           {"PrivatePort":443,"Type":"tcp"}]},
 {"Id":"aa11","Names":["/db","/web/db"],"Image":"postgres","Ports":[
           {"IP":"127.0.0.1","PrivatePort":5432,"PublicPort":15432,"Type":"TCP"},
           {"IP":"0.0.0.0","PrivatePort":"53","PublicPort":53,"Type":"udp"},
           {"IP":"0.0.0.0","PrivatePort":70000,"PublicPort":53,"Type":"udp"}]},
 {"Names":["/no-id"]},
 {"Id":7},
 {"Id":"bb22","Names":"not a list","Ports":{}},
 "not an object"
])";

TEST(DockerEngineReplyTest, ContainersAndTheirPublishedPorts) {
  const auto containers = parseEngineContainers(kContainers);
  ASSERT_TRUE(containers);
  const std::vector<EngineContainer> expected = {
      {"8dfafdbc3a40e2b1c0ffee0123456789abcdef0123456789abcdef0123456789",
       "web",
       "nginx:latest",
       {{"0.0.0.0", 80, 8080, "tcp"}, {"::", 80, 8080, "tcp"}}},
      {"aa11", "db", "postgres", {{"127.0.0.1", 5432, 15432, "tcp"}}},
      {"bb22", "", "", {}},
  };
  EXPECT_EQ(*containers, expected);
}

TEST(DockerEngineReplyTest, ABodyThatIsNoArrayOfContainersIsNone) {
  for (const std::string& body :
       std::vector<std::string>{"", "{}", "{\"message\":\"page not found\"}", "[", "[1,2",
                                "\"text\"", std::string(40, '[') + std::string(40, ']')}) {
    EXPECT_FALSE(parseEngineContainers(body)) << body;
  }
  EXPECT_TRUE(parseEngineContainers("[]"));
  EXPECT_TRUE(
      parseEngineContainers("[{\"Id\":\"a\",\"Labels\":{\"x\":\"[[[[[[[[[[[[[[[[[[[[[["
                            "[[[[[[[[[[[[[[[[[[[\"}}]"));
}

TEST(DockerEngineReplyTest, HttpRepliesOfEachFraming) {
  struct Case {
    std::string bytes;
    std::optional<int> status;
    std::string reason, body;
  };
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n[]extra", 200,
       "OK", "[]"},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n[{}\r\n1;ext=1\r\n]\r\n0\r\n\r\n",
       200, "OK", "[{}]"},
      {"HTTP/1.0 200 OK\r\nServer: Docker/24.0.7\r\n\r\n[1]\n", 200, "OK", "[1]\n"},
      {"HTTP/1.1 404 Not Found\r\ncontent-length: 5\r\n\r\nnope!", 404, "Not Found", "nope!"},
      {"HTTP/1.1 200\r\n\r\n", 200, "", ""},
      // cut short, or not HTTP
      {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n[]", std::nullopt, "", ""},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n[]", std::nullopt, "", ""},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", std::nullopt, "", ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", std::nullopt, "", ""},
      {"HTTP/1.1 200 OK\r\n", std::nullopt, "", ""},
      {"HTTP/1.1 2x0 OK\r\n\r\n", std::nullopt, "", ""},
      {"SSH-2.0-OpenSSH\r\n\r\n", std::nullopt, "", ""},
      {"", std::nullopt, "", ""},
  };
  for (const Case& c : cases) {
    const auto reply = parseHttpReply(c.bytes);
    ASSERT_EQ(reply.has_value(), c.status.has_value()) << c.bytes;
    if (!reply) continue;
    EXPECT_EQ(reply->status, *c.status) << c.bytes;
    EXPECT_EQ(reply->reason, c.reason) << c.bytes;
    EXPECT_EQ(reply->body, c.body) << c.bytes;
  }
}

}  // namespace
}  // namespace velkin::relays
