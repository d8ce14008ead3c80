#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/models/ports_state.h"
#include "product/src/ui/results_view/process_details_view_model.h"
#include "product/src/ui/results_view/process_ending_view_model.h"
#include "product/src/ui/results_view/relay_texts.h"
#include "product/src/ui/results_view/results_view_model.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

const AppStrings& en = kAppStringsEn;

// A text without the isolates around the values set into it.
std::string words(std::string text) {
  for (const std::string_view isolate : {"\u2068", "\u2069"}) {
    for (std::size_t at; (at = text.find(isolate)) != std::string::npos;) text.erase(at, 3);
  }
  return text;
}

PortRow row(std::int64_t pid, std::string name, std::string local = "127.0.0.1:80",
            ProcessDetails details = {}) {
  const std::int64_t port = std::stoll(local.substr(local.rfind(':') + 1));
  return PortRow("TCP", std::move(local), port, pid, "LISTENING",
                 std::make_shared<const std::string>(std::move(name)), "0.0.0.0:0",
                 std::make_shared<const ProcessDetails>(std::move(details)));
}

std::shared_ptr<const RelayedOwner> owner(RelayedOwner value) {
  return std::make_shared<const RelayedOwner>(std::move(value));
}

std::shared_ptr<const PortRow> listener(std::int64_t pid, std::string name, std::string local,
                                        std::shared_ptr<const NetworkPlace> place = nullptr) {
  auto listening = row(pid, std::move(name), std::move(local),
                       ProcessDetails{.startMark = 5123, .programMark = "nginx"});
  if (place) listening = std::move(listening).withPlace(std::move(place));
  return std::make_shared<const PortRow>(std::move(listening));
}

const ContainerRef kWeb{"docker", "3f2a1b9c0d4e5f60718293a4b5c6d7e8", "web"};

std::shared_ptr<const NetworkPlace> webPlace() {
  return std::make_shared<const NetworkPlace>(
      NetworkPlace{.key = 4026532235, .inode = 4026532235, .memberPid = 400, .container = kWeb});
}

PortRow wslRelay() {
  return row(4100, "wslrelay.exe")
      .withRelay(owner({.kind = RelayKind::wsl,
                        .distribution = "Ubuntu",
                        .listener = listener(812, "nginx", "0.0.0.0:80")}));
}

PortRow dockerProxy() {
  return row(300, "docker-proxy", "0.0.0.0:8080")
      .withRelay(owner({.kind = RelayKind::dockerProxy,
                        .container = kWeb,
                        .innerAddress = "172.17.0.2:80",
                        .listener = listener(400, "nginx", "0.0.0.0:80", webPlace())}));
}

PortRow desktop(RelayGap gap = RelayGap::none) {
  RelayedOwner relayed{.kind = RelayKind::dockerDesktop, .gap = gap};
  if (gap == RelayGap::none) {
    relayed.container = ContainerRef{"docker", "aa11", "db"};
    relayed.innerPort = 5432;
  }
  if (gap == RelayGap::notAnswering) relayed.gapText = "HTTP 500 Internal Server Error";
  return row(7000, "com.docker.backend.exe", "0.0.0.0:15432").withRelay(owner(std::move(relayed)));
}

