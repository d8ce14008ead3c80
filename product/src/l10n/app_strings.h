#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/src/app/locale/orvane_locale.h"
#include "core/src/app/locale/plural.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// Whether this build's rows come from Windows' tables (else from Linux's): the build sets it for
// the system it is made for, the one whose scan source it builds.
inline constexpr bool kRowsFromWindows = VELKIN_ROWS_FROM_WINDOWS;

// `windows` in a build whose rows come from Windows, `linuxText` in one whose rows come from
// Linux: for a text that names where the rows are read.
constexpr std::string_view forRowsSystem(std::string_view windows, std::string_view linuxText) {
  return kRowsFromWindows ? windows : linuxText;
}

// Every text of the port list screen, in one interface language.
struct AppStrings {
  orvane::OrvaneLocale locale;  // the language of these texts

  std::string_view loading;           // under the progress indicator, naming the rows' system
  std::string_view failedTitle;       // above the failure's own text
  std::string_view retry;             // button that loads again
  std::string_view noPortsTitle;      // the scan returned no rows at all
  std::string_view noPortsSubtitle;   // second line of that message
  std::string_view showAll;           // beside the all-connections switch
  std::string_view refresh;           // tooltip of the refresh button
  std::string_view searchHint;        // inside the empty search field
  std::string_view noMatches;         // the switch and search leave no row
  std::string_view copied;            // after a row was copied
  std::string_view live;              // beside the live-mode switch
  std::string_view liveHint;          // tooltip of the live-mode switch
  std::string_view liveUpdateFailed;  // before the error's own text when a live update failed
  std::string_view copy;              // the row actions' entry that copies the row
  std::string_view rowActions;        // the title of a row's actions menu
  std::string_view rowAppeared;       // a row's state for a screen reader: a live update brought it
  std::string_view rowDeparting;      // and one that went away, greyed out until it leaves

  // A socket whose process cannot be named: the row's title, and the line that names the user
  // who opened the socket ({user}): not the process's user, which may be another one.
  std::string_view ownerNotVisible;  // the process belongs to another user and cannot be seen
  // The process of another PID namespace (a container's, say), which no one here can see.
  std::string_view ownerOutsideView;
  std::string_view ownerNone;   // no process holds the socket
  std::string_view socketUser;  // "Socket opened by {user}"

  // The row actions' entries beyond copy.
  std::string_view details;           // opens the details view ("…": it asks for more)
  std::string_view openFileLocation;  // shows the executable in the system's file manager
  // When no file manager showed the executable: the heading and what to do instead.
  std::string_view fileLocationNotOpened;
  std::string_view fileLocationNotOpenedHint;

  // The details view: its title, each field's label and the name of its copy button, why a
  // value is absent, and the heading of the process's ports.
  struct Field {
    std::string_view label;
    std::string_view copyName;
  };
  std::string_view detailsTitle;
  Field fieldName;
  Field fieldPid;
  Field fieldPath;
  Field fieldCommandLine;
  Field fieldUser;
  Field fieldSocketUser;  // the user who opened a socket whose process cannot be seen
  Field fieldStarted;
  Field fieldParentPid;
  Field fieldDescription;
  Field fieldCompany;
  Field fieldServices;                  // the services hosted in the process (Windows)
  Field fieldUnit;                      // its systemd unit (Linux)
  std::string_view needsAdministrator;  // the system tells only an administrator
  std::string_view notVisibleToYou;     // the process belongs to another user
  std::string_view outsideView;         // the process lives in another PID namespace
  std::string_view unknownValue;        // the system does not say
  std::string_view portsHeading;        // above the ports the process holds
  std::string_view copyPorts;           // the copy button of those ports
  std::string_view holdersHeading;      // above the other processes that hold the row's socket
  // After a socket of the IPv6 unspecified address among the ports: whether it takes IPv4
  // connections too (dual-stack), where the system says.
  std::string_view ipv6Only;
  std::string_view ipv6AndIpv4;
  // Under a value too long to show whole (a command line can be a megabyte long): how many
  // characters it has, and that its copy button copies every one.
  orvane::CountedText valueShortened;

