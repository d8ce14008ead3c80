#include "product/src/logic/models/row_query.h"

#include <charconv>
#include <optional>
#include <unordered_map>
#include <utility>

#include "product/src/logic/models/row_filters.h"
#include "runtime/text/case_mapping.h"
#include "runtime/text/white_space.h"

namespace velkin {
namespace {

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

// The whole of `text` as a decimal number without sign; none otherwise.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// The words of a query: split at white space outside double quotes, the quotes left out.
struct Token {
  std::string text;
  std::size_t colon = std::string::npos;  // of the first colon outside quotes, in `text`
};

std::vector<Token> tokensOf(std::string_view query) {
  std::vector<Token> tokens;
  Token current;
  bool inQuotes = false;
  bool started = false;
  for (std::size_t i = 0; i < query.size();) {
    if (!inQuotes) {
      if (const std::size_t space = runtime::whiteSpaceLengthAt(query, i); space > 0) {
        if (started && !current.text.empty()) tokens.push_back(std::move(current));
        current = {};
        started = false;
        i += space;
        continue;
      }
    }
    const char c = query[i++];
    started = true;
    if (c == '"') {
      inQuotes = !inQuotes;
      continue;
    }
    if (c == ':' && !inQuotes && current.colon == std::string::npos) {
      current.colon = current.text.size();
    }
    current.text += c;
  }
  if (started && !current.text.empty()) tokens.push_back(std::move(current));
  return tokens;
}

enum class Key {
  port,
  pid,
  process,
  user,
  protocol,
  state,
  local,
  remote,
  service,
  container,
  netns
};

std::optional<Key> keyNamed(std::string_view name) {
  const std::string lower = runtime::toLower(name);
  static constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"port", Key::port},           {"pid", Key::pid},
      {"process", Key::process},     {"name", Key::process},
      {"user", Key::user},           {"proto", Key::protocol},
      {"state", Key::state},         {"local", Key::local},
      {"remote", Key::remote},       {"service", Key::service},
      {"container", Key::container}, {"netns", Key::netns},
  };
  for (const auto& [keyName, key] : kKeys) {
    if (lower == keyName) return key;
  }
  return std::nullopt;
}

// A state word as terms compare it: lower-cased, "-" as "_".
std::string stateWord(std::string_view text) {
  std::string word = runtime::toLower(text);
  for (char& c : word) {
    if (c == '-') c = '_';
  }
  return word;
}

}  // namespace

// One key's test, with each alternative of its value worked out once.
struct RowQuery::Term {
  Key key = Key::port;
  bool excludes = false;
  std::vector<std::string> texts;                             // lower-cased, for the text keys
  std::vector<std::pair<std::int64_t, std::int64_t>> ranges;  // port and pid: first, last

  bool holds(const PortRow& row) { return matches(row) != excludes; }

  bool matches(const PortRow& row) {
    switch (key) {
      case Key::port:
        for (const auto& [first, last] : ranges) {
          if (row.port() >= first && row.port() <= last) return true;
        }
        return false;
      case Key::pid:
        if (row.ownerStatus() != OwnerStatus::known) return false;
        for (const auto& [first, last] : ranges) {
          if (row.pid() >= first && row.pid() <= last) return true;
        }
        return false;
      case Key::protocol: {
        const bool tcp = row.protocol() == "TCP";
        const char family = isIpv6Row(row) ? '6' : '4';
        for (const std::string& text : texts) {
          const std::string_view name = tcp ? "tcp" : "udp";
          if (text == name || (text.size() == 4 && text.starts_with(name) && text[3] == family)) {
            return true;
          }
        }
        return false;
      }
      case Key::state: {
        if (!row.state()) return false;
        const std::string word = stateWord(*row.state());
        for (const std::string& text : texts) {
          if (text == word) return true;
        }
        return false;
      }
      case Key::process:
        return row.processName() && sharedContainsAny(*row.processName());
      case Key::user:
        return row.details() && row.details()->user && sharedContainsAny(*row.details()->user);
      case Key::local:
        return containsAny(row.localAddress());
      case Key::remote:
        return containsAny(row.remoteAddress());
      case Key::service:
        if (row.portName() && sharedContainsAny(*row.portName())) return true;
        if (!row.details()) return false;
        for (const std::string& service : row.details()->services) {
          if (sharedContainsAny(service)) return true;
        }
        return false;
      case Key::container: {
        // The container the socket lives in, or the one a relay passes it on to: by its name,
        // its id or its runtime.
        const ContainerRef* container =
            row.place() && row.place()->container   ? &*row.place()->container
            : row.relay() && row.relay()->container ? &*row.relay()->container
                                                    : nullptr;
        return container && (containsAny(container->shownName()) || containsAny(container->id) ||
                             containsAny(container->runtime));
      }
      case Key::netns:
        // A namespace other than the system's own, as csv and json name it.
        return row.place() && containsAny(row.place()->namespaceText());
    }
    return false;
  }

