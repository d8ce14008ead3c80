#include "engine/src/desktop_appearance.h"

#if defined(_WIN32)
#include "engine/src/windows_app_mode.h"
#elif defined(VELKIN_HAS_DBUS)
#include "engine/src/portal_appearance.h"
#endif

namespace engine {
namespace {

// A platform without a source of the preference: always light.
class LightDesktop final : public DesktopAppearance {};

}  // namespace

DesktopAppearance::~DesktopAppearance() = default;

void DesktopAppearance::setPrefersDark(bool dark) {
  if (dark == prefersDark_) return;
  prefersDark_ = dark;
  emit prefersDarkChanged(dark);
}

std::unique_ptr<DesktopAppearance> DesktopAppearance::createForPlatform() {
#if defined(_WIN32)
  return std::make_unique<WindowsAppMode>();
#elif defined(VELKIN_HAS_DBUS)
  return std::make_unique<PortalAppearance>();
#else
  return std::make_unique<LightDesktop>();
#endif
}

}  // namespace engine
