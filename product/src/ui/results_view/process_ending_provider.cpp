#include "product/src/ui/results_view/process_ending_provider.h"

namespace velkin {

// The restart with administrator rights is not there yet: its button does nothing.
const runtime::Provider<std::shared_ptr<const ProcessEndingViewModel>> processEndingProvider(
    "processEndingProvider", [](runtime::Ref&) {
      return std::make_shared<const ProcessEndingViewModel>(platformProcessEnder(),
                                                            thisProgramsEndRules(), nullptr);
    });

}  // namespace velkin
