#include "product/src/ui/results_view/process_details_view_model.h"

#include "product/src/ui/results_view/results_view_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velkin {

void PrintTo(const DetailLine& line, std::ostream* out) {
  *out << "{" << static_cast<int>(line.field) << ", \"" << line.label << "\", \"" << line.value
       << "\", " << (line.known ? "known" : "absent") << ", \"" << line.copyName << "\"}";
}

namespace {

using namespace std::chrono;
using F = DetailField;

// The tests read times in UTC, whatever this computer's zone.
std::tm utc(system_clock::time_point time) {
  const std::time_t seconds = system_clock::to_time_t(floor<std::chrono::seconds>(time));
  std::tm broken{};
#if defined(_WIN32)
  gmtime_s(&broken, &seconds);
#else
  gmtime_r(&seconds, &broken);
#endif
  return broken;
}

const system_clock::time_point kStarted = sys_days{2026y / 12 / 16} + 22h + 45min + 31s;

DetailLine known(F field, std::string label, std::string value, std::string copyName) {
  std::string copied = value;
  return {field, std::move(label), std::move(value), true, std::move(copyName), std::move(copied)};
}
DetailLine absent(F field, std::string label, std::string why) {
  return {field, std::move(label), std::move(why), false, {}};
}

PortRow row(const char* protocol, std::string local, std::int64_t pid, const char* state,
            const char* name, std::shared_ptr<const ProcessDetails> details,
            OwnerStatus status = OwnerStatus::known, std::string foreign = "0.0.0.0:0") {
  const std::int64_t port = std::stoll(local.substr(local.rfind(':') + 1));
  return PortRow(protocol, std::move(local), port, pid,
                 state ? std::optional<std::string>(state) : std::nullopt,
                 name ? std::make_shared<const std::string>(name) : nullptr, std::move(foreign),
                 std::move(details), status);
}

ProcessDetailsContent detailsOf(const PortRow& subject, const std::vector<PortRow>& scan,
                                ServiceKind services, const AppStrings& strings = kAppStringsEn) {
  return buildProcessDetails(subject, scan, strings, services, utc);
}

// A service host as Windows describes it, beside the rows of other processes.
TEST(ProcessDetailsView, AWindowsServiceHostShowsEveryFieldAndItsServices) {
  const auto svchost = std::make_shared<const ProcessDetails>(ProcessDetails{
      .path = "C:\\Windows\\System32\\svchost.exe",
      .commandLine = "C:\\Windows\\system32\\svchost.exe -k RPCSS -p",
      .user = "NT AUTHORITY\\NETWORK SERVICE",
      .startTime = kStarted,
      .parentPid = 640,
      .description = "Host Process for Windows Services",
      .company = "Microsoft Corporation",
      .services = {"RpcEptMapper", "RpcSs"},
  });
  const std::vector<PortRow> scan = {
      row("TCP", "0.0.0.0:135", 1012, "LISTENING", "svchost.exe", svchost),
      row("TCP", "0.0.0.0:445", 4, "LISTENING", "System", nullptr),
      row("TCP", "[::]:135", 1012, "LISTENING", "svchost.exe", svchost),
      // A connection of the same process, which the list hides unless it shows all.
      row("TCP", "10.0.0.5:49670", 1012, "ESTABLISHED", "svchost.exe", svchost, OwnerStatus::known,
          "10.0.0.9:135"),
      row("UDP", "0.0.0.0:5353", 2200, nullptr, "other.exe", nullptr, OwnerStatus::known, "*:*"),
  };
  const ProcessDetailsContent content = detailsOf(scan[2], scan, ServiceKind::hostedServices);
  EXPECT_EQ(content.title, "Process details");
  const std::vector<DetailLine> expected = {
      known(F::name, "Name", "svchost.exe", "Copy name"),
      known(F::pid, "PID", "1012", "Copy PID"),
      known(F::path, "Path", "C:\\Windows\\System32\\svchost.exe", "Copy path"),
      known(F::commandLine, "Command line", "C:\\Windows\\system32\\svchost.exe -k RPCSS -p",
            "Copy command line"),
      known(F::user, "User", "NT AUTHORITY\\NETWORK SERVICE", "Copy user"),
      known(F::started, "Started", "12/16/2026, 10:45:31 PM", "Copy start time"),
      known(F::parentPid, "Parent PID", "640", "Copy parent PID"),
      known(F::description, "Description", "Host Process for Windows Services", "Copy description"),
      known(F::company, "Company", "Microsoft Corporation", "Copy company"),
      known(F::services, "Services", "RpcEptMapper, RpcSs", "Copy services"),
      // Its connection's counts are not known to the listing it came from.
      absent(F::traffic, "Traffic", "unknown"),
  };
  EXPECT_EQ(content.lines, expected);
  // Every socket of the process in the scan, whatever the list shows, and only those.
  // Each reads apart from the others: a listener on IPv4, one on IPv6 and a connection.
  EXPECT_EQ(content.ports,
            (std::vector<std::string>{
                "TCP \u00B7 0.0.0.0:135 \u00B7 LISTENING", "TCP \u00B7 [::]:135 \u00B7 LISTENING",
                "TCP \u00B7 10.0.0.5:49670 \u2192 10.0.0.9:135 \u00B7 ESTABLISHED"}));
  EXPECT_EQ(content.portsHeading, "Ports of this process");
  EXPECT_EQ(content.copyPortsName, "Copy ports");
  EXPECT_EQ(content.fileLocation, "C:\\Windows\\System32\\svchost.exe");
  EXPECT_EQ(content.openFileLocation, "Open file location");
}

// A listener on the IPv6 unspecified address says whether it takes IPv4 connections too, where
// the system says; another address needs no such word.
TEST(ProcessDetailsView, AnIpv6ListenerSaysWhetherItTakesIpv4Too) {
  const auto stack = [](std::string local, std::optional<bool> ipv6Only) {
    const std::int64_t port = std::stoll(local.substr(local.rfind(':') + 1));
    return PortRow("TCP", std::move(local), port, 700, "LISTENING",
                   std::make_shared<const std::string>("nginx"), "[::]:0", nullptr,
                   OwnerStatus::known, nullptr, ipv6Only);
  };
  const std::vector<PortRow> scan = {stack("[::]:80", false), stack("[::]:443", true),
                                     stack("[::]%lo:8080", true), stack("[::1]:8081", true),
                                     stack("[::]:8082", std::nullopt)};
  EXPECT_EQ(detailsOf(scan[0], scan, ServiceKind::systemdUnit).ports,
            (std::vector<std::string>{"TCP \u00B7 [::]:80 \u00B7 LISTENING \u00B7 IPv6 and IPv4",
                                      "TCP \u00B7 [::]:443 \u00B7 LISTENING \u00B7 IPv6 only",
                                      "TCP \u00B7 [::]%lo:8080 \u00B7 LISTENING \u00B7 IPv6 only",
                                      "TCP \u00B7 [::1]:8081 \u00B7 LISTENING",
                                      "TCP \u00B7 [::]:8082 \u00B7 LISTENING"}));
  EXPECT_EQ(detailsOf(scan[0], scan, ServiceKind::systemdUnit, kAppStringsDe).ports[1],
            "TCP \u00B7 [::]:443 \u00B7 LISTENING \u00B7 nur IPv6");
}

// Windows' System process holds ports for the system's own services: its details say so, and
// no other process's do, nor a Linux process that happens to have PID 4.
TEST(ProcessDetailsView, OnlyWindowsSystemProcessSaysItsPortsBelongToWindows) {
  const PortRow system = row("TCP", "0.0.0.0:445", 4, "LISTENING", "System", nullptr);
  const PortRow svchost = row("TCP", "0.0.0.0:135", 1012, "LISTENING", "svchost.exe", nullptr);
  EXPECT_EQ(detailsOf(system, {system}, ServiceKind::hostedServices).note,
            "This port belongs to Windows itself (HTTP.sys for web servers such as IIS or WinRM, "
            "SMB, \u2026). Stopping that service frees the port.");
  EXPECT_FALSE(detailsOf(svchost, {svchost}, ServiceKind::hostedServices).note);
  EXPECT_FALSE(detailsOf(system, {system}, ServiceKind::systemdUnit).note);
}

// A Linux daemon in its systemd unit: no version resource, so no description or company.
TEST(ProcessDetailsView, ALinuxProcessShowsItsUnitAndNoVersionFields) {
  const auto nginx = std::make_shared<const ProcessDetails>(ProcessDetails{
      .path = "/usr/sbin/nginx",
      .commandLine = "nginx: master process /usr/sbin/nginx -g daemon on; master_process on;",
      .user = "root",
      .startTime = kStarted,
      .parentPid = 1,
      .services = {"nginx.service"},
  });
  const std::vector<PortRow> scan = {row("TCP", "0.0.0.0:80", 812, "LISTEN", "nginx", nginx)};
  const ProcessDetailsContent content =
      detailsOf(scan[0], scan, ServiceKind::systemdUnit, kAppStringsDe);
  EXPECT_EQ(content.title, "Prozessdetails");
  const std::vector<DetailLine> expected = {
      known(F::name, "Name", "nginx", "Name kopieren"),
      known(F::pid, "PID", "812", "PID kopieren"),
      known(F::path, "Pfad", "/usr/sbin/nginx", "Pfad kopieren"),
      known(F::commandLine, "Befehlszeile",
            "nginx: master process /usr/sbin/nginx -g daemon on; master_process on;",
            "Befehlszeile kopieren"),
      known(F::user, "Benutzer", "root", "Benutzer kopieren"),
      known(F::started, "Startzeit", "16.12.2026, 22:45:31", "Startzeit kopieren"),
      known(F::parentPid, "Eltern-PID", "1", "Eltern-PID kopieren"),
      known(F::unit, "systemd-Unit", "nginx.service", "systemd-Unit kopieren"),
      absent(F::traffic, "Datenverkehr",
             "Keine TCP-Verbindung in der Liste: Lauschende Sockets und UDP-Sockets zählen keine "
             "Bytes."),
  };
  EXPECT_EQ(content.lines, expected);
  EXPECT_EQ(content.ports, std::vector<std::string>{"TCP \u00B7 0.0.0.0:80 \u00B7 LISTEN"});
  EXPECT_EQ(content.fileLocation, "/usr/sbin/nginx");
  EXPECT_EQ(content.openFileLocation, "Dateispeicherort \u00f6ffnen");
}

// The other processes that hold the row's socket, every one of them, each by its name (as it is,
// its controls spelled out) and PID; and the sockets of a process, also those whose rows name
// another holder.
TEST(ProcessDetailsView, TheOtherHoldersOfTheSocketAreListedEveryOne) {
  auto others = std::make_shared<std::vector<SocketHolder>>();
  others->push_back({813, std::make_shared<const std::string>("nginx")});
  others->push_back({814, nullptr});
  others->push_back({815, std::make_shared<const std::string>("evil\nname")});
  for (int pid = 816; pid < 856; ++pid) {
    others->push_back({pid, std::make_shared<const std::string>("nginx")});
  }
  const PortRow listener =
      row("TCP", "0.0.0.0:80", 812, "LISTENING", "nginx", nullptr).withOtherHolders(others);
  const PortRow workersOwn = row("TCP", "10.0.0.5:80", 813, "ESTABLISHED", "nginx", nullptr,
                                 OwnerStatus::known, "203.0.113.7:51000");
  const std::vector<PortRow> scan = {listener, workersOwn};

  const ProcessDetailsContent master = detailsOf(listener, scan, ServiceKind::systemdUnit);
  EXPECT_EQ(master.holdersHeading, "Other processes holding this socket");
  ASSERT_EQ(master.holders.size(), 43u);
  EXPECT_EQ(master.holders[0], "nginx (813)");
  EXPECT_EQ(master.holders[1], "PID 814 (814)");
  EXPECT_EQ(master.holders[2], "evil\\nname (815)");
  EXPECT_EQ(master.holders.back(), "nginx (855)");
  EXPECT_EQ(master.ports, std::vector<std::string>{"TCP \u00B7 0.0.0.0:80 \u00B7 LISTENING"});

  const ProcessDetailsContent worker = detailsOf(workersOwn, scan, ServiceKind::systemdUnit);
  EXPECT_TRUE(worker.holders.empty());
  EXPECT_EQ(worker.ports,
            (std::vector<std::string>{
                "TCP \u00B7 0.0.0.0:80 \u00B7 LISTENING",
                "TCP \u00B7 10.0.0.5:80 \u2192 203.0.113.7:51000 \u00B7 ESTABLISHED"}));
}

// What cannot be read says why, and is not offered for copying or opening.
TEST(ProcessDetailsView, AbsentValuesSayWhyAndOfferNothing) {
  struct Case {
    const char* what;
    PortRow subject;
    std::vector<DetailLine> lines;
  };
  const auto protectedProcess = std::make_shared<const ProcessDetails>(
      ProcessDetails{.pathGap = PathGap::needsAdministrator, .startTime = kStarted});
  const auto otherUser = std::make_shared<const ProcessDetails>(
      ProcessDetails{.pathGap = PathGap::notVisible, .user = "postgres"});
  const std::string notVisible = "not visible to you";
  // A process without a connection: nothing it carried to count.
  const DetailLine noTraffic =
      absent(F::traffic, "Traffic",
             "No TCP connection in the list: listeners and UDP sockets keep no byte counts.");
  const auto otherNamespace = std::make_shared<const ProcessDetails>(
      ProcessDetails{.pathGap = PathGap::outsideView, .user = "root"});
  const std::string outside = "in another PID namespace, such as a container’s";
  const Case cases[] = {
      {"a protected process keeps its name from the snapshot",
       row("TCP", "0.0.0.0:3389", 1180, "LISTENING", "TermService.exe", protectedProcess),
       {known(F::name, "Name", "TermService.exe", "Copy name"),
        known(F::pid, "PID", "1180", "Copy PID"),
        absent(F::path, "Path", "needs administrator rights"),
        absent(F::commandLine, "Command line", "unknown"), absent(F::user, "User", "unknown"),
        known(F::started, "Started", "12/16/2026, 10:45:31 PM", "Copy start time"),
        absent(F::parentPid, "Parent PID", "unknown"), noTraffic}},
      {"a process without a name and without details",
       row("UDP", "0.0.0.0:5353", 4321, nullptr, nullptr, nullptr, OwnerStatus::known, "*:*"),
       {absent(F::name, "Name", "unknown"), known(F::pid, "PID", "4321", "Copy PID"),
        absent(F::path, "Path", "unknown"), absent(F::commandLine, "Command line", "unknown"),
        absent(F::user, "User", "unknown"), absent(F::started, "Started", "unknown"),
        absent(F::parentPid, "Parent PID", "unknown"), noTraffic}},
      {"an invisible owner: only the user who opened its socket, never PID 0",
       row("TCP", "127.0.0.1:5432", 0, "LISTEN", nullptr, otherUser, OwnerStatus::notVisible),
       {absent(F::name, "Name", notVisible), absent(F::pid, "PID", notVisible),
        absent(F::path, "Path", notVisible), absent(F::commandLine, "Command line", notVisible),
        known(F::user, "Socket opened by", "postgres", "Copy socket user"),
        absent(F::started, "Started", notVisible), absent(F::parentPid, "Parent PID", notVisible)}},
      {"as root, an owner in another PID namespace: where it is, not a matter of rights",
       row("TCP", "0.0.0.0:2024", 0, "LISTEN", nullptr, otherNamespace, OwnerStatus::notVisible),
       {absent(F::name, "Name", outside), absent(F::pid, "PID", outside),
        absent(F::path, "Path", outside), absent(F::commandLine, "Command line", outside),
        known(F::user, "Socket opened by", "root", "Copy socket user"),
        absent(F::started, "Started", outside), absent(F::parentPid, "Parent PID", outside)}},
      {"a socket no process holds",
       row("TCP", "127.0.0.1:41000", 0, "TIME_WAIT", nullptr, nullptr, OwnerStatus::noProcess,
           "127.0.0.1:80"),
       {absent(F::name, "Name", "No process")}},
  };
  for (const Case& c : cases) {
    // Other sockets of invisible owners and without one: they are no proof of the same process.
    const std::vector<PortRow> scan = {
        c.subject,
        row("TCP", "0.0.0.0:22", 0, "LISTEN", nullptr, otherUser, OwnerStatus::notVisible),
        row("TCP", "127.0.0.1:41002", 0, "TIME_WAIT", nullptr, nullptr, OwnerStatus::noProcess,
            "127.0.0.1:80"),
    };
    const ProcessDetailsContent content = detailsOf(c.subject, scan, ServiceKind::systemdUnit);
    EXPECT_EQ(content.lines, c.lines) << c.what;
    EXPECT_EQ(content.ports, std::vector<std::string>{portTileSubtitle(c.subject)}) << c.what;
    EXPECT_FALSE(content.fileLocation) << c.what;
    for (const DetailLine& line : content.lines) {
      EXPECT_NE(line.value, "0") << c.what;
      EXPECT_EQ(line.copyName.empty(), !line.known) << c.what;
    }
  }
}

// What a process says of itself is shown and copied with its controls spelled out and its bytes
// made valid; only the file location keeps the path's own bytes, to find that very file.
TEST(ProcessDetailsView, OutsideValuesAreShownAndCopiedAsTheyAre) {
  const std::string path = "/tmp/<h1>x</h1>/rlo\u202egpj.exe\xe9";
  const auto odd = std::make_shared<const ProcessDetails>(ProcessDetails{
      .path = path,
      .commandLine = "sh -c 'a\nrm -rf ~' \x1b[201~",
      .user = "ev\til",
      .services = {"x\u2028.service"},
  });
  const PortRow subject = row("TCP", "0.0.0.0:7000", 66, "LISTEN", "<span>ss&#104;d</span>\r", odd);
  const ProcessDetailsContent content = detailsOf(subject, {subject}, ServiceKind::systemdUnit);
  ASSERT_EQ(content.lines.size(), 9u) << "with its traffic last";
  const auto expectLine = [&](std::size_t i, const std::string& value) {
    EXPECT_EQ(content.lines[i].value, value) << content.lines[i].label;
    EXPECT_EQ(content.lines[i].copyValue, value) << content.lines[i].label;
    EXPECT_EQ(content.lines[i].shortenedNote, "") << content.lines[i].label;
  };
  expectLine(0, "<span>ss&#104;d</span>\\r");
  expectLine(2, "/tmp/<h1>x</h1>/rlo\\u202egpj.exe\uFFFD");
  expectLine(3, "sh -c 'a\\nrm -rf ~' \\x1b[201~");
  expectLine(4, "ev\\til");
  expectLine(7, "x\\u2028.service");
  EXPECT_EQ(content.fileLocation, path);
}

// A value longer than the view shows is cut after kShownValueLength characters (never inside
// one), says how long it is, and its copy button still copies all of it.
TEST(ProcessDetailsView, ALongValueIsShownInPartAndCopiedWhole) {
  const auto withCommandLine = [](std::string commandLine) {
    return row("TCP", "0.0.0.0:8000", 5120, "LISTEN", "python3",
               std::make_shared<const ProcessDetails>(
                   ProcessDetails{.commandLine = std::move(commandLine)}));
  };
  const auto commandLineOf = [](const PortRow& subject, const AppStrings& strings) {
    return detailsOf(subject, {subject}, ServiceKind::systemdUnit, strings).lines[3];
  };

  const std::string megabyte = "java -cp " + std::string(1024 * 1024 - 9, 'x');
  const DetailLine cut = commandLineOf(withCommandLine(megabyte), kAppStringsEn);
  EXPECT_EQ(cut.value, megabyte.substr(0, kShownValueLength) + "\u2026");
  EXPECT_EQ(cut.copyValue, megabyte);
  EXPECT_EQ(cut.shortenedNote, "Shortened: 1048576 characters in all, copied in full");
  EXPECT_EQ(commandLineOf(withCommandLine(megabyte), kAppStringsRu).shortenedNote,
            "Сокращено: всего 1048576 символов, копируется целиком");

  // Characters, not bytes: three-byte letters and escapes count one each, and the cut falls
  // between two of them.
  std::string letters;
  for (std::size_t i = 0; i < kShownValueLength + 1; ++i) letters += "\u6f22";
  const DetailLine wide = commandLineOf(withCommandLine(letters + "\n"), kAppStringsEn);
  EXPECT_EQ(wide.value, letters.substr(0, 3 * kShownValueLength) + "\u2026");
  EXPECT_EQ(wide.copyValue, letters + "\\n");
  EXPECT_EQ(wide.shortenedNote, "Shortened: 2003 characters in all, copied in full");

  // Exactly as long as the view shows: whole.
  const std::string full(kShownValueLength, 'y');
  const DetailLine whole = commandLineOf(withCommandLine(full), kAppStringsEn);
  EXPECT_EQ(whole.value, full);
  EXPECT_EQ(whole.shortenedNote, "");
}

TEST(ProcessDetailsView, TheFileLocationIsOfferedExactlyWhenThePathIsKnown) {
  const auto withPath =
      std::make_shared<const ProcessDetails>(ProcessDetails{.path = "/opt/My Tools/-srv"});
  const auto withoutPath = std::make_shared<const ProcessDetails>(
      ProcessDetails{.pathGap = PathGap::needsAdministrator, .user = "SYSTEM"});
  const auto emptyPath = std::make_shared<const ProcessDetails>(ProcessDetails{.path = ""});
  EXPECT_EQ(fileLocationOf(row("TCP", "0.0.0.0:1", 9, "LISTEN", "srv", withPath)),
            "/opt/My Tools/-srv");
  EXPECT_FALSE(fileLocationOf(row("TCP", "0.0.0.0:1", 9, "LISTEN", "srv", withoutPath)));
  EXPECT_FALSE(fileLocationOf(row("TCP", "0.0.0.0:1", 9, "LISTEN", "srv", emptyPath)));
  EXPECT_FALSE(fileLocationOf(row("TCP", "0.0.0.0:1", 9, "LISTEN", "srv", nullptr)));
}

}  // namespace
}  // namespace velkin