  // A date and time as the language writes them, in digits: yyyy, MM or M, dd or d, HH or H
  // (24-hour clock), h (12-hour clock), mm, ss, and AP for the mark `am` or `pm`; any other
  // character stands for itself.
  std::string_view dateTimePattern;
  std::string_view am = {};  // only for a pattern with AP
  std::string_view pm = {};

  orvane::CountedText foundLineForms;  // the count line in each form the language's rule picks
  // Before a row's glance line: how many other processes hold its socket too.
  orvane::CountedText sharedWith;
  // The last line of a list that shows only its first entries: how many more there are.
  orvane::CountedText moreItems;

  // Ending the process of a row. In the texts with a gap, {name} stands for the process's name,
  // {pid} for its PID and {user} for the account it runs as.
  struct Ending {
    std::string_view entry;      // the row actions' entry ("…": a confirmation follows)
    std::string_view title;      // the confirmation's title
    std::string_view titleMany;  // its title when several processes are to be ended
    // The outcome's title when the process was not ended (still running, not allowed, failed).
    std::string_view titleNotEnded;
    std::string_view titleNotEndedMany;
    std::string_view endProcess;       // its button that ends the process
    std::string_view cancel;           // its button that ends nothing
    std::string_view waiting;          // while the processes are asked to end and waited for
    orvane::CountedText alsoChildren;  // the choice to end the process's children with it
    // Above the other processes that hold the same sockets, which end with it.
    std::string_view alsoHolders;
    // A process that holds the same sockets but cannot be ended.
    std::string_view keepsPort;
    std::string_view portsHeadingMany;  // above the ports when several processes are to be ended
    orvane::CountedText childPortsHeading;  // above the ports of its child processes
    std::string_view ended;                 // after it ended
    // After `ended`, for the chosen children that still run; it brings its own punctuation.
    orvane::CountedText childrenLeft;
    // After `ended`, for the other processes that held the same sockets and ended too; it brings
    // its own punctuation.
    orvane::CountedText othersEnded;
    std::string_view alreadyGone;         // it had ended before it was asked: nothing was ended
    std::string_view replaced;            // its PID names another program now: nothing was ended
    std::string_view stillRunning;        // it was asked and still runs
    std::string_view endNow;              // the button that forces it
    std::string_view notAllowedUser;      // Linux: another user's process, before the command
    std::string_view copyCommand;         // the name of that command's copy button
    std::string_view needsAdministrator;  // Windows: it takes an administrator
    std::string_view restartAsAdministrator;
    std::string_view failed;  // before the system's own words
    std::string_view close;   // closes the outcome
    // Why Delete on a row ends nothing: no known process, this program or one it runs under, the
    // system's own process, a process the system cannot run without.
    std::string_view refusedNoProcess;
    std::string_view refusedOwnProcess;
    std::string_view refusedSystemProcess;
    std::string_view refusedCriticalProcess;
    std::string_view refusedRelayedContainer;  // a relay in front of a container
    std::string_view systemPortNote;  // Windows' System process (PID 4) in the details view
  };
  Ending ending;

