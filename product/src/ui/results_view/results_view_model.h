#pragma once

#include <optional>
#include <string>
#include <vector>

#include "product/src/l10n/app_strings.h"
#include "product/src/logic/models/filtered_rows.h"
#include "product/src/logic/models/port_row.h"
#include "product/src/logic/models/ports_state.h"

namespace velkin {

// What the port list screen decides, without any toolkit: the views bind to these. Every text
// of them that comes from outside the program (a name, a path, an address, the system's words)
// is made here as runtime::visibleText shows it, or isolatedText where it sits in a sentence, so
// that the views get nothing to interpret.

// The four views that can fill the results area.
enum class ResultsView {
  loading,    // progress indicator and the loading text
  failed,     // the failure message with its retry button
  emptyScan,  // the scan found no rows at all
  list,       // the controls and the list
};

// The phase decides: failed above ready, loading below it; a ready scan without rows is the
// empty-scan view.
ResultsView resultsViewFor(const PortsState& state);

enum class MessageIcon { errorOutline, lanOutline };

// The centred message that stands in for the list.
struct MessageContent {
  MessageIcon icon;
  std::string title;
  std::optional<std::string> subtitle;  // left out of the layout when absent
  std::string actionLabel;              // the button loads again
};

// The message of the failed and the empty-scan views; none for the other two.
std::optional<MessageContent> messageFor(const PortsState& state, const AppStrings& strings);

// A row's title: the process name when present (even when empty), else "PID " and the number;
// for a socket whose process cannot be seen, or that no process holds, the words for that, never
// "PID 0".
std::string portTileTitle(const PortRow& row, const AppStrings& strings);

// The line under a row's subtitle that tells at a glance who the owner is: the services hosted in
// the process (joined by ", "), else its description, else the path of its executable (which the
// view elides in the middle, where it says least); for a process that cannot be seen, its user.
// When other processes hold the socket too, how many, before it and " · ". A socket of another
// network namespace says where it lives (its container, else the namespace) before the owner;
// a relay says what it passes the port on to instead (relayGlance). Empty when none of these is
// known.
struct TileGlance {
  std::string text;
  bool isPath = false;
};
TileGlance portTileGlance(const PortRow& row, const AppStrings& strings);

// What a screen reader says for a row: its copied line, or for an owner that cannot be named the
// protocol, the port and the title; then the glance line, after a comma, when there is one.
std::string portTileSpokenName(const PortRow& row, const AppStrings& strings);

// The services of a process as a glance names them: those hosted in it, without the scopes and
// slices that group a Linux process that is no service.
std::vector<std::string> hostedServices(const ProcessDetails& details);

// A row's subtitle: protocol, local address (with " → " and the remote address for a
// connection) and, when present, the state, joined by " · ".
std::string portTileSubtitle(const PortRow& row);
// The same with the name of the remote address, when one is known, marked as the name its side
// gives itself.
std::string portTileSubtitle(const PortRow& row, const AppStrings& strings,
                             const std::optional<std::string>& remoteName);

// The text of a row's port badge: ":" and the port.
std::string portBadgeText(const PortRow& row);

// One build of the results area: everything it shows. The list and the count line come from
// one computation of `filtered`.
struct ResultsAreaContent {
  ResultsView view;
  std::optional<MessageContent> message;  // failed and empty-scan views
  std::optional<FilteredRows> rows;       // list view: the rows to list
  std::string countLine;                  // list view: foundLine of the listed rows
  bool showAll = false;                   // list and empty-scan views: the switch
  // list view: the quiet notice of a failed live update; empty when the last one succeeded
  std::string liveNotice;
};

// `order`, when given, is the list's sorted order (a permutation of the state's rows). Without
// `withRows` the list view's rows and count line are left out (a search worked out elsewhere).
ResultsAreaContent buildResultsArea(const PortsState& state, const AppStrings& strings,
                                    const std::vector<std::uint32_t>* order = nullptr,
                                    bool withRows = true);

// Whether the change from `before` to `after` is only another search text over the same list,
// filters and toggle.
bool isSearchOnly(const PortsState& before, const PortsState& after);

// Whether the change from `before` to `after` is a live update of a shown list (new rows under
// the same search and toggle), which the list follows row by row, rather than a new list.
bool isLiveUpdate(const PortsState& before, const PortsState& after);

// Whether live mode scans now: it is on, the window is on screen, and the list or the failure
// is shown (a load that runs already brings new rows).
bool liveScanning(bool liveOn, bool windowShown, ResultsView view);

}  // namespace velkin
