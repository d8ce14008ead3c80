#pragma once

#include <memory>

#include "core/src/app/app_providers/app_spec.h"

namespace orvane::testing {

// The product's record as the view tests use it: the product's values with the default site.
inline std::shared_ptr<const AppSpec> testAppSpec() {
  return std::make_shared<const AppSpec>(AppSpec{
      "velkin", "Velkin", "0.1.0", "Orvane", "https://orvane.example", {1100, 760}, {680, 480}});
}

}  // namespace orvane::testing
