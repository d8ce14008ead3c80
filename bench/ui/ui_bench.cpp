// The port list in a real window with a generated scan of a busy PC (100,000 sockets by
// default): the time from a keystroke in the search field to the next frame, and the time from a
// scroll step to the next frame. Run it on a display (Xvfb will do); it prints figures and never
// fails on them.
//
// Usage: velkin_ui_bench [rows]

#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/parse/sample_listings.h"
#include "bench/ui/find_object.h"
#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/orvane_app/desktop_brightness.h"
#include "core/src/app/orvane_app/mount_orvane_app.h"
#include "core/src/testing/fake_settings_service.h"
#include "engine/app_side/qt_event_loop.h"
#include "product/main/velkin_app_spec.h"
#include "product/src/di/port_scan_source_provider.h"
#include "product/src/logic/service/command_port_scan_source.h"
#include "product/src/logic/service/tests/fake_command_output_source.h"

Q_IMPORT_QML_PLUGIN(Velkin_MainPlugin)
Q_IMPORT_QML_PLUGIN(Velkin_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ShellPlugin)

namespace {

using Clock = std::chrono::steady_clock;

// Frames are counted where they are swapped, which may be the render thread.
std::atomic<long long> lastSwap{0};

long long now() {
  return Clock::now().time_since_epoch().count();
}

bool waitFor(const std::function<bool()>& done, std::chrono::seconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Runs `action`, then the loop until the next frame is swapped; returns the milliseconds between.
double timeToNextFrame(QQuickWindow& window, const std::function<void()>& action) {
  const long long before = lastSwap.load();
  const long long start = now();
  action();
  window.update();
  if (!waitFor([&] { return lastSwap.load() != before && lastSwap.load() > start; },
               std::chrono::seconds(10))) {
    return -1;
  }
  return std::chrono::duration<double, std::milli>(Clock::duration(lastSwap.load() - start))
      .count();
}

struct Summary {
  double median, p90, max;
};

Summary summarize(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const auto at = [&](double q) {
    return values[static_cast<std::size_t>(q * (values.size() - 1))];
  };
  return {at(0.5), at(0.9), values.back()};
}

double residentMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib / 1024;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t rows = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100'000;
  QGuiApplication application(argc, argv);
  engine::QtEventLoop loop;

  auto source = std::make_shared<velkin::testing::FakeCommandOutputSource>();
  source->answer(velkin::bench::sampleNetstat(rows, 2'000), velkin::bench::sampleTasklist(2'000));
  auto settings = std::make_shared<orvane::testing::FakeSettingsService>();
  settings->texts["locale"] = "en";
  settings->texts["themeMode"] = "light";

  std::vector<runtime::Override> overrides;
  overrides.push_back(orvane::appSpecProvider.overrideWithValue(velkin::velkinAppSpec()));
  overrides.push_back(orvane::settingsServiceProvider.overrideWithValue(
      std::shared_ptr<orvane::SettingsService>(settings)));
  overrides.push_back(velkin::portScanSourceProvider.overrideWithValue(
      std::shared_ptr<const velkin::PortScanSource>(
          std::make_shared<const velkin::CommandPortScanSource>(source))));
  runtime::ProviderContainer container(std::move(overrides));
  orvane::DesktopBrightness desktop(false);

  QQmlEngine qml;
  QQuickWindow window;
  window.resize(1100, 760);
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window, [] { lastSwap = now(); },
      Qt::DirectConnection);
  window.show();
  const double before = residentMiB();
  orvane::mountOrvaneApp(qml, window, container, QUrl("qrc:/qt/qml/Velkin/Main/VelkinHome.qml"),
                         desktop);

  QObject* bridge = nullptr;
  QObject* list = nullptr;
  const auto mountedAt = Clock::now();
  if (!waitFor(
          [&] {
            bridge = velkin::bench::findObject(window.contentItem(), "resultsAreaBridge");
            list = velkin::bench::findObject(window.contentItem(), "portList");
            // The view's name, as its enumeration spells it.
            return bridge && list && bridge->property("view").toString() == "List";
          },
          std::chrono::seconds(60))) {
    std::fprintf(stderr, "the list did not appear\n");
    return 1;
  }
  const double listShownMs =
      std::chrono::duration<double, std::milli>(Clock::now() - mountedAt).count();
  QMetaObject::invokeMethod(bridge, "setShowAll", Q_ARG(bool, true));
  waitFor([&] { return bridge->property("rowCount").toInt() == static_cast<int>(rows); },
          std::chrono::seconds(10));
  QTest::qWait(500);
  std::printf("platform %s, %zu rows scanned, list shown %.0f ms after mounting\n",
              qPrintable(QGuiApplication::platformName()), rows, listShownMs);
  std::printf("resident memory: %.1f MiB before mounting, %.1f MiB with the list shown\n", before,
              residentMiB());

  // The cost of a frame in which nothing changes, on this platform's renderer.
  std::vector<double> idle;
  for (int i = 0; i < 30; ++i) idle.push_back(timeToNextFrame(window, [] {}));
  const Summary idleFrame = summarize(idle);
  std::printf("redraw without changes: median %.1f ms, max %.1f ms\n", idleFrame.median,
              idleFrame.max);

