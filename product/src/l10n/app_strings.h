#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/src/app/locale/orvane_locale.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// Every text of the port list screen, in one interface language.
class AppStrings {
 public:
  virtual ~AppStrings() = default;

  virtual std::string_view loading() const = 0;          // under the progress indicator
  virtual std::string_view failedTitle() const = 0;      // above the failure's own text
  virtual std::string_view retry() const = 0;            // button that loads again
  virtual std::string_view noPortsTitle() const = 0;     // the scan returned no rows at all
  virtual std::string_view noPortsSubtitle() const = 0;  // second line of that message
  virtual std::string_view showAll() const = 0;          // beside the all-connections switch
  virtual std::string_view refresh() const = 0;          // tooltip of the refresh button
  virtual std::string_view searchHint() const = 0;       // inside the empty search field
  virtual std::string_view noMatches() const = 0;        // the switch and search leave no row
  virtual std::string_view copied() const = 0;           // after a row was copied

  // The count line above the list, with the language's plural rule; the number is written in
  // plain digits without grouping.
  virtual std::string foundLine(std::size_t count) const = 0;
};

// The sixteen implementations, one constant each, defined one language a file.
const AppStrings& appStringsEn();
const AppStrings& appStringsRu();
const AppStrings& appStringsId();
const AppStrings& appStringsCs();
const AppStrings& appStringsDe();
const AppStrings& appStringsEs();
const AppStrings& appStringsFr();
const AppStrings& appStringsIt();
const AppStrings& appStringsNl();
const AppStrings& appStringsPl();
const AppStrings& appStringsPt();
const AppStrings& appStringsSv();
const AppStrings& appStringsTr();
const AppStrings& appStringsZh();
const AppStrings& appStringsJa();
const AppStrings& appStringsKo();

// The texts of `locale`; English for a value without an entry.
const AppStrings& appStringsFor(orvane::OrvaneLocale locale);

// The texts of the current interface language; replaced whenever the language changes.
extern const runtime::Provider<const AppStrings*> appStringsProvider;

}  // namespace velkin
