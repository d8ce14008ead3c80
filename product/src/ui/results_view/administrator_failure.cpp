#include "product/src/ui/results_view/administrator_failure.h"

#include "runtime/text/visible_text.h"

namespace velkin {

std::string administratorFailureText(HelperFailure failure, std::string_view systemText,
                                     const AppStrings& strings) {
  const AppStrings::Administrator& texts = strings.administrator;
  switch (failure) {
    case HelperFailure::noPolkit:
      return std::string(texts.noPolkit);
    case HelperFailure::noAgent:
      return std::string(texts.noAgent);
    case HelperFailure::notAuthorized:
      return std::string(texts.notAuthorized);
    case HelperFailure::cancelled:
      return std::string(texts.cancelled);
    case HelperFailure::none:
    case HelperFailure::failed:
      break;
  }
  return std::string(texts.helperFailed) + runtime::isolatedText(systemText);
}

}  // namespace velkin
