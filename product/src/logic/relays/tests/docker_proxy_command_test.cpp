#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "product/src/logic/relays/docker_proxy_command.h"

namespace velkin::relays {
namespace {

struct Case {
  std::string commandLine;
  std::optional<ProxiedPort> port;
};

TEST(DockerProxyCommandTest, TheEnginesArgumentsNameBothSides) {
  const Case cases[] = {
      {"/usr/bin/docker-proxy -proto tcp -host-ip 0.0.0.0 -host-port 8080 -container-ip "
       "172.17.0.2 -container-port 80",
       ProxiedPort{"TCP", "0.0.0.0", 8080, "172.17.0.2", 80}},
      // IPv6, UDP, the options in another order, with two dashes and "="
      {"/usr/libexec/docker/docker-proxy --container-port=53 --container-ip=fd00::2 "
       "--proto=udp --host-ip=:: --host-port=5353",
       ProxiedPort{"UDP", "::", 5353, "fd00::2", 53}},
      // newer engines pass more, which is passed over; without -proto, TCP
      {"docker-proxy -host-ip 127.0.0.1 -host-port 5432 -container-ip 172.18.0.3 "
       "-container-port 5432 -use-listen-fd",
       ProxiedPort{"TCP", "127.0.0.1", 5432, "172.18.0.3", 5432}},
      {"docker-proxy -proto sctp -host-port 9 -container-ip 10.0.0.2 -container-port 9",
       ProxiedPort{"SCTP", "", 9, "10.0.0.2", 9}},
      // what is not enough, or not docker-proxy
      {"docker-proxy -proto tcp -host-port 8080 -container-ip 172.17.0.2", std::nullopt},
      {"docker-proxy -host-port 8080 -container-ip 172.17.0.2 -container-port", std::nullopt},
      {"docker-proxy -host-port 0 -container-ip 172.17.0.2 -container-port 80", std::nullopt},
      {"docker-proxy -host-port 65536 -container-ip 172.17.0.2 -container-port 80", std::nullopt},
      {"docker-proxy -host-port 80x -container-ip 172.17.0.2 -container-port 80", std::nullopt},
      {"docker-proxy -host-port 80 -container-ip= -container-port 80", std::nullopt},
      {"/usr/bin/nginx -host-port 80 -container-ip 172.17.0.2 -container-port 80", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseDockerProxyCommand(c.commandLine), c.port) << c.commandLine;
  }
}

}  // namespace
}  // namespace velkin::relays
