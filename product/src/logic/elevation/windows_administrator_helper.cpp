#include "product/src/logic/elevation/administrator_helper.h"

namespace velkin {

std::shared_ptr<const AdministratorHelper> platformAdministratorHelper() {
  return nullptr;
}

}  // namespace velkin
