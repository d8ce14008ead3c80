#pragma once

#include <string>
#include <string_view>

#include "core/src/app/locale/orvane_locale.h"
#include "runtime/providers/provider_container.h"

namespace orvane {

// The feedback link's label: the text before the site's host name and the text after it.
struct FeedbackLabel {
  std::string_view before;
  std::string_view after;

  // The label for the site at `siteUrl`, which shows only its host name.
  std::string forSite(std::string_view siteUrl) const;
};

// A sentence with a value set into it: the text before the value and the text after it.
struct SentenceWithValue {
  std::string_view before;
  std::string_view after;
};

// The shell's own texts in one interface language.
struct OrvaneShellStrings {
  std::string_view switchToDark;       // theme button tooltip in the light mode
  std::string_view switchToSystem;     // theme button tooltip in the dark mode
  std::string_view switchToLight;      // theme button tooltip in the system mode
  std::string_view interfaceLanguage;  // language menu tooltip
  std::string_view about;              // the more menu's entry
  std::string_view freeToUse;          // under the site link in the About dialog
  std::string_view tagline;            // after the maker's name
  FeedbackLabel feedback;              // the footer's feedback link
  std::string_view lightTheme;         // the theme in use, said after the theme button's name
  std::string_view darkTheme;
  std::string_view systemTheme;
  // Said once when the settings are kept in memory only, around the settings folder: it belongs
  // to another account; it cannot be created or opened.
  SentenceWithValue settingsFolderNotOwned;
  SentenceWithValue settingsFolderUnavailable;
  // The notices page's own words on the components that ship with the program: Qt, the GNU C++
  // runtime and MinGW-w64's POSIX threads library (their licence texts follow in English).
  std::string_view qtNotice;
  std::string_view gccRuntimeNotice;
  std::string_view winpthreadsNotice;
  // Said when no program opened a link: the heading, what to do instead, the copy button, and
  // the button once it has copied.
  std::string_view linkNotOpened;
  std::string_view linkNotOpenedHint;
  std::string_view copyAddress;
  std::string_view copied;
};

// The record of `locale`; the English record for a value without an entry. Never fails.
const OrvaneShellStrings& orvaneShellStringsFor(OrvaneLocale locale);

// The host name of a site address: no scheme, user info, port, path, query or fragment.
std::string_view siteHostName(std::string_view siteUrl);

// The record of the current interface language; replaced whenever the language changes.
extern const runtime::Provider<const OrvaneShellStrings*> orvaneShellStringsProvider;

}  // namespace orvane
