#include "product/src/logic/models/ports_state.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "runtime/text/case_mapping.h"
#include "runtime/text/white_space.h"

namespace velkin {
namespace {

const PortsState::Rows& emptyRows() {
  static const PortsState::Rows kRows = std::make_shared<const std::vector<PortRow>>();
  return kRows;
}

std::string_view decimal(std::int64_t value, char (&buffer)[24]) {
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char asciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// The search of `filtered` for one non-empty key, with what can be worked out once per call
// worked out up front.
class RowMatcher {
 public:
  explicit RowMatcher(std::string_view key) : key_(key) {
    // Only a key of digits and minus signs can occur in a decimal number.
    portMayMatch_ = key.find_first_not_of("-0123456789") == std::string_view::npos;
    // The PID test is an exact match of its decimal form, so the key must be one.
    std::int64_t value = 0;
    const auto result = std::from_chars(key.data(), key.data() + key.size(), value);
    char buffer[24];
    if (result.ec == std::errc() && result.ptr == key.data() + key.size() &&
        decimal(value, buffer) == key) {
      pid_ = value;
    }
    // Lower-casing changes letters only, and never turns a letter into anything but letters and
    // marks. So an ASCII key without letters (a port, an address, a PID) is found in a text
    // exactly where it is found in the text's lower-cased form.
    caseless_ = true;
    for (const char c : key) {
      if (static_cast<unsigned char>(c) >= 0x80 || isAsciiLetter(c)) caseless_ = false;
    }
  }

  bool matches(const PortRow& row) {
    if (portMayMatch_) {
      char buffer[24];
      if (decimal(row.port(), buffer).find(key_) != std::string_view::npos) return true;
    }
    if (const auto& name = row.processName()) {
      if (containsLowerCased(*name)) return true;
    }
    if (containsLowerCased(row.localAddress())) return true;
    if (containsLowerCased(row.remoteAddress())) return true;
    if (pid_ && row.ownerStatus() == OwnerStatus::known && row.pid() == *pid_) return true;
    if (row.place() && placeMatches(*row.place())) return true;
    if (row.relay() && relayMatches(*row.relay())) return true;
    return row.details() && detailsMatch(*row.details());
  }

 private:
  bool containsLowerCased(std::string_view text) {
    if (caseless_) return text.find(key_) != std::string_view::npos;
    if (const auto ascii = containsAsciiFolded(text)) return *ascii;
    runtime::toLowerInto(text, buffer_);  // one buffer for the whole call
    return std::string_view(buffer_).find(key_) != std::string_view::npos;
  }

  // The search in place for a text of ASCII characters only (most names and every address);
  // none for any other text.
  std::optional<bool> containsAsciiFolded(std::string_view text) const {
    unsigned char bits = 0;  // a branch-free pass that the compiler vectorises
    for (const char c : text) bits |= static_cast<unsigned char>(c);
    if (bits & 0x80) return std::nullopt;
    const std::size_t length = key_.size();
    for (std::size_t start = 0; start + length <= text.size(); ++start) {
      if (asciiLower(text[start]) != key_[0]) continue;
      std::size_t i = 1;
      while (i < length && asciiLower(text[start + i]) == key_[i]) ++i;
      if (i == length) return true;
    }
    return false;
  }

  // The path, description, services and user of a process; every row of the process shares its
  // details, so each is searched once per call.
  bool detailsMatch(const ProcessDetails& details) {
    const auto [known, added] = detailsMatched_.try_emplace(&details, false);
    if (!added) return known->second;
    const auto contains = [this](const std::optional<std::string>& text) {
      return text && containsLowerCased(*text);
    };
    bool found = contains(details.path) || contains(details.description) || contains(details.user);
    for (const std::string& service : details.services)
      found = found || containsLowerCased(service);
    known->second = found;
    return found;
  }

  // Where a socket of another network namespace lives: its container and the namespace's name.
  bool placeMatches(const NetworkPlace& place) {
    if (place.name && containsLowerCased(*place.name)) return true;
    return place.container && containerMatches(*place.container);
  }
  bool containerMatches(const ContainerRef& container) {
    return containsLowerCased(container.shownName()) || containsLowerCased(container.runtime) ||
           containsLowerCased(container.id);
  }
  // What a relay passes the port on to: the distribution, the container, the process there.
  bool relayMatches(const RelayedOwner& relay) {
    if (relay.distribution && containsLowerCased(*relay.distribution)) return true;
    if (relay.container && containerMatches(*relay.container)) return true;
    return relay.listener && relay.listener->processName() &&
           containsLowerCased(*relay.listener->processName());
  }

  std::string_view key_;
  std::unordered_map<const ProcessDetails*, bool> detailsMatched_;
  bool portMayMatch_ = false;
  bool caseless_ = false;
  std::optional<std::int64_t> pid_;
  std::string buffer_;
};

void prefetchTexts(const PortRow& row) {
#if defined(__GNUC__)
  __builtin_prefetch(row.localAddress().data());
  if (row.processName()) __builtin_prefetch(row.processName()->data());
#else
  (void)row;
#endif
}

}  // namespace

PortsState::PortsState(PortsPhase phase, Rows rows, std::string query, bool showAll,
                       std::optional<std::string> error)
    : phase_(phase),
      rows_(rows ? std::move(rows) : emptyRows()),
      error_(std::move(error)),
      query_(std::move(query)),
      showAll_(showAll) {}

PortsState::PortsState(PortsPhase phase, std::vector<PortRow> rows, std::string query, bool showAll,
                       std::optional<std::string> error)
    : PortsState(phase, std::make_shared<const std::vector<PortRow>>(std::move(rows)),
                 std::move(query), showAll, std::move(error)) {}

std::shared_ptr<const PortsState> PortsState::initial() {
  static const std::shared_ptr<const PortsState> kState =
      std::make_shared<const PortsState>(PortsPhase::loading, emptyRows(), std::string(), false);
  return kState;
}

std::shared_ptr<const PortsState> PortsState::copyWith(std::optional<std::string> query,
                                                       std::optional<bool> showAll) const {
  auto state = std::make_shared<PortsState>(phase_, rows_, query ? std::move(*query) : query_,
                                            showAll.value_or(showAll_), error_);
  state->liveError_ = liveError_;
  return state;
}

std::shared_ptr<const PortsState> PortsState::withLiveError(
    std::optional<std::string> liveError) const {
  auto state = std::make_shared<PortsState>(phase_, rows_, query_, showAll_, error_);
  state->liveError_ = std::move(liveError);
  return state;
}

FilteredRows PortsState::filtered() const {
  const std::string key = runtime::toLower(runtime::trim(query_));
  if (showAll_ && key.empty()) return FilteredRows(rows_);

  const std::vector<PortRow>& rows = *rows_;
  std::vector<std::uint32_t> indices;
  RowMatcher matcher(key);
  // The row texts live on the heap in scan order, not display order: fetch a few rows ahead.
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!key.empty() && i + kAhead < rows.size()) prefetchTexts(rows[i + kAhead]);
    const PortRow& row = rows[i];
    if (!showAll_ && !row.isListening()) continue;
    if (!key.empty() && !matcher.matches(row)) continue;
    indices.push_back(static_cast<std::uint32_t>(i));
  }
  return FilteredRows(rows_, std::move(indices));
}

}  // namespace velkin
