#include "product/main/velkin_app_spec.h"

#ifndef VELKIN_SITE_URL
#error "VELKIN_SITE_URL must be defined by the build"
#endif

namespace velkin {

std::shared_ptr<const orvane::AppSpec> velkinAppSpec() {
  static const auto kSpec = std::make_shared<const orvane::AppSpec>(orvane::AppSpec{
      .id = "velkin",
      .title = "Velkin",
      .version = "0.1.0",
      .company = "Orvane",
      .siteUrl = VELKIN_SITE_URL,
      .windowSize = {1100, 760},
      .minWindowSize = {680, 480},
  });
  return kSpec;
}

}  // namespace velkin
