#pragma once

#include "product/src/ui/results_view/list_saving.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// Where "Save list…" asks for a file: the system's own save dialog; tests answer themselves.
extern const runtime::Provider<SaveFileAsker> saveFileAskerProvider;

}  // namespace velkin