  bool containsAny(std::string_view text) {
    runtime::toLowerInto(text, lower_);
    for (const std::string& wanted : texts) {
      if (lower_.find(wanted) != std::string::npos) return true;
    }
    return false;
  }

  // A text that every row of a process (or of a port) shares is tested once per search.
  bool sharedContainsAny(const std::string& text) {
    const auto [known, added] = shared_.try_emplace(&text, false);
    if (added) known->second = containsAny(text);
    return known->second;
  }

  std::string lower_;
  std::unordered_map<const std::string*, bool> shared_;
};

// A plain word, with what can be worked out once per search worked out up front.
class RowQuery::WordMatcher {
 public:
  explicit WordMatcher(std::string key) : key_(std::move(key)) {
    // Only a key of digits and minus signs can occur in a decimal number.
    portMayMatch_ = key_.find_first_not_of("-0123456789") == std::string::npos;
    // The PID test is an exact match of its decimal form, so the key must be one.
    std::int64_t value = 0;
    const auto result = std::from_chars(key_.data(), key_.data() + key_.size(), value);
    char buffer[24];
    if (result.ec == std::errc() && result.ptr == key_.data() + key_.size() &&
        decimal(value, buffer) == key_) {
      pid_ = value;
    }
    // Lower-casing changes letters only, and never turns a letter into anything but letters and
    // marks. So an ASCII key without letters (a port, an address, a PID) is found in a text
    // exactly where it is found in the text's lower-cased form.
    caseless_ = true;
    for (const char c : key_) {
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
    if (row.details() && detailsMatch(*row.details())) return true;
    return row.portName() && portNameMatches(*row.portName());
  }

 private:
  bool containsLowerCased(std::string_view text) {
    if (caseless_) return text.find(key_) != std::string_view::npos;
    if (const auto ascii = containsAsciiFolded(text)) return *ascii;
    runtime::toLowerInto(text, buffer_);  // one buffer for the whole search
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
  // details, so each is searched once per search.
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

  // Port names are shared by every row of a port and protocol.
  bool portNameMatches(const std::string& name) {
    const auto [known, added] = portNamesMatched_.try_emplace(&name, false);
    if (added) known->second = containsLowerCased(name);
    return known->second;
  }

  std::string key_;
  std::unordered_map<const ProcessDetails*, bool> detailsMatched_;
  std::unordered_map<const std::string*, bool> portNamesMatched_;
  bool portMayMatch_ = false;
  bool caseless_ = false;
  std::optional<std::int64_t> pid_;
  std::string buffer_;
};

RowQuery::RowQuery(std::string_view query) {
  for (Token& token : tokensOf(query)) {
    std::string_view text = token.text;
    std::size_t colon = token.colon;
    const bool excludes = text.size() > 1 && text.front() == '-';
    std::optional<Key> key;
    if (colon != std::string::npos && colon + 1 < text.size()) {
      key = keyNamed(text.substr(excludes ? 1 : 0, colon - (excludes ? 1 : 0)));
    }
    if (!key) {
      words_.push_back(std::make_unique<WordMatcher>(runtime::toLower(text)));
      continue;
    }
    Term term;
    term.key = *key;
    term.excludes = excludes;
    std::string_view value = text.substr(colon + 1);
    while (true) {
      const std::size_t bar = value.find('|');
      const std::string_view alternative = value.substr(0, bar);
      if (*key == Key::port || *key == Key::pid) {
        const std::size_t dash = alternative.find('-', 1);
        const auto first = wholeNumber(alternative.substr(0, dash));
        const auto last =
            dash == std::string_view::npos ? first : wholeNumber(alternative.substr(dash + 1));
        if (first && last) term.ranges.emplace_back(*first, *last);
      } else if (*key == Key::state) {
        term.texts.push_back(stateWord(alternative));
      } else if (!alternative.empty()) {
        term.texts.push_back(runtime::toLower(alternative));
      }
      if (bar == std::string_view::npos) break;
      value = value.substr(bar + 1);
    }
    terms_.push_back(std::move(term));
  }
}

RowQuery::~RowQuery() = default;
RowQuery::RowQuery(RowQuery&&) noexcept = default;
RowQuery& RowQuery::operator=(RowQuery&&) noexcept = default;

bool RowQuery::empty() const {
  return terms_.empty() && words_.empty();
}

bool RowQuery::matches(const PortRow& row) {
  for (Term& term : terms_) {
    if (!term.holds(row)) return false;
  }
  for (const auto& word : words_) {
    if (!word->matches(row)) return false;
  }
  return true;
}

}  // namespace velkin
