#include "core/src/app/shell/links.h"

namespace orvane {

std::string orvaneFeedbackUrl(OrvaneLocale locale, std::string_view siteUrl) {
  while (siteUrl.ends_with('/')) siteUrl.remove_suffix(1);
  std::string url(siteUrl);
  if (locale != OrvaneLocale::en) {
    url += '/';
    url += localeCode(locale);
  }
  url += "/feedback/";
  return url;
}

}  // namespace orvane
