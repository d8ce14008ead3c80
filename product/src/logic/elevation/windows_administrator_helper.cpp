#include "product/src/logic/elevation/administrator_helper.h"

namespace velkin {

std::shared_ptr<const AdministratorHelper> platformAdministratorHelper() {
  return nullptr;
}

// Nothing is revealed on Windows, where every owner is listed by its PID.
bool stillRunsAsStarted(std::int64_t, std::optional<std::uint64_t>) {
  return true;
}

}  // namespace velkin
