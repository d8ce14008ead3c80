#include "product/src/logic/models/ports_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velkin {
namespace {

std::shared_ptr<const std::string> name(const char* text) {
  return std::make_shared<const std::string>(text);
}

// A small list in display order, with the kinds of rows a search has to tell apart.
std::shared_ptr<const std::vector<PortRow>> sampleRows() {
  const auto svchost = name("svchost.exe");
  return std::make_shared<const std::vector<PortRow>>(std::vector<PortRow>{
      {"TCP", "0.0.0.0:135", 135, 1000, "LISTENING", svchost},
      {"TCP", "[::]:445", 445, 4, "listening", name("System")},
      {"TCP", "127.0.0.1:1434", 1434, 2222, "LISTENING", name("sqlservr.exe")},
      {"UDP", "[FE80::1%7]:5353", 5353, 4321, std::nullopt, nullptr},
      {"TCP", "127.0.0.1:8080", 8080, 12, "ABH\xC3\x96REN",
       name("N\xC3\x96"
            "DE.exe")},
      {"TCP", "127.0.0.1:4000", 4000, 1234, "TIME_WAIT", nullptr, "127.0.0.1:9"},
      {"TCP", "192.168.1.5:50123", 50123, 1234, "ESTABLISHED", svchost, "151.101.1.69:993"},
      {"TCP", "0.0.0.0:3000", 3000, 4312, "LISTENING", name("node.exe"), "0.0.0.0:0",
       std::make_shared<const ProcessDetails>(
           ProcessDetails{.path = "C:\\Tools\\Node\\node.exe",
                          .user = "PC\\Alice",
                          .description = "Node.js JavaScript Runtime",
                          .services = {"Dnscache", "W\xC3\x9CRFEL"}})},
      {"TCP", "[::]:22", 22, 0, "LISTENING", nullptr, "[::]:0",
       std::make_shared<const ProcessDetails>(ProcessDetails{.user = "root"}),
       OwnerStatus::notVisible},
  });
}

std::vector<std::int64_t> ports(const FilteredRows& rows) {
  std::vector<std::int64_t> result;
  for (const PortRow& row : rows) result.push_back(row.port());
  return result;
}

TEST(PortsStateTest, FilteredByToggleThenKey) {
  const struct {
    std::string query;
    bool showAll;
    std::vector<std::int64_t> expected;
  } cases[] = {
      {"", false, {135, 445, 1434, 5353, 3000, 22}},  // listening in any case, every UDP row
      {"", true, {135, 445, 1434, 5353, 8080, 4000, 50123, 3000, 22}},
      {"   \t", false, {135, 445, 1434, 5353, 3000, 22}},  // blank means no query
      {"  SQL ", false, {1434}},                           // trimmed and lower-cased
      {"4", true, {445, 1434, 4000}},  // ports with a 4; the PID only for process 4
      {"4", false, {445, 1434}},
      {"0", true, {135, 1434, 5353, 8080, 4000, 50123, 3000}},  // an unseen owner has no PID 0
      {"80", true, {5353, 8080}},  // fe80 in the address, then the port
      {"::", true, {445, 5353, 22}},
      {"127.0.0.1", true, {1434, 8080, 4000}},
      {"fe80", true, {5353}},  // the address is lower-cased before the test
      {"SVCHOST", true, {135, 50123}},
      {"n\xC3\xB6"
       "de",
       true,
       {8080}},                        // non-ASCII names lower-case too
      {"de.EXE", true, {8080, 3000}},  // an ASCII key in a name with other letters
      {"\xC3\x96", true, {8080}},      // a non-ASCII key alone
      {"1234", true, {4000, 50123}},   // PID equals the key
      {"123", true, {50123}},          // a PID is never a substring match
      {"12", true, {1434, 8080, 4000, 50123}},
      {"-1", true, {}},
      {"tools\\node", true, {3000}},    // the owner's path,
      {"javascript", true, {3000}},     // its description,
      {"dnscache", true, {3000}},       // its services,
      {"w\xC3\xBCrfel", true, {3000}},  // lower-cased as names are,
      {"alice", true, {3000}},          // its user,
      {"root", true, {22}},             // and the user of a socket whose owner cannot be seen
      {"151.101", true, {50123}},       // the remote address of a connection
      {"0.0.0.0:0", true, {}},          // a listening row has none
      {"listening", true, {}},          // state and protocol take no part
      {"tcp", true, {}},
  };
  const auto rows = sampleRows();
  for (const auto& c : cases) {
    const PortsState state(PortsPhase::ready, rows, c.query, c.showAll);
    EXPECT_EQ(ports(state.filtered()), c.expected)
        << "query '" << c.query << "' showAll " << c.showAll;
    EXPECT_EQ(state.anyListed(), !c.expected.empty()) << "query '" << c.query << "'";
  }
}

TEST(PortsStateTest, FilteredOfNoRowsIsEmpty) {
  for (const char* query : {"", "4", "x"}) {
    for (bool showAll : {false, true}) {
      EXPECT_TRUE(
          PortsState(PortsPhase::ready, std::vector<PortRow>{}, query, showAll).filtered().empty());
    }
  }
}

TEST(PortsStateTest, FilteredViewOutlivesItsState) {
  FilteredRows view(nullptr);
  {
    auto state = std::make_shared<const PortsState>(PortsPhase::ready, sampleRows(), "4", true);
    view = state->filtered();
  }
  ASSERT_EQ(view.size(), 3u);
  EXPECT_EQ(view[2].localAddress(), "127.0.0.1:4000");
  EXPECT_EQ(view.toVector().size(), 3u);
}

TEST(PortsStateTest, CopyWithReplacesOnlyWhatIsPassed) {
  const auto rows = sampleRows();
  const PortsState failed(PortsPhase::failed, rows, "sql", true, "netstat failed");

  const auto same = failed.copyWith();
  EXPECT_NE(same.get(), &failed);
  EXPECT_EQ(same->phase(), PortsPhase::failed);
  EXPECT_EQ(same->sharedRows(), rows);  // shared, not copied
  EXPECT_EQ(same->error(), "netstat failed");
  EXPECT_EQ(same->query(), "sql");
  EXPECT_TRUE(same->showAll());

  const auto queried = failed.copyWith(std::string(" 80 "));
  EXPECT_EQ(queried->query(), " 80 ");
  EXPECT_TRUE(queried->showAll());

  const auto toggled = failed.copyWith(std::nullopt, false);
  EXPECT_EQ(toggled->query(), "sql");
  EXPECT_FALSE(toggled->showAll());

  EXPECT_EQ(failed.query(), "sql");  // the original stays as it was
  EXPECT_TRUE(failed.showAll());
}

TEST(PortsStateTest, ALiveErrorTravelsWithCopiesUntilReplaced) {
  const auto rows = sampleRows();
  const PortsState ready(PortsPhase::ready, rows, "sql", true);
  EXPECT_FALSE(ready.liveError());
  const auto failedUpdate = ready.withLiveError("Cannot read the socket tables");
  EXPECT_EQ(failedUpdate->liveError(), "Cannot read the socket tables");
  EXPECT_EQ(failedUpdate->sharedRows(), rows);
  EXPECT_EQ(failedUpdate->query(), "sql");
  EXPECT_TRUE(failedUpdate->showAll());
  EXPECT_EQ(failedUpdate->copyWith(std::string("80"))->liveError(),
            "Cannot read the socket tables");
  EXPECT_FALSE(failedUpdate->withLiveError(std::nullopt)->liveError());
}

TEST(PortsStateTest, InitialIsOneSharedLoadingState) {
  const auto initial = PortsState::initial();
  EXPECT_EQ(initial, PortsState::initial());
  EXPECT_EQ(initial->phase(), PortsPhase::loading);
  EXPECT_TRUE(initial->rows().empty());
  EXPECT_FALSE(initial->error());
  EXPECT_EQ(initial->query(), "");
  EXPECT_FALSE(initial->showAll());
  EXPECT_LT(PortsPhase::loading, PortsPhase::ready);
  EXPECT_LT(PortsPhase::ready, PortsPhase::failed);
}

}  // namespace
}  // namespace velkin
