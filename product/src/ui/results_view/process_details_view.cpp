#include "product/src/ui/results_view/process_details_view.h"

#include "core/src/ui/controls/shown_value.h"

namespace velkin {

// A command line breaks between its arguments, and on Windows a path after its backslashes too
// (elsewhere a backslash is no separator, and in a value as shown it may begin an escape).
int breaksOf(DetailField field) {
  using Breaks = orvane::ShownValue::Breaks;
  if (field == DetailField::commandLine) return int(Breaks::Arguments);
#ifdef _WIN32
  if (field == DetailField::path) return int(Breaks::Path);
#endif
  return int(Breaks::Words);
}

}  // namespace velkin
