#include "product/src/ui/results_view/list_saver.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "core/src/ui/provider_bridge/provider_bridge.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/ui/results_view/list_saving.h"
#include "product/src/ui/results_view/save_file_provider.h"

namespace velkin {

namespace {

// The native handle of the window `item` is in: the host's top-level window.
std::uint64_t ownerWindowOf(const QQuickItem* item) {
  QWindow* window = item ? item->window() : nullptr;
  if (!window) return 0;
#ifdef Q_OS_WIN
  // The view is a child of the host's native window.
  return std::uint64_t(reinterpret_cast<std::uintptr_t>(
      ::GetAncestor(reinterpret_cast<HWND>(window->winId()), GA_ROOT)));
#else
  while (window->parent()) window = window->parent();
  // Only an X11 window has an id that the desktop portal takes.
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return 0;
  return std::uint64_t(window->winId());
#endif
}

}  // namespace

void ListSaver::save(const LiveRows& rows, const HostNames* names,
                     runtime::ProviderContainer& container) {
  if (saving_) return;
  std::vector<PortRow> shown;
  std::optional<std::map<std::string, std::string>> remoteNames;
  if (names) remoteNames.emplace();
  for (const LiveRows::Entry& entry : rows.entries()) {
    if (entry.mark == RowMark::departing) continue;  // gone from the system
    shown.push_back(*entry.row);
    if (remoteNames) {
      const std::string host = remoteHostOf(*entry.row);
      if (host.empty()) continue;
      if (const auto name = names->knownName(host)) remoteNames->emplace(host, *name);
    }
  }
  saving_ = true;
  emit savingChanged();
  const auto* item = parent() ? qobject_cast<const QQuickItem*>(parent()->parent()) : nullptr;
  runtime::Future<std::optional<std::string>> saved =
      saveShownList(std::move(shown), std::move(remoteNames), *container.read(appStringsProvider),
                    ownerWindowOf(item), container.read(saveFileAskerProvider));
  saved.whenSettled(
      [self = QPointer<ListSaver>(this)](const runtime::Future<std::optional<std::string>>& done) {
        if (!self) return;
        self->saving_ = false;
        emit self->savingChanged();
        if (!done.error() && done.value()) emit self->saved(orvane::qText(*done.value()));
      });
}

}  // namespace velkin