TEST(RelayViewModelTest, ARowSaysWhereItLivesAndWhatARelayPassesItsPortOnTo) {
  struct Case {
    PortRow row;
    std::string glance;
  };
  auto inNamespace = [](NetworkPlace place) {
    return row(9, "python3", "0.0.0.0:8765", {.path = "/usr/bin/python3"})
        .withPlace(std::make_shared<const NetworkPlace>(std::move(place)));
  };
  const Case cases[] = {
      {wslRelay(), "Relay for nginx (812) in WSL (Ubuntu)"},
      {dockerProxy(), "Relay for nginx (400) in container web"},
      {desktop(), "Relay for container db"},
      {desktop(RelayGap::engineRefused), "Relay; what stands behind it is not known"},
      {row(4100, "wslrelay.exe")
           .withRelay(owner({.kind = RelayKind::wsl,
                             .listener = std::make_shared<const PortRow>(
                                 "TCP", "0.0.0.0:80", 80, 0, "LISTENING", nullptr, "0.0.0.0:0",
                                 nullptr, OwnerStatus::notVisible)})),
       "Relay for a server in WSL"},
      {inNamespace({.key = 1, .inode = 4026532235, .memberPid = 9, .container = kWeb}),
       "Container web (docker) \u00B7 /usr/bin/python3"},
      {inNamespace({.key = 1, .inode = 4026532235, .name = "blue", .memberPid = 9}),
       "Network namespace blue \u00B7 /usr/bin/python3"},
      {inNamespace({.key = 1, .inode = 4026532235, .memberPid = 9}),
       "Network namespace 4026532235 \u00B7 /usr/bin/python3"},
      {inNamespace({.key = 7, .memberPid = 31932}),
       "Network namespace of PID 31932 \u00B7 /usr/bin/python3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(words(portTileGlance(c.row, en).text), c.glance);
    EXPECT_FALSE(portTileGlance(c.row, en).isPath) << c.glance;
  }
}

TEST(RelayViewModelTest, TheNoteSaysPlainlyThatTheOwnerIsOnlyARelayAndWhatHoldsThePort) {
  struct Case {
    PortRow row;
    std::string note;
  };
  const Case cases[] = {
      {wslRelay(),
       "wslrelay.exe only passes this port on from WSL. It is held by nginx (812) in the "
       "distribution Ubuntu, on 0.0.0.0:80."},
      {dockerProxy(),
       "docker-proxy only passes this port on to nginx (400) in the container web, on "
       "172.17.0.2:80."},
      {desktop(),
       "com.docker.backend.exe only passes this port on to the container db of Docker Desktop, to "
       "its port 5432."},
      {desktop(RelayGap::engineMissing),
       "com.docker.backend.exe passes this port on to a container of Docker Desktop. Which one is "
       "not known: Docker’s engine does not answer on \\\\.\\pipe\\docker_engine."},
      {desktop(RelayGap::notAnswering),
       "com.docker.backend.exe passes this port on to a container of Docker Desktop. Docker’s "
       "engine could not be asked which one: HTTP 500 Internal Server Error"},
      {row(4100, "wslrelay.exe", "127.0.0.1:3000")
           .withRelay(owner({.kind = RelayKind::wsl, .gap = RelayGap::noListener})),
       "wslrelay.exe only passes this port on from WSL, but no running distribution listens on "
       "port 3000."},
  };
  for (const Case& c : cases) EXPECT_EQ(words(*relayNote(c.row, en)), c.note);
  EXPECT_FALSE(relayNote(row(1, "nginx"), en));
  // Outside values are isolated in the sentence.
  EXPECT_NE(relayNote(wslRelay(), en)->find("\u2068Ubuntu\u2069"), std::string::npos);
}

TEST(RelayViewModelTest, TheDetailsNameThePlaceAndTheCommandThatStopsTheContainer) {
  const PortRow inWeb = *dockerProxy().relay()->listener;
  const ProcessDetailsContent details = buildProcessDetails(inWeb, {inWeb}, en);
  std::vector<std::pair<std::string, std::string>> shown;
  for (const DetailLine& line : details.lines) {
    if (line.field == DetailField::container || line.field == DetailField::networkNamespace) {
      shown.emplace_back(line.label, line.value);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{
                       {"Container", "web (docker)"}, {"Network namespace", "net:[4026532235]"}}));
  EXPECT_FALSE(details.relayNote);

  const ProcessDetailsContent proxy = buildProcessDetails(dockerProxy(), {dockerProxy()}, en);
  ASSERT_TRUE(proxy.relayNote);
  EXPECT_EQ(proxy.relayCommand, "docker stop web");
  EXPECT_EQ(proxy.relayCommandHeading, "Stopping the container frees the port:");
  // Where ending would end the relay itself, the note says what that does.
  const ProcessDetailsContent unknown =
      buildProcessDetails(desktop(RelayGap::engineRefused), {}, en);
  EXPECT_TRUE(
      words(*unknown.relayNote)
          .ends_with("Ending it breaks the forwarding and leaves the server behind it running."));
  EXPECT_FALSE(unknown.relayCommand);
}

TEST(RelayViewModelTest, StopCommandsOnlyForNamesAShellTakesAsOneWord) {
  const auto commandFor = [](ContainerRef container) {
    return stopContainerCommand(
        row(1, "docker-proxy")
            .withRelay(owner({.kind = RelayKind::dockerProxy, .container = container})));
  };
  EXPECT_EQ(commandFor({"podman", "abc", "api-1.v2_x"}), "podman stop api-1.v2_x");
  EXPECT_EQ(commandFor({"docker", "0123456789abcdef"}), "docker stop 0123456789ab");
  EXPECT_EQ(commandFor({"docker", "abc", "web; rm -rf ~"}), std::nullopt);
  EXPECT_EQ(commandFor({"lxc", "alpine"}), std::nullopt);
  EXPECT_EQ(wslRootKillCommand("Ubuntu", 812), "wsl.exe -d Ubuntu -u root kill 812");
  EXPECT_EQ(wslRootKillCommand("Debian 12", 7), "wsl.exe -d \"Debian 12\" -u root kill 7");
}

// Answers with what it was given and keeps what it was asked.
class FakeEnder final : public ProcessEnder {
 public:
  EndReport report{.outcome = EndOutcome::ended};
  mutable std::vector<std::vector<EndTarget>> childrenAskedFor;
  mutable std::vector<EndRequest> requests;

  runtime::Future<std::vector<EndTarget>> childrenOf(
      std::vector<EndTarget> parents) const override {
    childrenAskedFor.push_back(std::move(parents));
    return runtime::makeReadyFuture(std::vector<EndTarget>{});
  }
  runtime::Future<EndReport> end(EndRequest request) const override {
    requests.push_back(std::move(request));
    return runtime::makeReadyFuture(report);
  }
};

TEST(RelayViewModelTest, EndingARelayOffersWhatHoldsThePortBehindIt) {
  runtime::RunLoop loop;
  auto ender = std::make_shared<FakeEnder>();
  const ProcessEndingViewModel model(ender, EndRules{.ownPid = 812, .windows = true}, nullptr);
  // Velkin's own PID on Windows may be a PID of the distribution too: that is no reason.
  ASSERT_TRUE(model.offers(wslRelay()));
  const PortRow sameWindowsPid = row(812, "other.exe", "0.0.0.0:80");
  const EndConfirmation wsl = loop.wait(model.confirm(wslRelay(), {sameWindowsPid}, en));
  EXPECT_EQ(wsl.target.pid, 812);
  EXPECT_EQ(wsl.target.name, "nginx");
  EXPECT_EQ(wsl.target.startMark, 5123u);
  EXPECT_EQ(wsl.target.distribution, "Ubuntu");
  EXPECT_EQ(wsl.distribution, "Ubuntu");
  EXPECT_EQ(wsl.ports, std::vector<std::string>{"TCP \u00B7 0.0.0.0:80 \u00B7 LISTENING"});
  ASSERT_TRUE(wsl.relayNote);
  EXPECT_TRUE(words(*wsl.relayNote).starts_with("wslrelay.exe only passes this port on"));
  ASSERT_EQ(ender->childrenAskedFor.size(), 1u);
  EXPECT_EQ(ender->childrenAskedFor[0][0].distribution, "Ubuntu");
  (void)loop.wait(model.end(wsl, false, EndManner::ask, en));
  ASSERT_EQ(ender->requests.size(), 1u);
  EXPECT_EQ(ender->requests[0].targets[0].distribution, "Ubuntu");
  // A refusal inside WSL gives the distribution's root command, not a restart of Velkin.
  const EndOutcomeView refused =
      describeEndReport(wsl, {.outcome = EndOutcome::notAllowed, .about = {812}}, en, true);
  EXPECT_EQ(refused.command, "wsl.exe -d Ubuntu -u root kill 812");
  EXPECT_FALSE(refused.restartAsAdministrator);

  // docker-proxy offers the container's process, on this system's rules.
  const ProcessEndingViewModel linuxModel(ender, EndRules{.ownPid = 1, .windows = false}, nullptr);
  const EndConfirmation proxy =
      loop.wait(linuxModel.confirm(dockerProxy(), {*dockerProxy().relay()->listener}, en));
  EXPECT_EQ(proxy.target.pid, 400);
  EXPECT_TRUE(proxy.target.distribution.empty());
  EXPECT_EQ(proxy.container, "web (docker)");
}

TEST(RelayViewModelTest, AContainerThatCannotBeEndedFromHereIsNotOfferedButARelayOfNothingKnownIs) {
  const ProcessEndingViewModel model(std::make_shared<FakeEnder>(),
                                     EndRules{.ownPid = 1, .windows = true}, nullptr);
  EXPECT_EQ(endRefusalFor(desktop(), EndRules{.windows = true}), EndRefusal::relayedContainer);
  EXPECT_FALSE(model.offers(desktop()));
  // a container whose process is not visible
  const PortRow unseen =
      row(300, "docker-proxy", "0.0.0.0:8080")
          .withRelay(owner({.kind = RelayKind::dockerProxy,
                            .container = kWeb,
                            .listener = std::make_shared<const PortRow>(
                                "TCP", "0.0.0.0:80", 80, 0, "LISTENING", nullptr, "0.0.0.0:0",
                                nullptr, OwnerStatus::notVisible)}));
  EXPECT_EQ(endRefusalFor(unseen, EndRules{}), EndRefusal::relayedContainer);
  // Nothing known behind it: the relay itself, and the confirmation says what that does.
  runtime::RunLoop loop;
  ASSERT_TRUE(model.offers(desktop(RelayGap::engineRefused)));
  const EndConfirmation itself = loop.wait(model.confirm(desktop(RelayGap::engineRefused), {}, en));
  EXPECT_EQ(itself.target.pid, 7000);
  EXPECT_TRUE(words(*itself.relayNote).ends_with("leaves the server behind it running."));
}

TEST(RelayViewModelTest, TheSearchFindsTheContainerTheNamespaceAndWhatIsBehindARelay) {
  const PortRow inBlue = row(9, "python3", "0.0.0.0:8765")
                             .withPlace(std::make_shared<const NetworkPlace>(
                                 NetworkPlace{.key = 1, .name = "blue", .memberPid = 9}));
  const PortsState state(
      PortsPhase::ready,
      {wslRelay(), dockerProxy(), desktop(), inBlue, row(5, "sshd", "0.0.0.0:22")}, "", true);
  const auto found = [&state](std::string query) {
    std::vector<std::int64_t> pids;
    for (const PortRow& shown : state.copyWith(std::move(query))->filtered()) {
      pids.push_back(shown.pid());
    }
    return pids;
  };
  EXPECT_EQ(found("ubuntu"), std::vector<std::int64_t>{4100});
  EXPECT_EQ(found("WEB"), std::vector<std::int64_t>{300});
  EXPECT_EQ(found("db"), std::vector<std::int64_t>{7000});
  EXPECT_EQ(found("blue"), std::vector<std::int64_t>{9});
  EXPECT_EQ(found("nginx"), (std::vector<std::int64_t>{4100, 300}));
}

}  // namespace
}  // namespace velkin