  // The port check: what the list says in place of its rows when the search is a port number
  // that no row has, and the note of Windows' System process on the ports HTTP.sys serves. In
  // the texts with a gap, {port} stands for the port; {first} and {last} for the ends of a
  // range (or the port where a range begins); {name} and {pid} for a process; {user} for an
  // account; {url}, {queue} and {process} for an address of HTTP.sys, its request queue and the
  // process that serves it.
  struct PortCheck {
    std::string_view checking;               // while the check runs ("…": it is under way)
    std::string_view notUsed;                // no program holds the port
    std::string_view usedBy;                 // a process holds it
    std::string_view usedByConnection;       // after usedBy: it holds it for a connection only
    std::string_view usedNotVisible;         // a process that cannot be seen holds it; {user}
                                             // opened its socket
    std::string_view usedNotVisibleNoUser;   // the same without a user
    std::string_view usedOutsideView;        // a process in another PID namespace; {user} opened
                                             // its socket
    std::string_view usedOutsideViewNoUser;  // the same without a user
    std::string_view usedWithoutProcess;     // a closed connection waits out its time on it
    std::string_view heldWithoutProcess;     // a socket that no program holds: the kernel's own
    std::string_view usedUnlisted;           // a bind says it is in use; the list shows nothing
    std::string_view usedByHttpSys;          // Windows holds it for HTTP.sys
    std::string_view reservedRange;          // Windows keeps an excluded range for itself
    std::string_view reservedPort;           // the same for a range of one port
    std::string_view administeredRange;      // an administrator excluded the range
    std::string_view administeredPort;       // the same for a range of one port
    std::string_view refused;                // the system refuses it and says nothing of why
    std::string_view needsRoot;              // Linux: below the unprivileged start
    orvane::CountedText dynamicRange;        // in the range the system hands out: {count} ports
    std::string_view keptFromAutomatic;      // Linux: kept out of automatic assignment
    std::string_view freeToUse;              // nothing keeps a program from it
    std::string_view notTried;               // before the system's words when it could not be tried
    std::string_view appliesTo;              // before the protocols and families a line is about
    std::string_view remediesHeading;        // above the commands that help
    std::string_view restartNat;             // Windows: restarting winnat frees reserved ranges
    std::string_view reserveForProgram;      // Windows: an exclusion of one's own keeps the port
    std::string_view removeExclusion;        // Windows: an administrator's exclusion undone
    std::string_view lowerUnprivilegedStart;  // Linux: the sysctl that opens low ports
    std::string_view keepOutOfAutomatic;      // out of the dynamic range, on the rows' system
    std::string_view showHiddenOwner;         // Linux: root sees the process that holds it
    std::string_view httpSysServes;           // the System process's details: above the addresses
    std::string_view httpSysQueue;            // an address of a request queue and its process
    std::string_view httpSysQueueNoProcess;   // an address of a request queue without a process
    std::string_view httpSysReserved;         // an address reserved for {user}
    std::string_view httpSysAdministrator;    // the request queues are an administrator's to see
    std::string_view httpSysEnd;              // how the port is freed
  };
  PortCheck portCheck;

