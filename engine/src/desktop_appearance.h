#pragma once

#include <QObject>
#include <memory>

#include "engine/engine_api.h"

namespace engine {

// The desktop's light or dark preference, followed while the program runs. Each platform reads
// it from its own source (see createForPlatform); where there is none, the desktop is light.
class VELKIN_ENGINE_EXPORT DesktopAppearance : public QObject {
  Q_OBJECT

 public:
  ~DesktopAppearance() override;

  bool prefersDark() const { return prefersDark_; }

  // Reads the preference again (after the platform announced a change).
  virtual void refresh() {}

  // The source of this platform: the Windows app mode, or the desktop portal elsewhere.
  static std::unique_ptr<DesktopAppearance> createForPlatform();

 signals:
  void prefersDarkChanged(bool dark);

 protected:
  DesktopAppearance() = default;
  // Announces a change; the same value again is no change.
  void setPrefersDark(bool dark);

 private:
  bool prefersDark_ = false;
};

}  // namespace engine
