#include "product/src/logic/ending/end_offer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velkin {
namespace {

PortRow rowOf(std::int64_t pid, const char* name, ProcessDetails details = {},
              OwnerStatus status = OwnerStatus::known) {
  return {"TCP",       "0.0.0.0:3000",
          3000,        pid,
          "LISTENING", name ? std::make_shared<const std::string>(name) : nullptr,
          "0.0.0.0:0", std::make_shared<const ProcessDetails>(std::move(details)),
          status};
}

TEST(EndOfferTest, OnlyAKnownProcessThatIsNeitherOursNorTheSystemsIsOffered) {
  const EndRules linux{.ownPid = 777, .windows = false};
  const EndRules windows{.ownPid = 777, .windows = true};
  const struct {
    PortRow row;
    EndRules rules;
    EndRefusal expected;
  } cases[] = {
      {rowOf(4312, "node"), linux, EndRefusal::none},
      {rowOf(4312, "node.exe"), windows, EndRefusal::none},
      {rowOf(777, "velkin"), linux, EndRefusal::ownProcess},
      {rowOf(777, "velkin.exe"), windows, EndRefusal::ownProcess},
      {rowOf(4321, nullptr), windows, EndRefusal::noProcess},  // not in the process snapshot
      {rowOf(0, nullptr, {.user = "root"}, OwnerStatus::notVisible), linux, EndRefusal::noProcess},
      {rowOf(0, nullptr, {}, OwnerStatus::noProcess), linux, EndRefusal::noProcess},
      {rowOf(0, "System Idle Process"), windows, EndRefusal::systemProcess},
      {rowOf(4, "System"), windows, EndRefusal::systemProcess},
      {rowOf(1, "systemd"), linux, EndRefusal::systemProcess},
      {rowOf(4, "kworker"), linux, EndRefusal::none},  // PID 4 is a plain process on Linux
      {rowOf(612, "LSASS.EXE"), windows, EndRefusal::criticalProcess},
      {rowOf(540, "csrss.exe"), windows, EndRefusal::criticalProcess},
      {rowOf(700, "services.exe"), windows, EndRefusal::criticalProcess},
      {rowOf(701, "myservices.exe"), windows, EndRefusal::none},
      {rowOf(900, "guard.exe", {.critical = true}), windows, EndRefusal::criticalProcess},
      {rowOf(2, "kthreadd"), linux, EndRefusal::criticalProcess},
      {rowOf(93, "ksmbd", {.parentPid = 2}), linux, EndRefusal::criticalProcess},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(endRefusalFor(c.row, c.rules), c.expected)
        << c.row.copyText() << (c.rules.windows ? " on Windows" : " on Linux");
  }
}

}  // namespace
}  // namespace velkin
