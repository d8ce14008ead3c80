// Includes a header of the port list's views: linking their plain view model must not reach it.
#include "product/src/ui/results_view/process_ending_provider.h"

int viewModelProbe() {
  return sizeof(velkin::processEndingProvider) > 0 ? 0 : 1;
}
