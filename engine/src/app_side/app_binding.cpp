#include "engine/app_side/app_binding.h"

#include <stdexcept>

#include "engine/engine_qt.h"

namespace engine {
namespace {

std::unique_ptr<AppBinding>& binding() {
  static std::unique_ptr<AppBinding> instance;
  return instance;
}

}  // namespace

AppBinding& AppBinding::ensureInitialized() {
  VelkinEngine* running = velkin_engine_of_application();
  if (!running) throw std::logic_error("no engine runs this application");
  auto& current = binding();
  if (current && current->engine_ == running) return *current;
  current.reset();
  current = std::make_unique<AppBinding>(running, ConstructionToken{});
  engine::addShutdownHandler(running, &AppBinding::shutDown);
  return *current;
}

AppBinding* AppBinding::instance() {
  return binding().get();
}

AppBinding::AppBinding(VelkinEngine* engine, ConstructionToken)
    : engine_(engine), loop_(std::make_unique<QtEventLoop>()), channels_(engine) {}

AppBinding::~AppBinding() {
  while (!shutdownHandlers_.empty()) {
    auto handler = std::move(shutdownHandlers_.back());
    shutdownHandlers_.pop_back();
    handler();
  }
  loop_.reset();
}

void AppBinding::shutDown() {
  binding().reset();
}

QQmlEngine& AppBinding::qmlEngine() const {
  return *qmlEngineOf(engine_);
}

QQuickWindow& AppBinding::window() const {
  QQuickWindow* window = viewWindowOf(engine_);
  if (!window) throw std::logic_error("the engine has no view");
  return *window;
}

bool AppBinding::desktopPrefersDark() const {
  return engine::desktopPrefersDark(engine_);
}

void AppBinding::onDesktopAppearanceChanged(QObject* context,
                                            std::function<void(bool dark)> onChange) {
  engine::onDesktopAppearanceChanged(engine_, context, std::move(onChange));
}

void AppBinding::addShutdownHandler(std::function<void()> handler) {
  shutdownHandlers_.push_back(std::move(handler));
}

}  // namespace engine
