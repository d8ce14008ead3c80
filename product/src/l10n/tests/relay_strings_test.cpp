#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "product/src/l10n/app_strings.h"

namespace velkin {
namespace {

using Texts = AppStrings::Relays;

// Each text of the relays and the gaps it has, every other gap absent.
struct Gapped {
  const char* member;
  std::string_view Texts::*text;
  std::vector<std::string_view> gaps;
};

const std::vector<Gapped> kGapped = {
    {"placeContainer", &Texts::placeContainer, {"{container}", "{runtime}"}},
    {"placeNamespace", &Texts::placeNamespace, {"{namespace}"}},
    {"placeNamespaceOfPid", &Texts::placeNamespaceOfPid, {"{pid}"}},
    {"glanceWsl", &Texts::glanceWsl, {"{name}", "{pid}", "{distribution}"}},
    {"glanceWslUnseen", &Texts::glanceWslUnseen, {}},
    {"glanceContainer", &Texts::glanceContainer, {"{container}"}},
    {"glanceContainerProcess", &Texts::glanceContainerProcess, {"{name}", "{pid}", "{container}"}},
    {"glanceUnknown", &Texts::glanceUnknown, {}},
    {"noteWsl", &Texts::noteWsl, {"{relay}", "{name}", "{pid}", "{distribution}", "{address}"}},
    {"noteWslUnseen", &Texts::noteWslUnseen, {"{relay}", "{address}"}},
    {"noteWslNotAnswering", &Texts::noteWslNotAnswering, {"{relay}"}},
    {"noteWslNoListener", &Texts::noteWslNoListener, {"{relay}", "{port}"}},
    {"noteDesktop", &Texts::noteDesktop, {"{relay}", "{container}", "{port}"}},
    {"noteDesktopMissing", &Texts::noteDesktopMissing, {"{relay}"}},
    {"noteDesktopRefused", &Texts::noteDesktopRefused, {"{relay}"}},
    {"noteDesktopNotAnswering", &Texts::noteDesktopNotAnswering, {"{relay}"}},
    {"noteDesktopNoListener", &Texts::noteDesktopNoListener, {"{relay}", "{port}"}},
    {"noteProxy", &Texts::noteProxy, {"{relay}", "{name}", "{pid}", "{container}", "{address}"}},
    {"noteProxyUnseen", &Texts::noteProxyUnseen, {"{relay}", "{container}", "{address}"}},
    {"noteProxyNoListener", &Texts::noteProxyNoListener, {"{relay}", "{address}"}},
    {"endBreaksRelay", &Texts::endBreaksRelay, {}},
    {"stopContainer", &Texts::stopContainer, {}},
};

constexpr std::string_view kAllGaps[] = {"{relay}",        "{name}",      "{pid}",
                                         "{distribution}", "{container}", "{runtime}",
                                         "{namespace}",    "{address}",   "{port}"};

TEST(RelayStringsTest, EveryTextOfEveryLanguageHasItsGapsAndIsItsOwn) {
  for (const orvane::OrvaneLocale locale : orvane::kOrvaneLocales) {
    const AppStrings& strings = appStringsFor(locale);
    const Texts& texts = strings.relays;
    const std::string code(orvane::localeCode(locale));
    std::set<std::string_view> seen;
    for (const Gapped& g : kGapped) {
      const std::string_view text = texts.*g.text;
      const std::string where = code + " " + g.member;
      EXPECT_FALSE(text.empty()) << where;
      EXPECT_EQ(text.find('\n'), std::string_view::npos) << where;
      // Only the texts that the system's own words follow may end in a blank.
      const bool followed = std::string_view(g.member).ends_with("NotAnswering");
      EXPECT_TRUE(!text.ends_with(' ') || followed) << where;
      for (const std::string_view gap : kAllGaps) {
        const bool wanted = std::find(g.gaps.begin(), g.gaps.end(), gap) != g.gaps.end();
        EXPECT_EQ(text.find(gap) != std::string_view::npos, wanted) << where << " " << gap;
      }
      EXPECT_TRUE(seen.insert(text).second) << where << " repeats another text";
      // A sentence is the language's own; a name such as "Container {container}" may be shared.
      if (locale != orvane::OrvaneLocale::en && std::string_view(g.member).starts_with("note")) {
        EXPECT_NE(text, kAppStringsEn.relays.*g.text) << where << " is the English text";
      }
    }
    // The pipe is named as Windows names it, and the group as Windows does.
    EXPECT_NE(texts.noteDesktopMissing.find("\\\\.\\pipe\\docker_engine"), std::string_view::npos)
        << code;
    EXPECT_NE(texts.noteDesktopRefused.find("docker-users"), std::string_view::npos) << code;
    for (const AppStrings::Field* field :
         {&texts.fieldContainer, &texts.fieldNamespace, &texts.fieldDistribution}) {
      EXPECT_FALSE(field->label.empty()) << code;
      EXPECT_NE(field->label, field->copyName) << code;
    }
  }
}

}  // namespace
}  // namespace velkin
