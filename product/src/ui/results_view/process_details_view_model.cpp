#include "product/src/ui/results_view/process_details_view_model.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "product/src/logic/ending/end_offer.h"
#include "product/src/ui/results_view/relay_texts.h"
#include "product/src/ui/results_view/results_view_model.h"
#include "product/src/ui/results_view/traffic_view_model.h"
#include "runtime/text/visible_text.h"

namespace velkin {

namespace {

bool startsCodePoint(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Collects the lines of the view; an absent value reads `absent`.
class Lines {
 public:
  Lines(std::string_view absent, const AppStrings& strings) : absent_(absent), strings_(strings) {}

  void add(DetailField field, const AppStrings::Field& text, std::optional<std::string> value,
           std::string_view absent) {
    if (!value) {
      lines_.push_back({field, std::string(text.label), std::string(absent), false, {}});
      return;
    }
    DetailLine line{field, std::string(text.label), {}, true, std::string(text.copyName)};
    line.copyValue = runtime::visibleText(*value);
    // Valid UTF-8 now: a character is a byte that does not continue one.
    std::size_t characters = 0;
    std::size_t cut = line.copyValue.size();
    for (std::size_t i = 0; i < line.copyValue.size(); ++i) {
      if (!startsCodePoint(line.copyValue[i])) continue;
      if (characters == kShownValueLength) cut = i;
      ++characters;
    }
    if (characters > kShownValueLength) {
      line.value = line.copyValue.substr(0, cut) + "\u2026";
      line.shortenedNote =
          strings_.valueShortened.forCount(orvane::localePluralRule(strings_.locale), characters);
    } else {
      line.value = line.copyValue;
    }
    lines_.push_back(std::move(line));
  }
  void add(DetailField field, const AppStrings::Field& text, std::optional<std::string> value) {
    add(field, text, std::move(value), absent_);
  }
  // Only a value that is there.
  void addKnown(DetailField field, const AppStrings::Field& text,
                const std::optional<std::string>& value) {
    if (value && !value->empty()) add(field, text, value);
  }

  std::vector<DetailLine> take() { return std::move(lines_); }

 private:
  std::string_view absent_;
  const AppStrings& strings_;
  std::vector<DetailLine> lines_;
};

std::string_view pathGapText(PathGap gap, const AppStrings& strings) {
  switch (gap) {
    case PathGap::needsAdministrator:
      return strings.needsAdministrator;
    case PathGap::notVisible:
      return strings.notVisibleToYou;
    case PathGap::outsideView:
      return strings.outsideView;
    case PathGap::unknown:
      break;
  }
  return strings.unknownValue;
}

std::optional<std::string> numberText(const std::optional<std::int64_t>& number) {
  if (!number) return std::nullopt;
  return std::to_string(*number);
}

std::string joined(const std::vector<std::string>& texts) {
  std::string text;
  for (const std::string& part : texts) {
    if (!text.empty()) text += ", ";
    text += part;
  }
  return text;
}

}  // namespace

std::tm systemLocalTime(std::chrono::system_clock::time_point time) {
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  return local;
}

std::optional<std::string> fileLocationOf(const PortRow& row) {
  if (!row.details() || !row.details()->path || row.details()->path->empty()) return std::nullopt;
  return *row.details()->path;
}

// A row's subtitle, and for a socket of the IPv6 unspecified address whether it takes IPv4
// connections too, where the system says.
std::string detailSocketLine(const PortRow& row, const AppStrings& strings) {
  std::string line = portTileSubtitle(row);
  if (row.ipv6Only() && row.localAddress().starts_with("[::]")) {
    line += " \u00B7 ";
    line += *row.ipv6Only() ? strings.ipv6Only : strings.ipv6AndIpv4;
  }
  return line;
}

orvane::OpenFailureContent fileLocationNotOpened(std::string_view path, std::string_view reason,
                                                 const AppStrings& strings) {
  // Shown as every path is, and copied as it is shown, like the details view's copy button.
  return {.title = std::string(strings.fileLocationNotOpened),
          .hint = std::string(strings.fileLocationNotOpenedHint),
          .value = runtime::visibleText(path),
          .reason = runtime::visibleText(reason),
          .copyLabel = std::string(strings.fieldPath.copyName),
          .copiedLabel = std::string(strings.copied)};
}

SocketLines socketLinesOf(const std::vector<std::int64_t>& pids, const std::vector<PortRow>& scan,
                          std::size_t limit, const std::vector<std::int64_t>& except,
                          const AppStrings* strings) {
  const auto among = [](const std::vector<std::int64_t>& set, std::int64_t pid) {
    return std::find(set.begin(), set.end(), pid) != set.end();
  };
  SocketLines found;
  for (const PortRow& other : scan) {
    if (other.ownerStatus() != OwnerStatus::known) continue;
    bool held = among(pids, other.pid());
    bool heldElsewhere = among(except, other.pid());
    for (const SocketHolder& holder : other.otherHolders()) {
      held = held || among(pids, holder.pid);
      heldElsewhere = heldElsewhere || among(except, holder.pid);
    }
    if (!held || heldElsewhere) continue;
    if (found.lines.size() < limit) {
      found.lines.push_back(strings ? detailSocketLine(other, *strings) : portTileSubtitle(other));
    }
    ++found.total;
  }
  return found;
}

std::string holderLine(const SocketHolder& holder) {
  const std::string pid = std::to_string(holder.pid);
  return (holder.name ? runtime::visibleText(*holder.name) : "PID " + pid) + " (" + pid + ")";
}

std::vector<std::string> processSocketLines(const PortRow& row, const std::vector<PortRow>& scan,
                                            const AppStrings& strings) {
  std::vector<std::string> lines;
  if (row.ownerStatus() == OwnerStatus::known) {
    lines = socketLinesOf({row.pid()}, scan, SIZE_MAX, {}, &strings).lines;
  }
  if (lines.empty()) lines.push_back(detailSocketLine(row, strings));
  return lines;
}

ProcessDetailsContent buildProcessDetails(const PortRow& row, const std::vector<PortRow>& scan,
                                          const AppStrings& strings, ServiceKind services,
                                          const LocalTime& localTime) {
  ProcessDetailsContent content;
  content.title = std::string(strings.detailsTitle);
  content.portsHeading = std::string(strings.portsHeading);
  content.copyPortsName = std::string(strings.copyPorts);
  content.openFileLocation = std::string(strings.openFileLocation);
  content.fileLocation = fileLocationOf(row);

  content.ports = processSocketLines(row, scan, strings);
  content.holdersHeading = std::string(strings.holdersHeading);
  for (const SocketHolder& holder : row.otherHolders())
    content.holders.push_back(holderLine(holder));
  const bool known = row.ownerStatus() == OwnerStatus::known;
  if (known && services == ServiceKind::hostedServices && row.pid() == 4) {
    content.note = std::string(strings.ending.systemPortNote);
  }
  content.relayNote = relayNote(row, strings);
  if (content.relayNote && !relayedEnding(row, EndRules{}) &&
      endRefusalFor(row, EndRules{}) != EndRefusal::relayedContainer) {
    // Ending is offered for the relay itself: what that would do is said where it is offered.
    *content.relayNote += " " + std::string(strings.relays.endBreaksRelay);
  }
  content.relayCommand = stopContainerCommand(row);
  content.relayCommandHeading = std::string(strings.relays.stopContainer);
  content.copyCommandName = std::string(strings.ending.copyCommand);

  if (row.ownerStatus() == OwnerStatus::noProcess) {
    content.lines.push_back({DetailField::name,
                             std::string(strings.fieldName.label),
                             std::string(strings.ownerNone),
                             false,
                             {}});
    return content;
  }

  // A process of another user: what cannot be read is not visible (or lives in another PID
  // namespace); otherwise it is unknown.
  const ProcessDetails none;
  const ProcessDetails& details = row.details() ? *row.details() : none;
  const std::string_view unseen = pathGapText(
      details.pathGap == PathGap::outsideView ? PathGap::outsideView : PathGap::notVisible,
      strings);
  const std::string_view absent = known ? strings.unknownValue : unseen;
  Lines lines(absent, strings);

  std::optional<std::string> name;
  if (known && row.processName() && !row.processName()->empty()) name = *row.processName();
  lines.add(DetailField::name, strings.fieldName, name);
  lines.add(DetailField::pid, strings.fieldPid,
            known ? std::optional<std::string>(std::to_string(row.pid())) : std::nullopt);
  lines.add(DetailField::path, strings.fieldPath, details.path,
            known ? pathGapText(details.pathGap, strings) : unseen);
  lines.add(DetailField::commandLine, strings.fieldCommandLine, details.commandLine);
  // Of a process that cannot be seen, the user who opened its socket is known, not the process's.
  lines.add(DetailField::user, known ? strings.fieldUser : strings.fieldSocketUser, details.user);
  std::optional<std::string> started;
  if (details.startTime) started = strings.dateTimeText(localTime(*details.startTime));
  lines.add(DetailField::started, strings.fieldStarted, started);
  lines.add(DetailField::parentPid, strings.fieldParentPid, numberText(details.parentPid));
  lines.addKnown(DetailField::description, strings.fieldDescription, details.description);
  lines.addKnown(DetailField::company, strings.fieldCompany, details.company);
  if (!details.services.empty()) {
    const bool unit = services == ServiceKind::systemdUnit;
    lines.add(unit ? DetailField::unit : DetailField::services,
              unit ? strings.fieldUnit : strings.fieldServices, joined(details.services));
  }
  if (const NetworkPlace* place = row.place().get()) {
    if (place->container) {
      lines.add(DetailField::container, strings.relays.fieldContainer,
                containerText(*place->container));
    }
    lines.add(DetailField::networkNamespace, strings.relays.fieldNamespace, place->namespaceText());
  }
  content.lines = lines.take();
  if (known) content.lines.push_back(processTrafficLine(row, scan, strings));
  return content;
}

}  // namespace velkin
