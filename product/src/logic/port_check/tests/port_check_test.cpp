#include "product/src/logic/port_check/port_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

// Answers with a free port and keeps each question.
class RecordingSource : public PortFactsSource {
 public:
  mutable std::vector<PortQuestion> questions;

  runtime::Future<PortFacts> facts(PortQuestion question) const override {
    PortFacts facts{.port = question.port};
    for (const PortProtocol protocol : question.protocols) {
      facts.families.push_back({protocol, AddressFamily::ipv4, {}, {}, {}});
    }
    if (question.askHttpService) facts.httpService = HttpServiceFacts{};
    questions.push_back(std::move(question));
    return runtime::makeReadyFuture(std::move(facts));
  }
  runtime::Future<HttpServiceFacts> httpService() const override {
    return runtime::makeReadyFuture(HttpServiceFacts{});
  }
};

PortRow systemRow(std::int64_t port, const char* protocol = "TCP") {
  return PortRow(protocol, "0.0.0.0:" + std::to_string(port), port, 4, std::nullopt,
                 std::make_shared<const std::string>("System"));
}

TEST(CheckPortTest, AsksForTheProtocolsAndForHttpSysOnlyWhereTheSystemHoldsThePort) {
  runtime::RunLoop loop;
  RecordingSource source;
  const std::vector<PortRow> rows = {systemRow(80), systemRow(5353, "UDP")};

  const PortCheckReport both = loop.wait(checkPort(source, 80, std::nullopt, rows));
  ASSERT_EQ(both.checks.size(), 2u);
  EXPECT_EQ(both.port, 80);
  ASSERT_EQ(source.questions.size(), 1u);
  EXPECT_EQ(source.questions[0].protocols,
            (std::vector<PortProtocol>{PortProtocol::tcp, PortProtocol::udp}));
  EXPECT_TRUE(source.questions[0].askHttpService);

  (void)loop.wait(checkPort(source, 5353, PortProtocol::udp, rows));
  EXPECT_EQ(source.questions[1].protocols, (std::vector<PortProtocol>{PortProtocol::udp}));
  EXPECT_FALSE(source.questions[1].askHttpService);  // a UDP socket is not HTTP.sys's
}

}  // namespace
}  // namespace velkin
