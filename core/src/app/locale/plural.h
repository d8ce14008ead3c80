#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

// The forms a language may give a word that follows or precedes a count.
enum class PluralForm { one, few, many, other };

// How a language picks the form for a count. Which language follows which rule is a fact of the
// language (localePluralRule).
enum class PluralRule {
  invariable,  // one form for every count: `other`
  oneOther,    // exactly 1 takes `one`; every other count, 0 and 21 included, `other`
  czech,       // exactly 1 `one`; 2, 3 and 4 `few`; every other count `other`
  eastSlavic,  // ending in 1 but not in 11 `one`; ending in 2–4 but not in 12–14 `few`; else `many`
  polish,      // exactly 1 `one`; ending in 2–4 but not in 12–14 `few`; else `many`
};

// The form that `rule` picks for `count`.
PluralForm pluralForm(PluralRule rule, std::size_t count);

// A text with a count in it, given in each form that the language's rule can pick; a form the
// rule never picks is left out of the record and stays empty. The count is written in plain
// decimal digits, without grouping.
struct CountedText {
  // The text before the count and the text after it.
  struct Form {
    std::string_view before;
    std::string_view after;
  };

  Form one{};
  Form few{};
  Form many{};
  Form other{};

  const Form& form(PluralForm which) const;

  // The text for `count` in the form that `rule` picks.
  std::string forCount(PluralRule rule, std::size_t count) const;
};

}  // namespace orvane