  // Keystrokes: a PID-like query typed and erased again, over every row (the toggle is on).
  QObject* field = velkin::bench::findObject(window.contentItem(), "searchField");
  QMetaObject::invokeMethod(field, "forceActiveFocus");
  QTest::qWait(100);
  std::vector<double> keystrokes;
  const Qt::Key typed[] = {Qt::Key_1, Qt::Key_0, Qt::Key_4, Qt::Key_4};
  for (int round = 0; round < 5; ++round) {
    for (Qt::Key key : typed) {
      keystrokes.push_back(timeToNextFrame(window, [&] { QTest::keyClick(&window, key); }));
    }
    for (int i = 0; i < 4; ++i) {
      keystrokes.push_back(
          timeToNextFrame(window, [&] { QTest::keyClick(&window, Qt::Key_Backspace); }));
    }
  }
  const Summary keys = summarize(keystrokes);
  std::printf(
      "keystroke to next frame over %zu rows: median %.1f ms, p90 %.1f ms, max %.1f ms "
      "(%zu keystrokes; %.2f x the idle redraw)\n",
      rows, keys.median, keys.p90, keys.max, keystrokes.size(), keys.median / idleFrame.median);

  // Scrolling: steps of 120 px down the full list, then jumps to far places.
  std::vector<double> steps;
  for (int i = 0; i < 300; ++i) {
    steps.push_back(timeToNextFrame(window, [&] {
      list->setProperty("contentY", list->property("contentY").toDouble() + 120);
    }));
  }
  const Summary scroll = summarize(steps);
  std::vector<double> jumps;
  for (double fraction : {0.25, 0.5, 0.75, 1.0, 0.1}) {
    jumps.push_back(timeToNextFrame(window, [&] {
      const double height = list->property("contentHeight").toDouble();
      list->setProperty("contentY", fraction * height - list->property("height").toDouble());
    }));
  }
  const Summary jump = summarize(jumps);
  std::printf(
      "scroll step (120 px) to next frame: median %.1f ms, p90 %.1f ms, max %.1f ms; "
      "jump across the list: max %.1f ms\n",
      scroll.median, scroll.p90, scroll.max, jump.max);
  // The same as a table: an idle redraw and the keystrokes, in the default order and sorted by
  // the process's name; then the sort itself, from the call to the next frame.
  QObject* layout = bridge->property("layout").value<QObject*>();
  QMetaObject::invokeMethod(layout, "setTable", Q_ARG(bool, true));
  QObject* table = nullptr;
  waitFor(
      [&] {
        table = velkin::bench::findObject(window.contentItem(), "tableRows");
        return table && table->property("visible").toBool();
      },
      std::chrono::seconds(10));
  QTest::qWait(500);
  QMetaObject::invokeMethod(field, "forceActiveFocus");
  const auto typeAndErase = [&] {
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
      for (Qt::Key key : typed) {
        times.push_back(timeToNextFrame(window, [&] { QTest::keyClick(&window, key); }));
      }
      for (int i = 0; i < 4; ++i) {
        times.push_back(
            timeToNextFrame(window, [&] { QTest::keyClick(&window, Qt::Key_Backspace); }));
      }
    }
    return summarize(times);
  };
  std::vector<double> tableIdle;
  for (int i = 0; i < 30; ++i) tableIdle.push_back(timeToNextFrame(window, [] {}));
  const Summary tableIdleFrame = summarize(tableIdle);
  const Summary tableKeys = typeAndErase();
  std::printf(
      "table: redraw without changes: median %.1f ms; keystroke to next frame over %zu rows: "
      "median %.1f ms, p90 %.1f ms, max %.1f ms (%.2f x the idle redraw)\n",
      tableIdleFrame.median, rows, tableKeys.median, tableKeys.p90, tableKeys.max,
      tableKeys.median / tableIdleFrame.median);

  std::vector<double> sorts;
  for (int column : {5, 2, 6, 0}) {  // process, local address, PID, port
    sorts.push_back(timeToNextFrame(window, [&] {
      QMetaObject::invokeMethod(layout, "sortBy", Q_ARG(int, column), Q_ARG(bool, false));
    }));
  }
  const Summary sort = summarize(sorts);
  std::printf("table: a sort of %zu rows to the next frame: median %.1f ms, max %.1f ms\n", rows,
              sort.median, sort.max);
  QMetaObject::invokeMethod(layout, "sortBy", Q_ARG(int, 5), Q_ARG(bool, false));
  QTest::qWait(300);
  const Summary sortedKeys = typeAndErase();
  std::printf(
      "table sorted by process: keystroke to next frame: median %.1f ms, p90 %.1f ms, max "
      "%.1f ms (%.2f x the idle redraw)\n",
      sortedKeys.median, sortedKeys.p90, sortedKeys.max, sortedKeys.median / tableIdleFrame.median);
  std::printf("resident memory at the end: %.1f MiB\n", residentMiB());
  return 0;
}
