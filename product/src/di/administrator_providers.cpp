#include "product/src/di/administrator_providers.h"

#include <utility>

namespace velkin {

const runtime::Provider<std::shared_ptr<const AdministratorHelper>> administratorHelperProvider(
    "administratorHelperProvider", [](runtime::Ref&) { return platformAdministratorHelper(); });

const runtime::NotifierProvider<RevealedOwnersController> revealedOwnersProvider(
    "revealedOwnersProvider");

std::shared_ptr<const RevealedOwners> RevealedOwnersController::build() {
  static const auto kNone = std::make_shared<const RevealedOwners>();
  return kNone;
}

void RevealedOwnersController::set(std::shared_ptr<const RevealedOwners> owners) {
  setState(std::move(owners));
}

}  // namespace velkin