  // The list as a table, the choice between cards and table, the filter menu, remote host names,
  // saving the list and opening a listener in the browser. In the texts with a gap, {column}
  // stands for a column's title, {direction} for ascending or descending, {n} for a number,
  // {address} for an address, {name} for a host name, {file} for a file's path and {error} for
  // the system's words.
  struct Table {
    std::string_view layoutChoice;  // the accessible name of the Cards | Table choice
    std::string_view cards;
    std::string_view table;
    // The columns' titles.
    std::string_view port;
    std::string_view protocol;
    std::string_view localAddress;
    std::string_view remoteAddress;
    std::string_view state;
    std::string_view process;
    std::string_view pid;
    std::string_view user;
    std::string_view portName;     // the name the services file gives the port
    std::string_view sent;         // the bytes a connection sent (and their rate in live mode)
    std::string_view received;     // and received
    std::string_view columnsMenu;  // the title of the header's menu
    std::string_view moveLeft;
    std::string_view moveRight;
    std::string_view resetColumns;
    std::string_view sortedBy;  // what a screen reader hears of the order: the first key
    std::string_view thenBy;    // each further key, after the first
    std::string_view ascending;
    std::string_view descending;
    std::string_view defaultOrder;  // the order without keys
    std::string_view keyNumber;     // a header's place among several keys: after its direction
    std::string_view headerHint;    // how the headers are used from the keyboard
    std::string_view filter;        // the filter menu's button and title
    std::string_view loopback;      // its entry for the loopback addresses
    std::string_view showHostNames;
    std::string_view remoteNamed;  // an address with the name its side gives itself
    std::string_view saveList;     // the entry of the window's menu ("…": a dialog follows)
    std::string_view saveTitle;    // the file dialog's title
    std::string_view csvFiles;     // the file dialog's choice of a csv file
    std::string_view jsonFiles;    // and of a json file
    orvane::CountedText saved;     // after the list was saved
    std::string_view saveFailed;   // the list could not be saved
    std::string_view openInBrowser;
  };
  Table table;
  // Where a socket lives when it is not in this system's own network namespace, and the owner
  // behind a relay: a process that holds a port only to pass it on (WSL's wslrelay.exe, Docker's
  // backend and docker-proxy). In the texts with a gap, {relay} stands for the relay's process
  // name; {name} and {pid} for the process behind it; {distribution} for a WSL distribution;
  // {container} and {runtime} for a container and the runtime that made it; {namespace} for a
  // network namespace; {address} for the address and port that the relay passes the port on to;
  // {port} for a port.
  struct Relays {
    std::string_view placeContainer;       // a row's glance line: the container it lives in
    std::string_view placeNamespace;       // the network namespace, by its name or inode
    std::string_view placeNamespaceOfPid;  // one whose inode only root may read
    Field fieldContainer;                  // the details view's lines
    Field fieldNamespace;
    Field fieldDistribution;
    std::string_view glanceWsl;               // a relay's glance line: the process behind it
    std::string_view glanceWslUnseen;         // a listener inside WSL whose process is not named
    std::string_view glanceContainer;         // the container behind it
    std::string_view glanceContainerProcess;  // the process in that container
    std::string_view glanceUnknown;           // nothing behind it could be found
    // What the details view and the confirmation say of a relay.
    std::string_view noteWsl;
    std::string_view noteWslUnseen;
    std::string_view noteWslNotAnswering;  // before WSL's own words
    std::string_view noteWslNoListener;
    std::string_view noteDesktop;
    std::string_view noteDesktopMissing;       // the engine's pipe is not there
    std::string_view noteDesktopRefused;       // the pipe refuses this user
    std::string_view noteDesktopNotAnswering;  // before the engine's or the system's words
    std::string_view noteDesktopNoListener;
    std::string_view noteProxy;
    std::string_view noteProxyUnseen;
    std::string_view noteProxyNoListener;
    std::string_view endBreaksRelay;  // when ending would end the relay itself
    std::string_view stopContainer;   // before the command that stops the container
  };
  Relays relays;
  // Closing one TCP connection of a row without ending its program. In the texts with a gap,
  // {local} and {remote} stand for its two ends.
  struct Closing {
    std::string_view entry;            // the row actions' entry ("…": a confirmation follows)
    std::string_view title;            // the confirmation's title
    std::string_view titleNotClosed;   // its title once it says why the connection is still open
    std::string_view localLabel;       // the confirmation's lines: the local end,
    std::string_view remoteLabel;      // the remote end,
    std::string_view processLabel;     // the process that holds it,
    std::string_view stateLabel;       // and its TCP state
    std::string_view keepsRunning;     // under them: what closing does, and what it does not
    std::string_view closeConnection;  // its button that closes it
    std::string_view closed;           // after it closed and the list no longer shows it
    std::string_view stillThere;       // the system said it closed it, and the list still shows it
    std::string_view alreadyGone;      // the system has no such connection: nothing was closed
    std::string_view needsNetAdmin;    // Linux: the missing capability, before the command
    std::string_view kernelWithoutDestroy;  // Linux: a kernel that cannot close connections
    std::string_view needsAdministrator;    // Windows: it takes an administrator
    std::string_view ipv6;                  // Windows: it has no call that closes IPv6 ones
    std::string_view failed;                // before the system's own words
  };
  Closing closing;

  // The acts that need administrator rights on Linux, done through polkit.
  struct Administrator {
    std::string_view showOwners;  // the row actions' entry of a process not visible to you
    // After the administrator's scan: how many hidden sockets now show their owner.
    orvane::CountedText ownersShown;
    std::string_view noOwnersFound;         // the administrator's scan named none of them
    std::string_view endAsAdministrator;    // the button after a refusal to end
    std::string_view closeAsAdministrator;  // the button after a refusal to close
    std::string_view asking;                // while polkit asks for the rights ("…")
    std::string_view ownersTitle;           // the title of what asking for the owners shows
    // Why nothing was done, each before the command that does it as root.
    std::string_view noPolkit;       // pkexec is not installed
    std::string_view noAgent;        // no authentication agent runs in the session
    std::string_view notAuthorized;  // the rights were not granted
    std::string_view cancelled;      // the user cancelled the authentication
    std::string_view helperFailed;   // before the helper's own words
  };
  Administrator administrator;

