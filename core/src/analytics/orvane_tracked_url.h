#pragma once

#include <string>
#include <string_view>

#include "core/src/app/app_providers/app_spec.h"

namespace orvane {

// `url` with the campaign parameters appended: the product (`spec.id`) as utm_source, where the
// link sits (`medium`) as utm_medium and "v" + `spec.version` as utm_campaign. The parameters
// follow "&" when `url` already has a "?", else "?". `url` itself is taken as it is.
std::string orvaneTrackedUrl(std::string_view url, std::string_view medium, const AppSpec& spec);

// `text` as a URL query component: A–Z, a–z, 0–9, "-", ".", "_" and "~" stay, a blank becomes
// "+", every other byte of the UTF-8 text becomes "%" and two upper-case hexadecimal digits.
std::string encodeQueryComponent(std::string_view text);

}  // namespace orvane
