#include "product/src/logic/models/port_row.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "runtime/text/case_mapping.h"
#include "runtime/text/visible_text.h"

namespace velkin {
namespace {

constexpr std::string_view kListening = "LISTENING";

bool isAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool equalsAsciiUpperCased(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
    if (c != upper[i]) return false;
  }
  return true;
}

}  // namespace

PortRow::PortRow(std::string protocol, std::string localAddress, std::int64_t port,
                 std::int64_t pid, std::optional<std::string> state,
                 std::shared_ptr<const std::string> processName, std::string foreignAddress,
                 std::shared_ptr<const ProcessDetails> details, OwnerStatus ownerStatus,
                 OtherHolders otherHolders, std::optional<bool> ipv6Only)
    : protocol_(std::move(protocol)),
      localAddress_(std::move(localAddress)),
      port_(port),
      pid_(pid),
      state_(std::move(state)),
      processName_(std::move(processName)),
      foreignAddress_(std::move(foreignAddress)),
      details_(std::move(details)),
      ownerStatus_(ownerStatus),
      otherHolders_(otherHolders && !otherHolders->empty() ? std::move(otherHolders) : nullptr),
      ipv6Only_(ipv6Only) {}

std::span<const SocketHolder> PortRow::otherHolders() const {
  if (!otherHolders_) return {};
  return *otherHolders_;
}

std::vector<std::int64_t> PortRow::holderPids() const {
  std::vector<std::int64_t> pids;
  if (ownerStatus_ != OwnerStatus::known) return pids;
  pids.reserve(1 + otherHolders().size());
  pids.push_back(pid_);
  for (const SocketHolder& holder : otherHolders()) pids.push_back(holder.pid);
  return pids;
}

bool sameHolders(const PortRow& a, const PortRow& b) {
  if (a.pid() != b.pid() || a.ownerStatus() != b.ownerStatus()) return false;
  if (a.sharedOtherHolders() == b.sharedOtherHolders()) return true;
  const std::span<const SocketHolder> first = a.otherHolders(), second = b.otherHolders();
  return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                    [](const SocketHolder& x, const SocketHolder& y) { return x.pid == y.pid; });
}

bool isListeningState(const std::optional<std::string>& state) {
  if (!state) return true;
  // Non-ASCII letters can upper-case into ASCII ones (ı to I, ſ to S): those take the full path.
  if (isAscii(*state)) return equalsAsciiUpperCased(*state, kListening);
  return runtime::toUpper(*state) == kListening;
}

bool PortRow::foreignUnspecified() const {
  return state_ && (foreignAddress_ == "0.0.0.0:0" || foreignAddress_ == "[::]:0");
}

bool PortRow::isListening() const {
  return foreignUnspecified() || isListeningState(state_);
}

std::string_view PortRow::remoteAddress() const {
  if (!state_ || isListening()) return {};
  return foreignAddress_;
}

std::string PortRow::copyText() const {
  std::string text;
  text.reserve(protocol_.size() + 48 + (processName_ ? processName_->size() : 0));
  text += protocol_;
  text += " :";
  text += std::to_string(port_);
  text += " \u2014 ";
  text += ownerText();
  return text;
}

std::string PortRow::ownerText() const {
  switch (ownerStatus_) {
    case OwnerStatus::noProcess:
      return "no process";
    case OwnerStatus::notVisible: {
      // Another user's process, or one of another PID namespace, which no one here can see.
      const bool outside = details_ && details_->pathGap == PathGap::outsideView;
      const std::string what =
          outside ? "process outside this system's view" : "process not visible";
      if (details_ && details_->user) {
        return what + " (socket opened by " + runtime::visibleText(*details_->user) + ")";
      }
      return what;
    }
    case OwnerStatus::known:
      break;
  }
  const std::string pidText = std::to_string(pid_);
  std::string text = processName_ ? runtime::visibleText(*processName_) : "PID " + pidText;
  text += " (";
  text += pidText;
  text += ")";
  return text;
}

// Each of these moves the whole row, so that the fields it does not set come along as they are.
PortRow PortRow::withProcessName(std::shared_ptr<const std::string> processName) && {
  PortRow row = std::move(*this);
  row.processName_ = std::move(processName);
  return row;
}

PortRow PortRow::withDetails(std::shared_ptr<const ProcessDetails> details) && {
  PortRow row = std::move(*this);
  row.details_ = std::move(details);
  return row;
}

PortRow PortRow::withOtherHolders(OtherHolders otherHolders) && {
  PortRow row = std::move(*this);
  row.otherHolders_ = otherHolders && !otherHolders->empty() ? std::move(otherHolders) : nullptr;
  return row;
}

PortRow PortRow::withTraffic(ConnectionTraffic traffic) && {
  PortRow row = std::move(*this);
  row.traffic_ = traffic;
  return row;
}

PortRow PortRow::withPlace(std::shared_ptr<const NetworkPlace> place) && {
  PortRow row = std::move(*this);
  row.place_ = std::move(place);
  return row;
}

PortRow PortRow::withRelay(std::shared_ptr<const RelayedOwner> relay) && {
  PortRow row = std::move(*this);
  row.relay_ = std::move(relay);
  return row;
}

PortRow PortRow::withPortName(std::shared_ptr<const std::string> portName) && {
  portName_ = std::move(portName);
  return std::move(*this);
}

PortRowIdentity identityOf(const PortRow& row) {
  return {row.protocol(), row.localAddress(), row.foreignAddress(), row.pid(),
          row.place() ? row.place()->key : 0};
}

std::size_t PortRowIdentityHash::operator()(const PortRowIdentity& identity) const {
  const std::hash<std::string_view> text;
  std::size_t hash = text(identity.localAddress);
  const auto mix = [&hash](std::size_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
  };
  mix(text(identity.foreignAddress));
  mix(text(identity.protocol));
  mix(std::hash<std::int64_t>()(identity.pid));
  mix(std::hash<std::uint64_t>()(identity.place));
  return hash;
}

}  // namespace velkin
