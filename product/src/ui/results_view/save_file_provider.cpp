#include "product/src/ui/results_view/save_file_provider.h"

namespace velkin {

const runtime::Provider<SaveFileAsker> saveFileAskerProvider("saveFileAskerProvider",
                                                             [](runtime::Ref&) -> SaveFileAsker {
                                                               return orvane::askSaveFile;
                                                             });

}  // namespace velkin
