#include "engine/src/application_library.h"

#include <stdexcept>

namespace engine {

ApplicationLibrary::ApplicationLibrary(const QString& path, const std::string& entryPoint)
    : library_(std::make_unique<QLibrary>(path)) {
  // Bind every symbol now: a library that cannot run fails here, not in the middle of a call.
  library_->setLoadHints(QLibrary::ResolveAllSymbolsHint);
  if (!library_->load()) {
    throw std::runtime_error("cannot load the application library: " +
                             library_->errorString().toStdString());
  }
  const std::string symbol = entryPoint.empty() ? VELKIN_APPLICATION_ENTRY_SYMBOL : entryPoint;
  entry_ = reinterpret_cast<VelkinApplicationEntry>(library_->resolve(symbol.c_str()));
  if (!entry_) {
    throw std::runtime_error("the application library has no entry point " + symbol);
  }
}

}  // namespace engine
