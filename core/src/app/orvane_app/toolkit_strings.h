#pragma once

#include <string_view>

#include "core/src/app/locale/orvane_locale.h"

namespace orvane {

// The toolkit's own texts that the views show besides the application's: the text field's edit
// menu, the more button's tooltip, the About dialog's buttons and the licence page's title.
struct ToolkitStrings {
  std::string_view cut;
  std::string_view copy;
  std::string_view paste;
  std::string_view selectAll;
  std::string_view showMenu;      // tooltip of a button that opens a menu
  std::string_view viewLicenses;  // About dialog: shows the open-source notices
  std::string_view close;         // About dialog and licence page
  std::string_view licenses;      // title of the licence page
};

// The texts of `locale`; English for a value without an entry.
const ToolkitStrings& toolkitStringsFor(OrvaneLocale locale);

}  // namespace orvane
