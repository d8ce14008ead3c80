// Live mode of the port list in a real window, over this machine's own socket tables and loopback
// sockets that this program opens itself. Run it on a display (Xvfb will do); it prints figures
// and never fails on them.
//
//   velkin_live_bench update [--sockets N] [--updates U]
//     One live update with N sockets open (10,000 by default), over U updates (30): the scan
//     (PortsController::refresh() up to its rows), the compare and model update (the bridge's
//     rebuild, with PortListModel::updateRows) and the next frame after it. Between two updates a
//     few connections close and as many open, and the list's first listener moves, so every
//     update brings rows that appear and rows that go.
//
//   velkin_live_bench idle [--sockets N] [--seconds S] [--listening] [--connect-every MS]
//     The processor time of the whole program in live mode with N static sockets (1,000) over S
//     seconds (60), as a share of one core, and where it goes, beside what `ss -tuanp` once a
//     second would take. The sockets are held by an idle process of their own, as a machine's
//     servers hold theirs. The list shows every connection; --listening keeps the switch off.
//     --connect-every: another process opens one new connection every MS milliseconds (and
//     closes the older ones).

#include <QtQml/qqmlextensionplugin.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/linux_scan/command_timer.h"
#include "bench/linux_scan/connection_maker.h"
#include "bench/linux_scan/loopback_sockets.h"
#include "bench/linux_scan/socket_holders.h"
#include "bench/ui/find_object.h"
#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/orvane_app/desktop_brightness.h"
#include "core/src/app/orvane_app/mount_orvane_app.h"
#include "core/src/testing/fake_settings_service.h"
#include "engine/app_side/qt_event_loop.h"
#include "product/main/velkin_app_spec.h"
#include "product/src/di/port_scan_source_provider.h"
#include "product/src/di/ports_controller.h"
#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/service/linux/socket_tables.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/port_scan_source.h"

Q_IMPORT_QML_PLUGIN(Velkin_MainPlugin)
Q_IMPORT_QML_PLUGIN(Velkin_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ShellPlugin)

namespace {

using Clock = std::chrono::steady_clock;
using velkin::linux_sockets::UniqueFd;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Frames are counted where they are swapped, which may be the render thread.
std::atomic<Clock::rep> lastSwap{0};
std::atomic<long> swaps{0};

Clock::time_point lastSwapTime() {
  return Clock::time_point(Clock::duration(lastSwap.load()));
}

// Runs the event loop until `done` (checked after every event) or the timeout. It sleeps while no
// event comes, so that it adds no load of its own to the figures: frames wake it through
// wakeOnFrame.
std::atomic<bool> wakeOnFrame{false};

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  QTimer deadlineTimer;
  deadlineTimer.setSingleShot(true);
  deadlineTimer.start(timeout);
  wakeOnFrame = true;
  bool met = done();
  while (!met && Clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    met = done();
  }
  wakeOnFrame = false;
  return met;
}

