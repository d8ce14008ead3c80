#include "product/main/velkin_main.h"

#include <cstdio>

#include "core/src/app/bootstrap/orvane_bootstrap.h"
#include "engine/application_entry.h"
#include "engine/engine_api.h"
#include "product/main/velkin_app_spec.h"

namespace velkin {

const orvane::ViewType& velkinHome() {
  static const orvane::ViewType kHome{"Velkin.Main", "VelkinHome"};
  return kHome;
}

runtime::Future<void> main() {
  return orvane::OrvaneBootstrap::run(*velkinAppSpec(),
                                      [](const orvane::BuildContext&) { return velkinHome(); });
}

}  // namespace velkin

// The engine's default entry point. Start-up cannot go on without its settings store (a folder
// that cannot be created, say) or its root view: the program then says why on standard error
// and ends with exit code 1 rather than leaving an empty window open.
extern "C" VELKIN_APPLICATION_EXPORT void velkin_application_main(void) {
  velkin::main().whenSettled([](const runtime::Future<void>& started) {
    if (const auto error = started.error()) {
      std::fprintf(stderr, "Velkin could not start: %s\n", runtime::errorText(error).c_str());
      velkin_engine_exit(velkin_engine_of_application(), 1);
    }
  });
}
