#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Russian texts of the port list screen.
constinit const AppStrings kAppStringsRu = {
    .locale = orvane::OrvaneLocale::ru,
    .loading = "Спрашиваем Windows об открытых портах…",
    .failedTitle = "Не удалось прочитать список портов",
    .retry = "Попробовать ещё раз",
    .noPortsTitle = "Открытых портов нет",
    .noPortsSubtitle = "Сейчас никто не слушает порты — необычно, но честно.",
    .showAll = "Все соединения",
    .refresh = "Обновить",
    .searchHint = "Поиск по порту, процессу или PID",
    .noMatches = "По запросу ничего не найдено",
    .copied = "Скопировано",
    .live = "Автообновление",
    .liveHint = "Обновлять список каждую секунду",
    .liveUpdateFailed = "Не удалось обновить список: ",
    .copy = "Копировать",
    .rowActions = "Действия со строкой",
    .rowAppeared = "новое",
    .rowDeparting = "закрыто",
    .foundLineForms = {.one = {"Соединение: ", ""},
                       .few = {"Соединения: ", ""},
                       .many = {"Соединений: ", ""}},
};

}  // namespace velkin
