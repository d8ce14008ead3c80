#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Russian texts of the port list screen.
class AppStringsRu final : public AppStrings {
 public:
  std::string_view loading() const override { return "Спрашиваем Windows об открытых портах…"; }
  std::string_view failedTitle() const override { return "Не удалось прочитать список портов"; }
  std::string_view retry() const override { return "Попробовать ещё раз"; }
  std::string_view noPortsTitle() const override { return "Открытых портов нет"; }
  std::string_view noPortsSubtitle() const override {
    return "Сейчас никто не слушает порты — необычно, но честно.";
  }
  std::string_view showAll() const override { return "Все соединения"; }
  std::string_view refresh() const override { return "Обновить"; }
  std::string_view searchHint() const override { return "Поиск по порту, процессу или PID"; }
  std::string_view noMatches() const override { return "По запросу ничего не найдено"; }
  std::string_view copied() const override { return "Скопировано"; }

  std::string foundLine(std::size_t count) const override {
    // One for 1, 21, 101…; few for 2–4, 22–24…; many for the rest, 11–14 included.
    const std::size_t lastDigit = count % 10;
    const std::size_t lastTwoDigits = count % 100;
    const char* word = "Соединений";
    if (lastDigit == 1 && lastTwoDigits != 11) {
      word = "Соединение";
    } else if (lastDigit >= 2 && lastDigit <= 4 && (lastTwoDigits < 12 || lastTwoDigits > 14)) {
      word = "Соединения";
    }
    return std::string(word) + ": " + std::to_string(count);
  }
};

}  // namespace

const AppStrings& appStringsRu() {
  static const AppStringsRu strings;
  return strings;
}

}  // namespace velkin
