#pragma once

#include <memory>

#include "core/src/app/app_providers/app_spec.h"

namespace velkin {

// The product's application record, one shared constant for the whole run. Its site address is
// a build setting (the CMake cache variable VELKIN_SITE_URL).
std::shared_ptr<const orvane::AppSpec> velkinAppSpec();

}  // namespace velkin
