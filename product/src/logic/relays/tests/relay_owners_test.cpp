#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "product/src/logic/relays/relay_owners.h"

namespace velkin::relays {
namespace {

PortRow row(std::string protocol, std::string local, std::int64_t port, std::int64_t pid,
            std::string name, std::optional<std::string> commandLine = std::nullopt) {
  std::shared_ptr<const ProcessDetails> details;
  if (commandLine) {
    details = std::make_shared<const ProcessDetails>(ProcessDetails{.commandLine = commandLine});
  }
  const bool tcp = protocol == "TCP";
  return PortRow(
      protocol, local, port, pid, tcp ? std::optional<std::string>("LISTENING") : std::nullopt,
      std::make_shared<const std::string>(std::move(name)), tcp ? "0.0.0.0:0" : "*:*", details);
}

TEST(RelayOwnersTest, RelaysAreKnownByTheirProcessesNames) {
  EXPECT_EQ(relayKindOf(row("TCP", "127.0.0.1:80", 80, 9, "wslrelay.exe")), RelayKind::wsl);
  EXPECT_EQ(relayKindOf(row("TCP", "[::1]:80", 80, 9, "WSLHOST.EXE")), RelayKind::wsl);
  EXPECT_EQ(relayKindOf(row("TCP", "0.0.0.0:80", 80, 9, "com.docker.backend.exe")),
            RelayKind::dockerDesktop);
  EXPECT_EQ(relayKindOf(row("TCP", "0.0.0.0:80", 80, 9, "docker-proxy")), RelayKind::dockerProxy);
  EXPECT_EQ(relayKindOf(row("TCP", "0.0.0.0:80", 80, 9, "nginx")), std::nullopt);
  // a socket whose process cannot be seen is no relay of anyone's knowing
  EXPECT_EQ(relayKindOf(PortRow("TCP", "0.0.0.0:80", 80, 0, "LISTENING", nullptr, "0.0.0.0:0",
                                nullptr, OwnerStatus::notVisible)),
            std::nullopt);
}

WslFacts twoDistributions() {
  // WSL's distributions share one network: both list the listener, only one sees its process.
  return {{{"Debian", {{"TCP", "0.0.0.0:80", 80, {}}}, {}},
           {"Ubuntu",
            {{"TCP", "0.0.0.0:80", 80, {{"nginx", 812}, {"nginx", 813}}},
             {"TCP", "[::]:3000", 3000, {{"node", 900}}}},
            {{812, "nginx", 5123, 'S'}, {813, "nginx", 5124, 'S'}}}}};
}

TEST(RelayOwnersTest, AWslRelayNamesTheDistributionThatSeesTheListenersProcess) {
  const std::vector<PortRow> rows = withWslOwners(
      {row("TCP", "127.0.0.1:80", 80, 4100, "wslrelay.exe"), row("TCP", "0.0.0.0:80", 80, 5, "x")},
      twoDistributions());
  ASSERT_TRUE(rows[0].relay());
  const RelayedOwner& owner = *rows[0].relay();
  EXPECT_EQ(owner.kind, RelayKind::wsl);
  EXPECT_EQ(owner.gap, RelayGap::none);
  EXPECT_EQ(owner.distribution, "Ubuntu");
  ASSERT_TRUE(owner.listener);
  EXPECT_EQ(owner.listener->pid(), 812);
  EXPECT_EQ(*owner.listener->processName(), "nginx");
  EXPECT_EQ(owner.listener->localAddress(), "0.0.0.0:80");
  EXPECT_EQ(owner.listener->details()->startMark, 5123u);
  EXPECT_EQ(owner.listener->details()->programMark, "nginx");
  ASSERT_EQ(owner.listener->otherHolders().size(), 1u);
  EXPECT_EQ(owner.listener->otherHolders()[0].pid, 813);
  EXPECT_FALSE(rows[1].relay());  // not a relay
}

TEST(RelayOwnersTest, AWslRelayWithoutAListenerOrAnAnswerSaysSo) {
  const auto ownerOf = [](std::int64_t port, const WslFacts& facts) {
    return *withWslOwners(
                {row("TCP", "127.0.0.1:" + std::to_string(port), port, 1, "wslrelay.exe")},
                facts)[0]
                .relay();
  };
  EXPECT_EQ(ownerOf(8080, twoDistributions()).gap, RelayGap::noListener);
  EXPECT_EQ(ownerOf(80, WslFacts{}).gap, RelayGap::noListener);  // no distribution runs
  const RelayedOwner failed = ownerOf(80, WslFacts{{}, "wsl.exe: not found"});
  EXPECT_EQ(failed.gap, RelayGap::notAnswering);
  EXPECT_EQ(failed.gapText, "wsl.exe: not found");
  // a listener that no distribution's processes show: there, but not whose
  const RelayedOwner unseen =
      ownerOf(80, WslFacts{{{"Debian", {{"TCP", "0.0.0.0:80", 80, {}}}, {}}}});
  EXPECT_EQ(unseen.gap, RelayGap::none);
  EXPECT_FALSE(unseen.distribution);
  ASSERT_TRUE(unseen.listener);
  EXPECT_EQ(unseen.listener->ownerStatus(), OwnerStatus::notVisible);
}

TEST(RelayOwnersTest, DockerDesktopsRelayNamesTheContainerThatPublishesItsPort) {
  const EngineFacts facts{RelayGap::none,
                          {},
                          {{"aa11", "db", "postgres", {{"127.0.0.1", 5432, 15432, "tcp"}}},
                           {"bb22", "web-v4", "nginx", {{"0.0.0.0", 80, 8080, "tcp"}}},
                           {"cc33", "web-v6", "nginx", {{"::", 8000, 8080, "tcp"}}},
                           {"dd44", "dns", "dns", {{"0.0.0.0", 53, 53, "udp"}}}}};
  const std::vector<PortRow> rows =
      withEngineOwners({row("TCP", "[::]:8080", 8080, 7, "com.docker.backend.exe"),
                        row("TCP", "0.0.0.0:8080", 8080, 7, "com.docker.backend.exe"),
                        row("UDP", "0.0.0.0:53", 53, 7, "com.docker.backend.exe"),
                        row("TCP", "0.0.0.0:53", 53, 7, "com.docker.backend.exe")},
                       facts);
  EXPECT_EQ(rows[0].relay()->container->shownName(), "web-v6");
  EXPECT_EQ(rows[0].relay()->innerPort, 8000);
  EXPECT_EQ(rows[1].relay()->container->shownName(), "web-v4");
  EXPECT_EQ(rows[1].relay()->innerPort, 80);
  EXPECT_EQ(rows[2].relay()->container->id, "dd44");
  EXPECT_EQ(rows[3].relay()->gap, RelayGap::noListener);  // TCP 53 is published by no one
  const auto refused =
      withEngineOwners({row("TCP", "0.0.0.0:8080", 8080, 7, "com.docker.backend.exe")},
                       EngineFacts{RelayGap::engineRefused, "Access is denied.", {}});
  EXPECT_EQ(refused[0].relay()->gap, RelayGap::engineRefused);
  EXPECT_FALSE(refused[0].relay()->container);
}

TEST(RelayOwnersTest, DockerProxyLeadsToTheListenerInTheNamespaceWithTheContainersAddress) {
  const auto place = [](std::uint64_t key, std::string container) {
    auto place = std::make_shared<NetworkPlace>();
    place->key = key;
    place->inode = key;
    place->memberPid = std::int64_t(key);
    place->container = ContainerRef{"docker", container + "0123456789abcdef", container};
    return std::shared_ptr<const NetworkPlace>(std::move(place));
  };
  const auto web = place(101, "web"), other = place(102, "other");
  const std::map<std::uint64_t, std::vector<std::string>> addresses = {
      {101, {"127.0.0.1", "172.17.0.2"}}, {102, {"127.0.0.1", "172.17.0.3"}}};
  int asked = 0;
  const AddressesOf addressesOf = [&](const NetworkPlace& of) {
    ++asked;
    return addresses.at(of.key);
  };
  const std::vector<PortRow> rows = withDockerProxyOwners(
      {row("TCP", "0.0.0.0:8080", 8080, 300, "docker-proxy",
           "/usr/bin/docker-proxy -proto tcp -host-ip 0.0.0.0 -host-port 8080 -container-ip "
           "172.17.0.2 -container-port 80"),
       row("TCP", "0.0.0.0:9090", 9090, 301, "docker-proxy",
           "/usr/bin/docker-proxy -proto tcp -host-ip 0.0.0.0 -host-port 9090 -container-ip "
           "172.17.0.9 -container-port 80"),
       // both containers listen on port 80; the one with 172.17.0.2 is the one
       row("TCP", "0.0.0.0:80", 80, 500, "busybox").withPlace(other),
       row("TCP", "0.0.0.0:80", 80, 400, "nginx").withPlace(web),
       row("UDP", "0.0.0.0:80", 80, 401, "dns").withPlace(web)},
      addressesOf);
  ASSERT_TRUE(rows[0].relay());
  const RelayedOwner& owner = *rows[0].relay();
  EXPECT_EQ(owner.kind, RelayKind::dockerProxy);
  EXPECT_EQ(owner.gap, RelayGap::none);
  EXPECT_EQ(owner.innerAddress, "172.17.0.2:80");
  EXPECT_EQ(owner.container->shownName(), "web");
  ASSERT_TRUE(owner.listener);
  EXPECT_EQ(owner.listener->pid(), 400);
  EXPECT_EQ(rows[1].relay()->gap, RelayGap::noListener);  // no namespace has 172.17.0.9
  EXPECT_FALSE(rows[1].relay()->container);
  EXPECT_EQ(asked, 2);  // each namespace once
  EXPECT_FALSE(rows[3].relay());
  // without a docker-proxy row no namespace is asked
  asked = 0;
  (void)withDockerProxyOwners({row("TCP", "0.0.0.0:80", 80, 400, "nginx").withPlace(web)},
                              addressesOf);
  EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace velkin::relays