  // The bytes each TCP connection carries, and a process's total over its connections. In the
  // texts with a gap, {sent} and {received} stand for an amount, {size} for one and {rate} for
  // bytes a second.
  struct Traffic {
    // The units of 1, 1024, 1024², 1024³ and 1024⁴ bytes, the mark between whole and tenths, and
    // what follows an amount a second.
    std::string_view units[5];
    std::string_view decimalSeparator;
    std::string_view perSecond;
    Field field;                          // the details view's line: a process's totals
    std::string_view totals;              // "Sent {sent} · Received {received}"
    std::string_view spoken;              // after a row's name for a screen reader, lower case
    std::string_view atRate;              // an amount and its rate, in `spoken`
    std::string_view noConnections;       // the process has no TCP connection to count
    std::string_view udpNote;             // under the totals of a process that has UDP sockets too
    std::string_view needsAdministrator;  // Windows: counted only for an administrator
  };
  Traffic traffic;

  // The texts below that set a value into a sentence (a name, a user, the system's words) set it
  // as runtime::isolatedText does: its controls spelled out, and its own direction kept from
  // reordering the words around it.

  // `text` with each of its gaps ("{port}") replaced by the value given for it; text that names
  // no gap given stays as it is.
  static std::string withGaps(std::string_view text,
                              std::span<const std::pair<std::string_view, std::string_view>> gaps);

  // `text` with {name}, {pid} and {user} replaced by the values given.
  static std::string filled(std::string_view text, std::string_view name, std::int64_t pid,
                            std::string_view user = {});

  // The same with the gaps written in place: withGaps(text, {{"{n}", "2"}}).
  static std::string withGaps(
      std::string_view text,
      std::initializer_list<std::pair<std::string_view, std::string_view>> gaps) {
    return withGaps(text, std::span(gaps.begin(), gaps.size()));
  }

  // A remote address with the name its side gives itself (table.remoteNamed): both shown as
  // runtime::visibleText does, the name also isolated.
  std::string remoteNamedLine(std::string_view address, std::string_view name) const;
  // After the list was saved: how many rows, and where (isolated).
  std::string savedLine(std::size_t count, std::string_view file) const;
  // The list could not be saved: the system's words (isolated).
  std::string saveFailedLine(std::string_view error) const;

  // The count line above the list, in the form that the language's plural rule picks for
  // `count`; the number is written in plain digits without grouping.
  std::string foundLine(std::size_t count) const;

  // The notice of a failed live update: liveUpdateFailed, then the error's own text.
  std::string liveUpdateFailedLine(std::string_view error) const;

  // The line under a row whose process cannot be seen: socketUser with the socket's user.
  std::string socketUserLine(std::string_view user) const;

  // `time` (broken down, local) written with dateTimePattern.
  std::string dateTimeText(const std::tm& time) const;
};

// The sixteen records, one a file.
extern const AppStrings kAppStringsEn;
extern const AppStrings kAppStringsRu;
extern const AppStrings kAppStringsId;
extern const AppStrings kAppStringsCs;
extern const AppStrings kAppStringsDe;
extern const AppStrings kAppStringsEs;
extern const AppStrings kAppStringsFr;
extern const AppStrings kAppStringsIt;
extern const AppStrings kAppStringsNl;
extern const AppStrings kAppStringsPl;
extern const AppStrings kAppStringsPt;
extern const AppStrings kAppStringsSv;
extern const AppStrings kAppStringsTr;
extern const AppStrings kAppStringsZh;
extern const AppStrings kAppStringsJa;
extern const AppStrings kAppStringsKo;

// The texts of `locale`; English for a value without an entry.
const AppStrings& appStringsFor(orvane::OrvaneLocale locale);

// The texts of the current interface language; replaced whenever the language changes.
extern const runtime::Provider<const AppStrings*> appStringsProvider;

}  // namespace velkin
