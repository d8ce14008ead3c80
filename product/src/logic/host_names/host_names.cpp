#include "product/src/logic/host_names/host_names.h"

#include <algorithm>
#include <utility>

namespace velkin {
namespace {

bool startsWithCaseless(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::string remoteHostOf(const PortRow& row) {
  std::string_view remote = row.remoteAddress();
  if (remote.empty()) return {};
  if (remote.starts_with('[')) {
    const std::size_t close = remote.find(']');
    return std::string(close == std::string_view::npos ? remote.substr(1)
                                                       : remote.substr(1, close - 1));
  }
  return std::string(remote.substr(0, remote.rfind(':')));
}

HostNames::HostNames(std::shared_ptr<const ReverseLookup> lookup)
    : HostNames(std::move(lookup), Limits{}, &Clock::now) {}

HostNames::HostNames(std::shared_ptr<const ReverseLookup> lookup, Limits limits,
                     std::function<Clock::time_point()> now)
    : lookup_(std::move(lookup)),
      limits_(limits),
      now_(std::move(now)),
      self_(std::make_shared<HostNames*>(this)) {}

HostNames::~HostNames() {
  *self_ = nullptr;
}

std::optional<std::optional<std::string>> HostNames::answeredLocally(const std::string& address) {
  std::string_view host = address;
  if (startsWithCaseless(host, "::ffff:") && host.find('.') != std::string_view::npos) {
    host.remove_prefix(7);
  }
  if (host.starts_with("127.") || host == "::1") return std::optional<std::string>("localhost");
  if (host.empty() || host == "0.0.0.0" || host == "::" || host == "*") {
    return std::optional<std::string>();
  }
  return std::nullopt;
}

std::optional<std::string> HostNames::knownName(const std::string& address) const {
  if (const auto local = answeredLocally(address)) return *local;
  const auto found = known_.find(address);
  if (found == known_.end()) return std::nullopt;
  return found->second.name;
}

std::optional<std::string> HostNames::nameOf(const std::string& address) {
  if (const auto local = answeredLocally(address)) return *local;
  const auto found = known_.find(address);
  if (found != known_.end() && found->second.until > now_()) return found->second.name;
  // Unknown, or its time is over: the old answer serves until the new one comes.
  ask(address);
  return found == known_.end() ? std::nullopt : found->second.name;
}

void HostNames::ask(const std::string& address) {
  if (waitingOrRunning_.contains(address)) return;
  waitingOrRunning_.insert(address);
  waiting_.push_front(address);
  if (waiting_.size() > limits_.waiting) {
    waitingOrRunning_.erase(waiting_.back());
    waiting_.pop_back();
  }
  startLookups();
}

void HostNames::startLookups() {
  while (running_ < limits_.atOnce && !waiting_.empty()) {
    std::string address = std::move(waiting_.front());
    waiting_.pop_front();
    ++running_;
    runtime::Future<std::optional<std::string>> answer = lookup_->nameOf(address);
    answer.whenSettled(
        [self = self_, address](const runtime::Future<std::optional<std::string>>& done) {
          HostNames* names = *self;
          if (!names) return;
          --names->running_;
          names->waitingOrRunning_.erase(address);
          std::optional<std::string> name;
          if (!done.error()) name = done.value();
          const bool named = name.has_value();
          names->remember(address, std::move(name));
          names->startLookups();
          if (names->running_ == 0 && names->waiting_.empty()) {
            for (const runtime::Promise<void>& promise : std::exchange(names->allResolved_, {})) {
              promise.resolve();
            }
          }
          if (named && names->onNamed_) names->onNamed_();
        });
  }
}

void HostNames::remember(const std::string& address, std::optional<std::string> name) {
  const Clock::time_point now = now_();
  const Clock::time_point until = now + (name ? limits_.found : limits_.notFound);
  known_[address] = {std::move(name), until};
  if (known_.size() <= limits_.remembered) return;
  // Over the limit: the names whose time ends first go, down to three quarters of it.
  std::vector<std::pair<Clock::time_point, std::string>> byEnd;
  byEnd.reserve(known_.size());
  for (const auto& [key, entry] : known_) byEnd.emplace_back(entry.until, key);
  const std::size_t keep = limits_.remembered * 3 / 4;
  std::nth_element(byEnd.begin(), byEnd.begin() + std::ptrdiff_t(byEnd.size() - keep), byEnd.end());
  for (std::size_t i = 0; i < byEnd.size() - keep; ++i) known_.erase(byEnd[i].second);
}

runtime::Future<void> HostNames::resolveAll(const std::vector<std::string>& addresses) {
  for (const std::string& address : addresses) {
    if (answeredLocally(address)) continue;
    if (known_.contains(address)) continue;
    ask(address);
  }
  if (running_ == 0 && waiting_.empty()) return runtime::makeReadyFuture();
  allResolved_.emplace_back();
  return allResolved_.back().future();
}

}  // namespace velkin
