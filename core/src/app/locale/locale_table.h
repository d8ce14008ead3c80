#pragma once

#include <array>
#include <cstddef>

#include "core/src/app/locale/orvane_locale.h"

namespace orvane {

// One value for each interface language, such as the record of its texts, looked up by the
// language. A table names every language once, in the order of kOrvaneLocales, and is checked
// while it is compiled: a language left out, named twice or out of order stops the build. The
// entry of a language stands at the index of the language's value.
template <class Value>
class LocaleTable {
 public:
  struct Entry {
    OrvaneLocale locale;
    Value value;
  };
  using Entries = std::array<Entry, kOrvaneLocales.size()>;

  consteval explicit LocaleTable(const Entries& entries) : entries_(entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // Throwing here is not a constant expression, so a wrong table does not compile.
      if (entries[i].locale != kOrvaneLocales[i] ||
          static_cast<std::size_t>(entries[i].locale) != i) {
        throw "every language once, in the order of their values";
      }
    }
  }

  // The value of `locale`; English's for a value outside the enumeration.
  constexpr const Value& operator[](OrvaneLocale locale) const {
    const auto index = static_cast<std::size_t>(locale);
    return (index < entries_.size() ? entries_[index] : entries_[0]).value;
  }

 private:
  Entries entries_;
};

}  // namespace orvane
