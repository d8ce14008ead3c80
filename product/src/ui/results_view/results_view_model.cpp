#include "product/src/ui/results_view/results_view_model.h"

#include "product/src/ui/results_view/relay_texts.h"
#include "runtime/text/visible_text.h"

namespace velkin {

ResultsView resultsViewFor(const PortsState& state) {
  switch (state.phase()) {
    case PortsPhase::loading:
      return ResultsView::loading;
    case PortsPhase::failed:
      return ResultsView::failed;
    case PortsPhase::ready:
      break;
  }
  return state.rows().empty() ? ResultsView::emptyScan : ResultsView::list;
}

std::optional<MessageContent> messageFor(const PortsState& state, const AppStrings& strings) {
  switch (resultsViewFor(state)) {
    case ResultsView::failed:
      return MessageContent{MessageIcon::errorOutline, std::string(strings.failedTitle),
                            runtime::visibleText(state.error().value_or(std::string())),
                            std::string(strings.retry)};
    case ResultsView::emptyScan:
      return MessageContent{MessageIcon::lanOutline, std::string(strings.noPortsTitle),
                            std::string(strings.noPortsSubtitle), std::string(strings.retry)};
    case ResultsView::loading:
    case ResultsView::list:
      break;
  }
  return std::nullopt;
}

std::string portTileTitle(const PortRow& row, const AppStrings& strings) {
  switch (row.ownerStatus()) {
    case OwnerStatus::notVisible:
      return std::string(row.details() && row.details()->pathGap == PathGap::outsideView
                             ? strings.ownerOutsideView
                             : strings.ownerNotVisible);
    case OwnerStatus::noProcess:
      return std::string(strings.ownerNone);
    case OwnerStatus::known:
      break;
  }
  if (row.processName()) return runtime::visibleText(*row.processName());
  return "PID " + std::to_string(row.pid());
}

std::vector<std::string> hostedServices(const ProcessDetails& details) {
  std::vector<std::string> services;
  for (const std::string& service : details.services) {
    if (service.ends_with(".scope") || service.ends_with(".slice")) continue;
    services.push_back(service);
  }
  return services;
}

namespace {

// Who the owner is at a glance, without the other processes that hold its socket.
TileGlance ownerGlance(const PortRow& row, const AppStrings& strings) {
  const ProcessDetails* details = row.details().get();
  if (!details) return {};
  if (row.ownerStatus() == OwnerStatus::notVisible) {
    return details->user ? TileGlance{strings.ownerUserLine(*details->user)} : TileGlance{};
  }
  if (const std::vector<std::string> services = hostedServices(*details); !services.empty()) {
    std::string text;
    for (const std::string& service : services) {
      if (!text.empty()) text += ", ";
      text += runtime::visibleText(service);
    }
    return {std::move(text)};
  }
  if (details->description && !details->description->empty()) {
    return {runtime::visibleText(*details->description)};
  }
  if (details->path) return {runtime::visibleText(*details->path), true};
  return {};
}

}  // namespace

TileGlance portTileGlance(const PortRow& row, const AppStrings& strings) {
  TileGlance glance = ownerGlance(row, strings);
  // A relay is named by what it passes the port on to; a socket of another namespace says where
  // it lives first.
  if (std::optional<std::string> relay = relayGlance(row, strings)) {
    glance = {std::move(*relay)};
  } else if (row.place()) {
    std::string place = placeGlance(*row.place(), strings);
    if (!glance.text.empty()) place += " \u00B7 " + glance.text;
    glance = {std::move(place)};
  }
  if (const std::size_t others = row.otherHolders().size(); others > 0) {
    std::string shared =
        strings.sharedWith.forCount(orvane::localePluralRule(strings.locale), others);
    if (!glance.text.empty()) shared += " \u00B7 " + glance.text;
    glance.text = std::move(shared);
  }
  return glance;
}

std::string portTileSpokenName(const PortRow& row, const AppStrings& strings) {
  std::string name;
  if (row.ownerStatus() == OwnerStatus::known) {
    name = row.copyText();
  } else {
    name = row.protocol() + " :" + std::to_string(row.port()) + " \u2014 " +
           portTileTitle(row, strings);
  }
  if (const TileGlance glance = portTileGlance(row, strings); !glance.text.empty()) {
    name += ", ";
    name += glance.text;
  }
  return name;
}

std::string portTileSubtitle(const PortRow& row) {
  return portTileSubtitle(row, kAppStringsEn, std::nullopt);
}

std::string portTileSubtitle(const PortRow& row, const AppStrings& strings,
                             const std::optional<std::string>& remoteName) {
  static constexpr std::string_view kSeparator = " \u00B7 ";
  // A recorded listing may carry any bytes in its columns too.
  std::string subtitle = runtime::visibleText(row.protocol());
  subtitle += kSeparator;
  subtitle += runtime::visibleText(row.localAddress());
  if (const std::string_view remote = row.remoteAddress(); !remote.empty()) {
    subtitle += " \u2192 ";
    subtitle += remoteName && !remoteName->empty() ? strings.remoteNamedLine(remote, *remoteName)
                                                   : runtime::visibleText(remote);
  }
  if (row.state()) {
    subtitle += kSeparator;
    subtitle += runtime::visibleText(*row.state());
  }
  return subtitle;
}

std::string portBadgeText(const PortRow& row) {
  return ":" + std::to_string(row.port());
}

ResultsAreaContent buildResultsArea(const PortsState& state, const AppStrings& strings,
                                    const std::vector<std::uint32_t>* order, bool withRows) {
  ResultsAreaContent content{
      resultsViewFor(state), messageFor(state, strings), std::nullopt, {}, false, {}};
  // The empty scan offers the switch too, for the rows that live mode may find.
  if (content.view == ResultsView::list || content.view == ResultsView::emptyScan) {
    content.showAll = state.showAll();
  }
  if (content.view == ResultsView::list) {
    if (withRows) {
      content.rows = order ? state.filtered(*order) : state.filtered();
      content.countLine = strings.foundLine(content.rows->size());
    }
    if (state.liveError()) content.liveNotice = strings.liveUpdateFailedLine(*state.liveError());
  }
  return content;
}

bool isLiveUpdate(const PortsState& before, const PortsState& after) {
  return resultsViewFor(before) == ResultsView::list &&
         resultsViewFor(after) == ResultsView::list && before.sharedRows() != after.sharedRows() &&
         before.query() == after.query() && before.showAll() == after.showAll() &&
         before.filters() == after.filters();
}

bool isSearchOnly(const PortsState& before, const PortsState& after) {
  return before.sharedRows() == after.sharedRows() && before.phase() == after.phase() &&
         before.showAll() == after.showAll() && before.filters() == after.filters() &&
         before.query() != after.query();
}

bool liveScanning(bool liveOn, bool windowShown, ResultsView view) {
  return liveOn && windowShown &&
         (view == ResultsView::list || view == ResultsView::failed ||
          view == ResultsView::emptyScan);
}

}  // namespace velkin
