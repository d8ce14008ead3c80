#pragma once

#include <memory>
#include <string>

#include "product/src/logic/closing/close_request.h"
#include "product/src/logic/elevation/administrator_helper.h"
#include "product/src/logic/elevation/revealed_owners.h"
#include "product/src/logic/ending/end_request.h"
#include "runtime/async/future.h"

// The acts that need administrator rights, each one request to the administrator's helper and
// its answer read back.
namespace velkin {

// What came of one act: `failure` none and the helper's answer in `value`, or why not.
template <class T>
struct Administered {
  HelperFailure failure = HelperFailure::none;
  T value{};
  std::string systemText{};  // for failed: what went wrong
};

// Ends `request`'s processes with every check of ending (their starts and programs compared, this
// program and the ones it runs under never ended). Every target and child must carry its start
// mark.
runtime::Future<Administered<EndReport>> endAsAdministrator(
    std::shared_ptr<const AdministratorHelper> helper, EndRequest request);

runtime::Future<Administered<CloseReport>> closeAsAdministrator(
    std::shared_ptr<const AdministratorHelper> helper, CloseTarget target);

// The owners of every socket, as the administrator sees them.
runtime::Future<Administered<std::shared_ptr<const RevealedOwners>>> revealOwners(
    std::shared_ptr<const AdministratorHelper> helper);

}  // namespace velkin
