#include "product/src/logic/ending/end_offer.h"

#include <string_view>

namespace velkin {
namespace {

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The processes Windows stops with a blue screen when they end.
bool isWindowsCriticalName(std::string_view name) {
  constexpr std::string_view kCritical[] = {"csrss.exe",    "wininit.exe", "winlogon.exe",
                                            "services.exe", "lsass.exe",   "smss.exe"};
  for (const std::string_view critical : kCritical) {
    if (equalsIgnoringAsciiCase(name, critical)) return true;
  }
  return false;
}

}  // namespace

EndRefusal endRefusalFor(const PortRow& row, const EndRules& rules) {
  if (row.ownerStatus() != OwnerStatus::known || !row.processName()) return EndRefusal::noProcess;
  if (row.pid() == rules.ownPid) return EndRefusal::ownProcess;
  const ProcessDetails* details = row.details().get();
  if (rules.windows) {
    if (row.pid() == 0 || row.pid() == 4) return EndRefusal::systemProcess;
    if (isWindowsCriticalName(*row.processName()) || (details && details->critical)) {
      return EndRefusal::criticalProcess;
    }
    return EndRefusal::none;
  }
  if (row.pid() <= 1) return EndRefusal::systemProcess;
  // Kernel threads are PID 2 (kthreadd) and its children.
  if (row.pid() == 2 || (details && details->parentPid == 2)) return EndRefusal::criticalProcess;
  return EndRefusal::none;
}

}  // namespace velkin