// Runs the event loop for `duration`, as the program would run it.
void runFor(std::chrono::milliseconds duration) {
  QEventLoop loop;
  QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

struct Summary {
  double median, p90, max;
};

Summary summarize(std::vector<double> values) {
  if (values.empty()) return {0, 0, 0};
  std::sort(values.begin(), values.end());
  const auto at = [&](double q) {
    return values[static_cast<std::size_t>(q * double(values.size() - 1))];
  };
  return {at(0.5), at(0.9), values.back()};
}

// Processor time (user and system) in milliseconds: of the whole process, or of this thread.
double cpuMilliseconds(int who) {
  rusage usage{};
  ::getrusage(who, &usage);
  const auto ms = [](const timeval& time) {
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The processor time of each thread of this process that is alive now, by thread id: its name
// and milliseconds on a processor (from the scheduler's own account, in nanoseconds).
struct ThreadTime {
  std::string name;
  double ms = 0;
};

std::map<std::string, ThreadTime> threadTimes() {
  std::map<std::string, ThreadTime> threads;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    ThreadTime thread;
    std::ifstream(task.path() / "comm") >> thread.name;
    double nanoseconds = 0;
    if (!(std::ifstream(task.path() / "schedstat") >> nanoseconds)) continue;
    thread.ms = nanoseconds / 1e6;
    threads[task.path().filename().string()] = thread;
  }
  return threads;
}

// The system's own scan source, timed from the call to the moment its rows are back on the loop.
class TimedScanSource final : public velkin::PortScanSource {
 public:
  struct Record {
    std::vector<double> scanMs;
    std::optional<Clock::time_point> lastEnd;  // set when a scan ends, taken by the update
  };

  explicit TimedScanSource(std::shared_ptr<const velkin::PortScanSource> inner)
      : inner_(std::move(inner)) {}

  runtime::Future<std::vector<velkin::PortRow>> scan(velkin::ScanTimings* timings) const override {
    return timed(inner_, timings, record_);
  }
  runtime::Future<std::shared_ptr<const std::vector<velkin::PortRow>>> scanShared(
      velkin::ScanTimings* timings) const override {
    return timedShared(inner_, timings, record_);
  }

  Record& record() const { return *record_; }

 private:
  static runtime::Future<std::vector<velkin::PortRow>> timed(
      std::shared_ptr<const velkin::PortScanSource> inner, velkin::ScanTimings* timings,
      std::shared_ptr<Record> record) {
    const auto start = Clock::now();
    std::vector<velkin::PortRow> rows = co_await inner->scan(timings);
    const auto end = Clock::now();
    record->scanMs.push_back(millisecondsBetween(start, end));
    record->lastEnd = end;
    co_return rows;
  }

  static runtime::Future<std::shared_ptr<const std::vector<velkin::PortRow>>> timedShared(
      std::shared_ptr<const velkin::PortScanSource> inner, velkin::ScanTimings* timings,
      std::shared_ptr<Record> record) {
    const auto start = Clock::now();
    auto rows = co_await inner->scanShared(timings);
    const auto end = Clock::now();
    record->scanMs.push_back(millisecondsBetween(start, end));
    record->lastEnd = end;
    co_return rows;
  }

  std::shared_ptr<const velkin::PortScanSource> inner_;
  std::shared_ptr<Record> record_ = std::make_shared<Record>();
};

// Sockets that change between live updates: connections that close while as many open, and a
// listener on a low port (so that its row is among the first of the list, on screen) that moves
// to the next port at every step.
class Churn {
 public:
  explicit Churn(std::size_t pairsPerStep) : pairsPerStep_(pairsPerStep) { moveListener(); }

  void step() {
    for (std::size_t i = 0; i < pairsPerStep_ && !pairs_.empty(); ++i) {
      closeWithoutLinger(pairs_.front().first);
      closeWithoutLinger(pairs_.front().second);
      pairs_.pop_front();
    }
    moveListener();
    for (std::size_t i = 0; i < pairsPerStep_ && listener_.valid(); ++i) {
      UniqueFd client{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
      const sockaddr_in address = velkin::bench::loopbackAddress(port_);
      if (!client.valid() || ::connect(client.get(), reinterpret_cast<const sockaddr*>(&address),
                                       sizeof address) != 0) {
        return;
      }
      UniqueFd accepted{::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC)};
      if (!accepted.valid()) return;
      pairs_.emplace_back(std::move(client), std::move(accepted));
    }
  }

 private:
  // A reset instead of an orderly close leaves no TIME_WAIT entry behind.
  static void closeWithoutLinger(UniqueFd& fd) {
    const linger reset{1, 0};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    fd.reset();
  }

  void moveListener() {
    for (int attempt = 0; attempt < 100; ++attempt) {
      nextPort_ = nextPort_ + 1 >= kLastPort ? kFirstPort : nextPort_ + 1;
      UniqueFd fd{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
      const sockaddr_in address = velkin::bench::loopbackAddress(nextPort_);
      if (fd.valid() &&
          ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
          ::listen(fd.get(), 128) == 0) {
        listener_ = std::move(fd);
        port_ = nextPort_;
        return;
      }
    }
  }

  static constexpr std::uint16_t kFirstPort = 1100;
  static constexpr std::uint16_t kLastPort = 1200;
  std::size_t pairsPerStep_;
  UniqueFd listener_;
  std::uint16_t port_ = 0;
  std::uint16_t nextPort_ = kFirstPort;
  std::deque<std::pair<UniqueFd, UniqueFd>> pairs_;
};

// How the list model was told about the changes.
struct ModelSignals {
  long inserted = 0, removed = 0, changed = 0, resets = 0, layouts = 0;

  void watch(QAbstractItemModel* model) {
    QObject::connect(
        model, &QAbstractItemModel::rowsInserted,
        [this](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    QObject::connect(
        model, &QAbstractItemModel::rowsRemoved,
        [this](const QModelIndex&, int first, int last) { removed += last - first + 1; });
    QObject::connect(model, &QAbstractItemModel::dataChanged,
                     [this](const QModelIndex& first, const QModelIndex& last) {
                       changed += last.row() - first.row() + 1;
                     });
    QObject::connect(model, &QAbstractItemModel::modelReset, [this] { ++resets; });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, [this] { ++layouts; });
  }
};

struct Options {
  enum class Mode { update, idle } mode = Mode::update;
  std::size_t sockets = 0;
  int updates = 30;
  int seconds = 60;
  bool showAll = true;
  int connectEveryMs = 0;  // none
};

[[noreturn]] void usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s update [--sockets N] [--updates U]\n"
               "       %s idle [--sockets N] [--seconds S] [--listening] [--connect-every MS]\n",
               program, program);
  std::exit(2);
}

Options readOptions(int argc, char** argv) {
  Options options;
  if (argc < 2) usage(argv[0]);
  if (std::strcmp(argv[1], "update") == 0) {
    options.mode = Options::Mode::update;
  } else if (std::strcmp(argv[1], "idle") == 0) {
    options.mode = Options::Mode::idle;
  } else {
    usage(argv[0]);
  }
  for (int i = 2; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--listening") == 0) {
      options.showAll = false;
    } else if (std::strcmp(argv[i], "--sockets") == 0 && hasValue) {
      options.sockets = std::strtoul(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--updates") == 0 && hasValue) {
      options.updates = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--seconds") == 0 && hasValue) {
      options.seconds = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--connect-every") == 0 && hasValue) {
      options.connectEveryMs = std::max(1, std::atoi(argv[++i]));
    } else {
      usage(argv[0]);
    }
  }
  if (options.sockets == 0) options.sockets = options.mode == Options::Mode::update ? 10000 : 1000;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = readOptions(argc, argv);
  const std::size_t fileLimit = velkin::bench::raiseOpenFileLimit();
  const std::size_t target = std::min(options.sockets, fileLimit > 256 ? fileLimit - 256 : 0);
  // Live mode's figures come from sockets of other processes; an update's, from this one's, which
  // it changes between updates.
  const bool idle = options.mode == Options::Mode::idle;
  const velkin::bench::LoopbackSockets sockets =
      velkin::bench::LoopbackSockets::open(idle ? 0 : target);
  std::optional<velkin::bench::SocketHolders> holders;
  if (idle) holders.emplace(1, options.sockets);
  const std::size_t socketCount = idle ? holders->sockets() : sockets.count();
  // Started before Qt's threads are: a child forked from them could not be trusted.
  std::optional<velkin::bench::ConnectionMaker> connections;
  if (idle && options.connectEveryMs > 0) {
    connections.emplace(std::chrono::milliseconds(options.connectEveryMs));
  }

  QGuiApplication application(argc, argv);
  engine::QtEventLoop loop;

  auto settings = std::make_shared<orvane::testing::FakeSettingsService>();
  settings->texts["locale"] = "en";
  settings->texts["themeMode"] = "light";
  settings->flags["liveUpdates"] = true;
  auto source = std::make_shared<TimedScanSource>(velkin::platformPortScanSource());

  std::vector<runtime::Override> overrides;
  overrides.push_back(orvane::appSpecProvider.overrideWithValue(velkin::velkinAppSpec()));
  overrides.push_back(orvane::settingsServiceProvider.overrideWithValue(
      std::shared_ptr<orvane::SettingsService>(settings)));
  overrides.push_back(velkin::portScanSourceProvider.overrideWithValue(
      std::shared_ptr<const velkin::PortScanSource>(source)));
  runtime::ProviderContainer container(std::move(overrides));
  orvane::DesktopBrightness desktop(false);

  // Listeners of the port list run in the order they were added: this one before the bridge's
  // rebuild, the one added after mounting right after it.
  std::optional<Clock::time_point> rebuildStarted;
  const runtime::Subscription beforeRebuild = container.listen(velkin::portsProvider, [&] {
    if (!source->record().lastEnd) return;  // not the end of a scan: the search or the switch
    source->record().lastEnd.reset();
    rebuildStarted = Clock::now();
  });

  QQmlEngine qml;
  QQuickWindow window;
  window.resize(1100, 760);
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window,
      [] {
        lastSwap = Clock::now().time_since_epoch().count();
        ++swaps;
        if (wakeOnFrame)
          QMetaObject::invokeMethod(
              qApp, [] {}, Qt::QueuedConnection);
      },
      Qt::DirectConnection);
  window.show();
  orvane::mountOrvaneApp(qml, window, container, QUrl("qrc:/qt/qml/Velkin/Main/VelkinHome.qml"),
                         desktop);

  QObject* bridge = nullptr;
  if (!waitFor(
          [&] {
            bridge = velkin::bench::findObject(window.contentItem(), "resultsAreaBridge");
            return bridge && bridge->property("view").toString() == "List";
          },
          std::chrono::seconds(60))) {
    std::fprintf(stderr, "the list did not appear\n");
    return 1;
  }
  QMetaObject::invokeMethod(bridge, "setShowAll", Q_ARG(bool, options.showAll));
  auto* model = bridge->property("rows").value<QAbstractItemModel*>();
  ModelSignals modelSignals;
  if (model) modelSignals.watch(model);

  std::optional<Clock::time_point> rebuildEnded;
  std::vector<double> rebuildMs;
  const bool frameAfterEachUpdate = options.mode == Options::Mode::update;
  rebuildStarted.reset();  // the load's, which no listener below saw
  const runtime::Subscription afterRebuild = container.listen(velkin::portsProvider, [&] {
    if (!rebuildStarted) return;
    const auto now = Clock::now();
    rebuildMs.push_back(millisecondsBetween(*rebuildStarted, now));
    rebuildStarted.reset();
    rebuildEnded = now;
    // The frame after the update comes whether or not a changed row is on screen. (Not in the
    // idle figure, which counts only the frames that the views ask for.)
    if (frameAfterEachUpdate) window.update();
  });

  // Settle: the first updates after the load, and the marks of the switch.
  runFor(std::chrono::seconds(3));
  const int rowCount = bridge->property("rowCount").toInt();
  std::printf("platform %s, %zu loopback sockets open, %d rows in the list (%s), live mode %s\n",
              qPrintable(QGuiApplication::platformName()), socketCount, rowCount,
              options.showAll ? "every connection" : "listening only",
              bridge->property("live").toBool() ? "on" : "OFF");

  if (options.mode == Options::Mode::update) {
    Churn churn(10);
    churn.step();
    source->record().scanMs.clear();
    rebuildMs.clear();
    rebuildEnded.reset();
    std::vector<double> frameMs;
    const ModelSignals before = modelSignals;
    while (frameMs.size() < std::size_t(options.updates)) {
      if (!waitFor([&] { return rebuildEnded.has_value(); }, std::chrono::seconds(30))) {
        std::fprintf(stderr, "no live update came\n");
        return 1;
      }
      const Clock::time_point ended = *rebuildEnded;
      rebuildEnded.reset();
      if (!waitFor([&] { return lastSwapTime() > ended; }, std::chrono::seconds(10))) {
        std::fprintf(stderr, "no frame came after an update\n");
        return 1;
      }
      frameMs.push_back(millisecondsBetween(ended, lastSwapTime()));
      // Halfway to the next scan, the sockets change.
      QTimer::singleShot(400, [&churn] { churn.step(); });
    }
    const std::size_t updates = frameMs.size();
    const ModelSignals& after = modelSignals;
    const Summary scan = summarize(source->record().scanMs);
    const Summary rebuild = summarize(rebuildMs);
    const Summary frame = summarize(frameMs);
    // A row that went away leaves the model two seconds later, when its mark ends.
    std::printf(
        "%zu live updates with %d rows; per update about %.0f rows inserted into the model "
        "and %.0f removed:\n",
        updates, bridge->property("rowCount").toInt(),
        double(after.inserted - before.inserted) / double(updates),
        double(after.removed - before.removed) / double(updates));
    std::printf(
        "  scan (refresh, to its rows on the loop)   median %6.1f ms  p90 %6.1f  max %6.1f\n",
        scan.median, scan.p90, scan.max);
    std::printf(
        "  compare and model update (rebuild)        median %6.1f ms  p90 %6.1f  max %6.1f\n",
        rebuild.median, rebuild.p90, rebuild.max);
    std::printf(
        "  next frame after the update               median %6.1f ms  p90 %6.1f  max %6.1f\n",
        frame.median, frame.p90, frame.max);
    return 0;
  }

  // Idle: nothing changes but what the connection maker opens; every second still scans.
  const ModelSignals before = modelSignals;
  const long swapsBefore = swaps.load();
  const std::size_t updatesBefore = rebuildMs.size();
  const std::size_t scansBefore = source->record().scanMs.size();
  const std::map<std::string, ThreadTime> threadsBefore = threadTimes();
  const double processBefore = cpuMilliseconds(RUSAGE_SELF);
  const auto wallStart = Clock::now();
  runFor(std::chrono::seconds(options.seconds));
  const double wallMs = millisecondsBetween(wallStart, Clock::now());
  const double processMs = cpuMilliseconds(RUSAGE_SELF) - processBefore;
  const std::map<std::string, ThreadTime> threadsAfter = threadTimes();
  const std::size_t scans = source->record().scanMs.size() - scansBefore;
  const std::vector<double> updateRebuilds(rebuildMs.begin() + std::ptrdiff_t(updatesBefore),
                                           rebuildMs.end());
  const Summary rebuild = summarize(updateRebuilds);

  // Each thread's share, by name; what the threads that ended meanwhile used is the rest of the
  // process's time: the scans, each on a thread of its own.
  std::map<std::string, double> byName;
  double liveThreadsMs = 0;
  for (const auto& [id, thread] : threadsAfter) {
    const auto before = threadsBefore.find(id);
    const double used = thread.ms - (before == threadsBefore.end() ? 0 : before->second.ms);
    byName[thread.name] += used;
    liveThreadsMs += used;
  }
  const double endedThreadsMs = std::max(0.0, processMs - liveThreadsMs);

  // The processor time of one scan as live mode makes it (rows, then sorted), on a warm thread.
  std::vector<double> scanCpu;
  for (int i = 0; i < 20; ++i) {
    const double start = cpuMilliseconds(RUSAGE_THREAD);
    const std::vector<velkin::PortRow> rows =
        velkin::sortPortRows(velkin::linux_sockets::socketRows());
    scanCpu.push_back(cpuMilliseconds(RUSAGE_THREAD) - start);
  }

  const double seconds = wallMs / 1000;
  const auto share = [wallMs](double ms) { return 100 * ms / wallMs; };
  std::printf("live mode over %.1f s with %zu static sockets%s:\n", seconds, socketCount,
              options.connectEveryMs > 0 ? (" and a new connection every " +
                                            std::to_string(options.connectEveryMs) + " ms")
                                               .c_str()
                                         : "");
  std::printf("  processor time %.0f ms = %.2f %% of one core\n", processMs, share(processMs));
  for (const auto& [name, ms] : byName) {
    std::printf("    thread %-18s %7.0f ms  %5.2f %%\n", name.c_str(), ms, share(ms));
  }
  std::printf("    threads that ended     %7.0f ms  %5.2f %%  (the scans' own threads)\n",
              endedThreadsMs, share(endedThreadsMs));
  std::printf(
      "  %zu scans (%.2f a second): %.1f ms of processor time each on their threads; "
      "%.1f ms on a warm thread\n",
      scans, double(scans) / seconds, scans ? endedThreadsMs / double(scans) : 0.0,
      summarize(scanCpu).median);
  std::printf("  rebuild after each scan: median %.2f ms, max %.2f ms\n", rebuild.median,
              rebuild.max);
  std::printf(
      "  frames swapped %ld; model: %ld rows in, %ld out, %ld changed, %ld resets, %ld "
      "layout changes\n",
      swaps.load() - swapsBefore, modelSignals.inserted - before.inserted,
      modelSignals.removed - before.removed, modelSignals.changed - before.changed,
      modelSignals.resets - before.resets, modelSignals.layouts - before.layouts);
  // Side by side: the system's own listing with its processes, once a second.
  std::vector<double> ssCpu;
  for (int i = 0; i < 5; ++i) {
    if (const auto run = velkin::bench::timeCommand({"ss", "-tuanp"})) {
      ssCpu.push_back(run->cpuMilliseconds);
    }
  }
  if (!ssCpu.empty()) {
    const double ms = summarize(ssCpu).median;
    std::printf(
        "  ss -tuanp once a second instead: %.1f ms of processor time each, %.2f %% of one "
        "core\n",
        ms, ms / 10);
  }
  return 0;
}
