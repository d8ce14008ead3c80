#pragma once

#include <memory>

#include "product/src/logic/elevation/administrator_helper.h"
#include "product/src/logic/elevation/revealed_owners.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// The helper that does the acts which need administrator rights (platformAdministratorHelper):
// null where there is none (Windows, or a program that runs as root). Tests override it.
extern const runtime::Provider<std::shared_ptr<const AdministratorHelper>>
    administratorHelperProvider;

// The owners of hidden sockets that the administrator's helper revealed, kept until the program
// closes; every scan fills its hidden rows in from them (PortsController). Empty at start.
class RevealedOwnersController : public runtime::Notifier<std::shared_ptr<const RevealedOwners>> {
 public:
  std::shared_ptr<const RevealedOwners> build() override;
  void set(std::shared_ptr<const RevealedOwners> owners);
};

extern const runtime::NotifierProvider<RevealedOwnersController> revealedOwnersProvider;

}  // namespace velkin
