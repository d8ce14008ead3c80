#pragma once

#include <QSize>
#include <memory>

#include "engine/src/engine.h"
#include "engine/src/view.h"

namespace engine {

// Owns the engine and its view. Ending the controller ends the application first (while the
// view still exists), then the view, then the engine.
class ViewController final {
 public:
  // Takes the engine over, attaches a view of `physicalSize` and starts the application.
  // Throws std::invalid_argument for an empty size (the engine is then destroyed).
  ViewController(QSize physicalSize, std::unique_ptr<Engine> engine);
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;
  ~ViewController();

  Engine& engine() { return *engine_; }
  View& view() { return *view_; }

 private:
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<View> view_;
};

}  // namespace engine
