#include "product/src/ui/results_view/traffic_view_model.h"

#include <algorithm>
#include <cmath>

namespace velkin {
namespace {

std::string connectionKey(const PortRow& row) {
  std::string key = row.protocol();
  key += '|';
  key += row.localAddress();
  key += '|';
  key += row.foreignAddress();
  key += '|';
  key += std::to_string(row.pid());
  return key;
}

std::string amountText(double bytes, const AppStrings& strings) {
  const AppStrings::Traffic& texts = strings.traffic;
  std::size_t unit = 0;
  while (unit + 1 < std::size(texts.units) && bytes >= 1024) {
    bytes /= 1024;
    ++unit;
  }
  std::string text;
  if (unit > 0 && bytes < 9.95) {
    // Tenths, rounded, below ten of a unit: "1.2 KB".
    const long tenths = std::lround(bytes * 10);
    text = std::to_string(tenths / 10) + std::string(texts.decimalSeparator) +
           std::to_string(tenths % 10);
  } else {
    text = std::to_string(std::lround(bytes));
  }
  return text + "\u00A0" + std::string(texts.units[unit]);
}

std::string filled(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> gaps) {
  return AppStrings::withGaps(text, std::span(gaps.begin(), gaps.size()));
}

}  // namespace

std::string byteAmountText(std::uint64_t bytes, const AppStrings& strings) {
  return amountText(double(bytes), strings);
}

std::string byteRateText(double bytesPerSecond, const AppStrings& strings) {
  return amountText(std::max(bytesPerSecond, 0.0), strings) +
         std::string(strings.traffic.perSecond);
}

void TrafficRates::observe(const std::vector<PortRow>& rows, Clock::time_point now) {
  std::unordered_map<std::string, Seen> next;
  next.reserve(seen_.size());
  for (const PortRow& row : rows) {
    const ConnectionTraffic& traffic = row.traffic();
    if (!traffic.bytesSent || !traffic.bytesReceived) continue;
    Seen seen{.sent = *traffic.bytesSent,
              .received = *traffic.bytesReceived,
              .at = now,
              .rate = std::nullopt};
    std::string key = connectionKey(row);
    if (const auto before = seen_.find(key); before != seen_.end()) {
      const double seconds = std::chrono::duration<double>(now - before->second.at).count();
      if (seconds > 0 && seen.sent >= before->second.sent &&
          seen.received >= before->second.received) {
        seen.rate = TrafficRate{double(seen.sent - before->second.sent) / seconds,
                                double(seen.received - before->second.received) / seconds};
      }
    }
    next.emplace(std::move(key), seen);
  }
  seen_ = std::move(next);
}

std::optional<TrafficRate> TrafficRates::rateOf(const PortRow& row) const {
  if (!row.traffic().known()) return std::nullopt;
  const auto found = seen_.find(connectionKey(row));
  return found == seen_.end() ? std::nullopt : found->second.rate;
}

TileTraffic tileTraffic(const PortRow& row, const std::optional<TrafficRate>& rate,
                        const AppStrings& strings) {
  const ConnectionTraffic& traffic = row.traffic();
  if (!traffic.bytesSent || !traffic.bytesReceived) return {};
  const std::string sent = byteAmountText(*traffic.bytesSent, strings);
  const std::string received = byteAmountText(*traffic.bytesReceived, strings);
  TileTraffic tile{.sent = "\u2191 " + sent,
                   .received = "\u2193 " + received,
                   .spoken = {},
                   .spokenSent = sent,
                   .spokenReceived = received};
  if (rate) {
    const std::string sentRate = byteRateText(rate->sentPerSecond, strings);
    const std::string receivedRate = byteRateText(rate->receivedPerSecond, strings);
    tile.sent += " \u00B7 " + sentRate;
    tile.received += " \u00B7 " + receivedRate;
    tile.spokenSent = filled(strings.traffic.atRate, {{"{size}", sent}, {"{rate}", sentRate}});
    tile.spokenReceived =
        filled(strings.traffic.atRate, {{"{size}", received}, {"{rate}", receivedRate}});
  }
  tile.spoken = filled(strings.traffic.spoken,
                       {{"{sent}", tile.spokenSent}, {"{received}", tile.spokenReceived}});
  return tile;
}

DetailLine processTrafficLine(const PortRow& row, const std::vector<PortRow>& scan,
                              const AppStrings& strings) {
  const AppStrings::Traffic& texts = strings.traffic;
  DetailLine line{.field = DetailField::traffic,
                  .label = std::string(texts.field.label),
                  .value = {},
                  .known = false,
                  .copyName = {}};
  const std::vector<std::int64_t> pids = row.holderPids();
  std::uint64_t sent = 0, received = 0;
  bool counted = false, connections = false, udp = false, needsAdministrator = false;
  for (const PortRow& other : scan) {
    if (other.ownerStatus() != OwnerStatus::known ||
        std::find(pids.begin(), pids.end(), other.pid()) == pids.end()) {
      continue;
    }
    if (other.protocol() == "UDP") udp = true;
    if (other.protocol() != "TCP" || other.isListening()) continue;
    const ConnectionTraffic& traffic = other.traffic();
    connections = true;
    needsAdministrator = needsAdministrator || traffic.gap == TrafficGap::needsAdministrator;
    if (traffic.bytesSent && traffic.bytesReceived) {
      counted = true;
      sent += *traffic.bytesSent;
      received += *traffic.bytesReceived;
    }
  }
  if (counted) {
    line.value = filled(texts.totals, {{"{sent}", byteAmountText(sent, strings)},
                                       {"{received}", byteAmountText(received, strings)}});
    line.known = true;
    line.copyName = std::string(texts.field.copyName);
    line.copyValue = line.value;
  } else if (needsAdministrator) {
    line.value = std::string(texts.needsAdministrator);
  } else if (connections) {
    line.value = std::string(strings.unknownValue);
  } else {
    line.value = std::string(texts.noConnections);
  }
  if (udp && (counted || connections)) line.shortenedNote = std::string(texts.udpNote);
  return line;
}

}  // namespace velkin
