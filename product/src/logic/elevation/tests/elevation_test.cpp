#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "product/src/logic/elevation/administered_acts.h"
#include "product/src/logic/elevation/helper_answer.h"
#include "product/src/logic/elevation/helper_request.h"
#include "runtime/async/run_loop.h"

namespace velkin::elevation {
namespace {

using Words = std::vector<std::string>;

TEST(HelperRequestTest, EachRequestIsWrittenAsWordsAndReadBack) {
  EXPECT_EQ(helperArguments(OwnersRequest{}), Words{"owners"});
  EXPECT_TRUE(std::holds_alternative<OwnersRequest>(parseHelperRequest({"owners"})));

  const EndRequest end{
      .targets = {{.pid = 812, .startMark = 4412, .name = "nginx", .programMark = "2049:77"},
                  {.pid = 813, .startMark = 0}},
      .children = {{.pid = 900, .startMark = 5000, .programMark = "2049:78"}},
      .manner = EndManner::force};
  const Words words = helperArguments(end);
  EXPECT_EQ(words,
            (Words{"end", "force", "812,4412,2049:77", "813,0", "children", "900,5000,2049:78"}));
  const auto read = std::get<EndRequest>(parseHelperRequest(words));
  ASSERT_EQ(read.targets.size(), 2u);
  EXPECT_EQ(read.targets[0].pid, 812);
  EXPECT_EQ(read.targets[0].startMark, 4412u);
  EXPECT_EQ(read.targets[0].programMark, "2049:77");
  EXPECT_EQ(read.targets[1].startMark, 0u);
  EXPECT_FALSE(read.targets[1].programMark);
  ASSERT_EQ(read.children.size(), 1u);
  EXPECT_EQ(read.children[0].pid, 900);
  EXPECT_EQ(read.manner, EndManner::force);
  EXPECT_EQ(std::get<EndRequest>(parseHelperRequest({"end", "ask", "5,6"})).manner, EndManner::ask);

  const CloseTarget close{*parseEndpoint("10.0.0.5:51000"), *parseEndpoint("[::1]:443")};
  EXPECT_THROW(parseHelperRequest(helperArguments(close)), std::invalid_argument)
      << "ends of two families are no connection";
  const CloseTarget same{*parseEndpoint("[fe80::1%3]:51000"), *parseEndpoint("[::1]:443")};
  EXPECT_EQ(helperArguments(same), (Words{"close", "[fe80::1%3]:51000", "[::1]:443"}));
  EXPECT_EQ(std::get<CloseTarget>(parseHelperRequest(helperArguments(same))), same);

  // Nothing is ended by its PID alone.
  EXPECT_THROW(helperArguments(EndRequest{.targets = {{.pid = 5}}}), std::invalid_argument);
}

TEST(HelperRequestTest, AnythingButNumbersAndAddressesIsRefused) {
  const std::vector<Words> refused = {
      {},
      {"owners", "--all"},
      {"Owners"},
      {"/usr/bin/id"},
      {"end"},
      {"end", "ask"},
      {"end", "kill", "5,6"},
      {"end", "ask", "5"},
      {"end", "ask", "5,"},
      {"end", "ask", ",6"},
      {"end", "ask", "0,6"},
      {"end", "ask", "-5,6"},
      {"end", "ask", "+5,6"},
      {"end", "ask", "05,6"},
      {"end", "ask", "5,6,7"},
      {"end", "ask", "5,6,/proc/1/exe"},
      {"end", "ask", "5,6,2049:"},
      {"end", "ask", "5,6,2049:1:2"},
      {"end", "ask", "2147483648,6"},
      {"end", "ask", "5,18446744073709551616"},
      {"end", "ask", "5,6;reboot"},
      {"end", "ask", "$(reboot),6"},
      {"end", "ask", "5,6", "children"},
      {"end", "ask", "children", "5,6"},
      {"end", "ask", "5,6", "children", "children", "7,8"},
      {"close"},
      {"close", "10.0.0.5:1"},
      {"close", "10.0.0.5:1", "10.0.0.6:2", "10.0.0.7:3"},
      {"close", "localhost:1", "10.0.0.6:2"},
      {"close", "10.0.0.5:1", "10.0.0.6:0"},
      {"close", "10.0.0.5:1", "`id`:2"},
      {"close", "/tmp/socket", "10.0.0.6:2"},
      {"--help"},
  };
  for (const Words& words : refused) {
    std::string shown;
    for (const std::string& word : words) shown += "[" + word + "]";
    EXPECT_THROW(parseHelperRequest(words), std::invalid_argument) << shown;
  }
  Words many{"end", "ask"};
  for (std::size_t i = 0; i <= kMostEndTargets; ++i) many.push_back("5,6");
  EXPECT_THROW(parseHelperRequest(many), std::invalid_argument);
}

TEST(HelperAnswerTest, TheAnswersAreReadBackAsTheyWereWritten) {
  const EndReport end{.outcome = EndOutcome::notAllowed,
                      .systemText = "Operation not permitted",
                      .about = {812, 813},
                      .childrenLeft = 2};
  const EndReport endRead = parseEndAnswer(endAnswer(end));
  EXPECT_EQ(endRead.outcome, EndOutcome::notAllowed);
  EXPECT_EQ(endRead.systemText, "Operation not permitted");
  EXPECT_EQ(endRead.about, (std::vector<std::int64_t>{812, 813}));
  EXPECT_EQ(endRead.childrenLeft, 2u);

  for (const CloseOutcome outcome :
       {CloseOutcome::closed, CloseOutcome::stillThere, CloseOutcome::alreadyGone,
        CloseOutcome::notAllowed, CloseOutcome::notSupported, CloseOutcome::failed}) {
    const CloseReport read = parseCloseAnswer(
        closeAnswer({.outcome = outcome, .obstacle = CloseObstacle::kernelWithoutDestroy}));
    EXPECT_EQ(read.outcome, outcome);
    EXPECT_EQ(read.obstacle, CloseObstacle::kernelWithoutDestroy);
  }

  EXPECT_THROW(parseEndAnswer(refusalAnswer("not a process: x")), std::invalid_argument);
  EXPECT_THROW(parseEndAnswer("Error executing command"), std::invalid_argument);
  EXPECT_THROW(parseEndAnswer(R"({"outcome": "exploded"})"), std::invalid_argument);
  EXPECT_THROW(parseCloseAnswer("[]"), std::invalid_argument);
  EXPECT_THROW(parseOwnersAnswer(R"({"owners": [{"protocol": "TCP"}]})"), std::invalid_argument);
}

PortRow hiddenRow(const char* local, const char* foreign, const char* state) {
  const std::string localText(local);
  return PortRow("TCP", local, std::stoll(localText.substr(localText.rfind(':') + 1)), 0, state,
                 nullptr, foreign,
                 std::make_shared<const ProcessDetails>(
                     ProcessDetails{.pathGap = PathGap::notVisible, .user = "root"}),
                 OwnerStatus::notVisible);
}

TEST(RevealedOwnersTest, TheHelpersOwnersFillInTheHiddenRowsWhileTheyStillRun) {
  // As root sees it: sshd holds :22, and its child holds the connection with it; the name is not
  // UTF-8.
  const auto sshd = std::make_shared<const ProcessDetails>(ProcessDetails{.path = "/usr/sbin/sshd",
                                                                          .user = "root",
                                                                          .parentPid = 1,
                                                                          .startMark = 100,
                                                                          .programMark = "2049:5"});
  const auto child = std::make_shared<const ProcessDetails>(
      ProcessDetails{.user = "root", .parentPid = 700, .startMark = 200});
  const std::vector<PortRow> asRoot = {
      PortRow("TCP", "0.0.0.0:22", 22, 700, "LISTENING",
              std::make_shared<const std::string>("sshd"), "0.0.0.0:0", sshd),
      PortRow("TCP", "10.0.0.5:22", 22, 700, "ESTABLISHED",
              std::make_shared<const std::string>("sshd"), "203.0.113.7:51000", sshd,
              OwnerStatus::known,
              std::make_shared<const std::vector<SocketHolder>>(std::vector<SocketHolder>{
                  {701, std::make_shared<const std::string>("sshd\xff"), child}})),
      PortRow("TCP", "10.0.0.5:60000", 60000, 0, "TIME_WAIT", nullptr, "203.0.113.7:443", nullptr,
              OwnerStatus::noProcess),
  };
  const RevealedOwners owners = parseOwnersAnswer(ownersAnswer(asRoot));
  EXPECT_EQ(owners.size(), 2u) << "only sockets with a known owner";

  std::vector<PortRow> asUser = {hiddenRow("0.0.0.0:22", "0.0.0.0:0", "LISTENING"),
                                 hiddenRow("10.0.0.5:22", "203.0.113.7:51000", "ESTABLISHED"),
                                 hiddenRow("0.0.0.0:631", "0.0.0.0:0", "LISTENING")};
  std::vector<std::pair<std::int64_t, std::optional<std::uint64_t>>> asked;
  std::size_t filled = 0;
  const std::vector<PortRow> rows = withRevealedOwners(
      asUser, owners,
      [&](std::int64_t pid, std::optional<std::uint64_t> start) {
        asked.emplace_back(pid, start);
        return pid != 700;  // the master has ended since; its child still runs
      },
      &filled);
  EXPECT_EQ(filled, 1u);
  EXPECT_EQ(rows[0].ownerStatus(), OwnerStatus::notVisible) << "its one owner has ended";
  ASSERT_EQ(rows[1].ownerStatus(), OwnerStatus::known);
  EXPECT_EQ(rows[1].pid(), 701);
  EXPECT_EQ(*rows[1].processName(), "sshd\uFFFD");
  EXPECT_EQ(rows[1].details()->startMark, 200u);
  EXPECT_EQ(rows[1].details()->parentPid, 700);
  EXPECT_TRUE(rows[1].otherHolders().empty());
  EXPECT_EQ(rows[1].state(), "ESTABLISHED");
  EXPECT_EQ(rows[1].foreignAddress(), "203.0.113.7:51000");
  EXPECT_EQ(rows[2].ownerStatus(), OwnerStatus::notVisible);
  EXPECT_EQ(asked[0], (std::pair<std::int64_t, std::optional<std::uint64_t>>{700, 100}));

  // All running: the first holder is named, the other one with it, with every detail.
  const std::vector<PortRow> all =
      withRevealedOwners(asUser, owners, [](std::int64_t, auto) { return true; });
  EXPECT_EQ(all[0].pid(), 700);
  EXPECT_EQ(all[0].details()->path, "/usr/sbin/sshd");
  EXPECT_EQ(all[0].details()->programMark, "2049:5");
  EXPECT_EQ(all[1].pid(), 700);
  ASSERT_EQ(all[1].otherHolders().size(), 1u);
  EXPECT_EQ(all[1].otherHolders()[0].pid, 701);
}

// Answers what the test set and keeps each request.
class FakeHelper final : public AdministratorHelper {
 public:
  HelperRun result{.failure = HelperFailure::none};
  mutable std::vector<Words> requests;
  runtime::Future<HelperRun> run(Words request) const override {
    requests.push_back(std::move(request));
    return runtime::makeReadyFuture(result);
  }
};

TEST(AdministeredActsTest, EachActSendsItsRequestAndReadsItsAnswer) {
  runtime::RunLoop loop;
  auto helper = std::make_shared<FakeHelper>();
  helper->result.answer = endAnswer({.outcome = EndOutcome::ended, .about = {812}});
  const auto ended = loop.wait(endAsAdministrator(
      helper, {.targets = {{.pid = 812, .startMark = 9}}, .manner = EndManner::ask}));
  EXPECT_EQ(ended.failure, HelperFailure::none);
  EXPECT_EQ(ended.value.outcome, EndOutcome::ended);
  EXPECT_EQ(helper->requests.back(), (Words{"end", "ask", "812,9"}));

  helper->result.answer = closeAnswer({.outcome = CloseOutcome::closed});
  const CloseTarget target{*parseEndpoint("10.0.0.5:5"), *parseEndpoint("10.0.0.6:6")};
  EXPECT_EQ(loop.wait(closeAsAdministrator(helper, target)).value.outcome, CloseOutcome::closed);
  EXPECT_EQ(helper->requests.back(), (Words{"close", "10.0.0.5:5", "10.0.0.6:6"}));

  // An answer that is not the helper's, a failed run and a request it could not send.
  helper->result.answer = "Error executing command as another user";
  const auto unread = loop.wait(revealOwners(helper));
  EXPECT_EQ(unread.failure, HelperFailure::failed);
  EXPECT_FALSE(unread.systemText.empty());
  helper->result = {.failure = HelperFailure::noAgent};
  EXPECT_EQ(loop.wait(revealOwners(helper)).failure, HelperFailure::noAgent);
  const std::size_t sent = helper->requests.size();
  EXPECT_EQ(loop.wait(endAsAdministrator(helper, {.targets = {{.pid = 812}}})).failure,
            HelperFailure::failed);
  EXPECT_EQ(helper->requests.size(), sent) << "a process without its start is not sent";
}

}  // namespace
}  // namespace velkin::elevation
