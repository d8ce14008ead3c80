#include "core/src/app/locale/plural.h"

namespace orvane {

PluralForm pluralForm(PluralRule rule, std::size_t count) {
  const std::size_t lastDigit = count % 10;
  const std::size_t lastTwoDigits = count % 100;
  const bool endsInTwoToFour =
      lastDigit >= 2 && lastDigit <= 4 && (lastTwoDigits < 12 || lastTwoDigits > 14);
  switch (rule) {
    case PluralRule::invariable:
      break;
    case PluralRule::oneOther:
      return count == 1 ? PluralForm::one : PluralForm::other;
    case PluralRule::czech:
      if (count == 1) return PluralForm::one;
      return count >= 2 && count <= 4 ? PluralForm::few : PluralForm::other;
    case PluralRule::eastSlavic:
      if (lastDigit == 1 && lastTwoDigits != 11) return PluralForm::one;
      return endsInTwoToFour ? PluralForm::few : PluralForm::many;
    case PluralRule::polish:
      if (count == 1) return PluralForm::one;
      return endsInTwoToFour ? PluralForm::few : PluralForm::many;
  }
  return PluralForm::other;
}

const CountedText::Form& CountedText::form(PluralForm which) const {
  switch (which) {
    case PluralForm::one:
      return one;
    case PluralForm::few:
      return few;
    case PluralForm::many:
      return many;
    case PluralForm::other:
      break;
  }
  return other;
}

std::string CountedText::forCount(PluralRule rule, std::size_t count) const {
  const Form& chosen = form(pluralForm(rule, count));
  std::string text(chosen.before);
  text += std::to_string(count);
  text += chosen.after;
  return text;
}

}  // namespace orvane
