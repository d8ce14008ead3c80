#include "product/src/l10n/app_strings.h"

namespace velkin {

// The English texts of the port list screen.
constinit const AppStrings kAppStringsEn = {
    .locale = orvane::OrvaneLocale::en,
    .loading = "Asking Windows about open ports…",
    .failedTitle = "Could not read the port list",
    .retry = "Try again",
    .noPortsTitle = "No open ports",
    .noPortsSubtitle = "Nothing is listening right now — unusual, but honest.",
    .showAll = "All connections",
    .refresh = "Refresh",
    .searchHint = "Search by port, process or PID",
    .noMatches = "Nothing matches the search",
    .copied = "Copied",
    .live = "Live",
    .liveHint = "Update the list every second",
    .liveUpdateFailed = "Live update failed: ",
    .copy = "Copy",
    .rowActions = "Row actions",
    .rowAppeared = "new",
    .rowDeparting = "closed",
    .foundLineForms = {.one = {"", " connection"}, .other = {"", " connections"}},
};

}  // namespace velkin
