#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The English texts of the port list screen.
class AppStringsEn final : public AppStrings {
 public:
  std::string_view loading() const override { return "Asking Windows about open ports…"; }
  std::string_view failedTitle() const override { return "Could not read the port list"; }
  std::string_view retry() const override { return "Try again"; }
  std::string_view noPortsTitle() const override { return "No open ports"; }
  std::string_view noPortsSubtitle() const override {
    return "Nothing is listening right now — unusual, but honest.";
  }
  std::string_view showAll() const override { return "All connections"; }
  std::string_view refresh() const override { return "Refresh"; }
  std::string_view searchHint() const override { return "Search by port, process or PID"; }
  std::string_view noMatches() const override { return "Nothing matches the search"; }
  std::string_view copied() const override { return "Copied"; }

  std::string foundLine(std::size_t count) const override {
    if (count == 1) return "1 connection";
    return std::to_string(count) + " connections";
  }
};

}  // namespace

const AppStrings& appStringsEn() {
  static const AppStringsEn strings;
  return strings;
}

}  // namespace velkin
