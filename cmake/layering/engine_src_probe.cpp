// Includes a header of the engine's own sources: no target outside the engine may reach it.
#include "engine/src/engine.h"

int engineSourceProbe() {
  return sizeof(engine::Engine) > 0 ? 0 : 1;
}
