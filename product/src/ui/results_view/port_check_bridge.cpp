#include "product/src/ui/results_view/port_check_bridge.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <chrono>
#include <utility>

#include "product/src/di/port_check_controller.h"
#include "product/src/di/ports_controller.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/ui/results_view/port_check_view_model.h"
#include "runtime/async/event_loop.h"

namespace velkin {

namespace {

using orvane::qText;

PortCheckView viewOf(const PortCheckContent& content, const AppStrings& strings) {
  PortCheckView view;
  view.shown = true;
  view.checking = content.checking;
  view.headline = qText(content.headline.text);
  view.headlineScope = qText(content.headline.scope);
  for (const PortCheckLine& line : content.reasons) {
    view.reasons.append(
        QVariant::fromValue(PortCheckLineView{qText(line.text), qText(line.scope)}));
  }
  view.remediesHeading = qText(content.remediesHeading);
  for (const PortCheckRemedy& remedy : content.remedies) {
    PortCheckRemedyView shown{qText(remedy.label), {}};
    for (const std::string& command : remedy.commands) shown.commands.append(qText(command));
    view.remedies.append(QVariant::fromValue(shown));
  }
  view.copyCommandText = qText(content.copyCommand);
  view.copiedText = qText(strings.copied);
  return view;
}

}  // namespace

// How long the search rests before its port is checked.
constexpr std::chrono::milliseconds kRestBeforeCheck{200};

PortCheckBridge::PortCheckBridge(QObject* parent) : ProviderBridge(parent) {
  watch(portsProvider);
  watch(portCheckProvider);
  watch(appStringsProvider);
  requestTimer_.setSingleShot(true);
  requestTimer_.setInterval(kRestBeforeCheck);
  connect(&requestTimer_, &QTimer::timeout, this, &PortCheckBridge::checkRequested);
}

QString PortCheckBridge::commandFontFamily() const {
  return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

void PortCheckBridge::rebuild() {
  const std::shared_ptr<const PortsState> list = container()->read(portsProvider);
  const std::shared_ptr<const PortCheckState> check = container()->read(portCheckProvider);
  const AppStrings& strings = *container()->read(appStringsProvider);

  const std::optional<std::uint16_t> wanted = searchedPort(*list);
  request(wanted);
  PortCheckView view;
  if (wanted) {
    if (check->port != wanted || check->checking) {
      view = viewOf(checkingContent(*wanted, strings), strings);
    } else if (check->report) {
      view = viewOf(portCheckContent(*check->report, list->showAll(), strings), strings);
    } else {
      view = viewOf(failedCheckContent(*wanted, check->error.value_or(std::string()), strings),
                    strings);
    }
  }
  assign(view_, std::move(view), &PortCheckBridge::viewChanged);
  emitAssigned();
}

void PortCheckBridge::request(std::optional<std::uint16_t> port) {
  if (port == requested_) return;
  requested_ = port;
  if (port) {
    requestTimer_.start();
    return;
  }
  requestTimer_.stop();
  // After this build: the controller's change then rebuilds this bridge on its own.
  runtime::EventLoop::current().postMicrotask([self = QPointer<PortCheckBridge>(this)] {
    if (self && self->container() && !self->requested_) {
      self->container()->notifier(portCheckProvider).clear();
    }
  });
}

void PortCheckBridge::checkRequested() {
  if (!container() || !requested_) return;
  (void)container()
      ->notifier(portCheckProvider)
      .check(*requested_, container()->read(portsProvider)->rows());
}

void PortCheckBridge::copyCommand(const QString& command) {
  QGuiApplication::clipboard()->setText(command);
}

}  // namespace velkin
