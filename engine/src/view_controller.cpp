#include "engine/src/view_controller.h"

#include <stdexcept>

namespace engine {

ViewController::ViewController(QSize physicalSize, std::unique_ptr<Engine> engine)
    : engine_(std::move(engine)) {
  if (!engine_) throw std::invalid_argument("a view controller needs an engine");
  if (physicalSize.isEmpty()) throw std::invalid_argument("a view needs a size");
  view_ = std::make_unique<View>(physicalSize);
  engine_->attachView(view_.get());
  try {
    engine_->startApplication();
  } catch (...) {
    engine_->shutDown();
    engine_->attachView(nullptr);
    throw;
  }
}

ViewController::~ViewController() {
  engine_->shutDown();
  engine_->attachView(nullptr);
  view_.reset();
  engine_.reset();
}

}  // namespace engine
