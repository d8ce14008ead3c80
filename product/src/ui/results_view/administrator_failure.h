#pragma once

#include <string>
#include <string_view>

#include "product/src/l10n/app_strings.h"
#include "product/src/logic/elevation/administrator_helper.h"

namespace velkin {

// Why an act through the administrator's helper did nothing, in the interface language: no
// polkit, no agent to ask, no rights granted, cancelled, or the helper's own failure in its
// words. All but the cancelled one end before the command that does it as root instead.
std::string administratorFailureText(HelperFailure failure, std::string_view systemText,
                                     const AppStrings& strings);

}  // namespace velkin
