#include "core/src/app/orvane_app/toolkit_strings.h"

#include "core/src/app/locale/locale_table.h"

namespace orvane {

namespace {

constexpr LocaleTable<ToolkitStrings> kToolkitStrings({{
    {OrvaneLocale::en,
     {"Cut", "Copy", "Paste", "Select all", "Show menu", "View licenses", "Close", "Licenses"}},
    {OrvaneLocale::ru,
     {"Вырезать", "Копировать", "Вставить", "Выделить всё", "Показать меню", "Посмотреть лицензии",
      "Закрыть", "Лицензии"}},
    {OrvaneLocale::id,
     {"Potong", "Salin", "Tempel", "Pilih semua", "Tampilkan menu", "Lihat lisensi", "Tutup",
      "Lisensi"}},
    {OrvaneLocale::cs,
     {"Vyjmout", "Kopírovat", "Vložit", "Vybrat vše", "Zobrazit nabídku", "Zobrazit licence",
      "Zavřít", "Licence"}},
    {OrvaneLocale::de,
     {"Ausschneiden", "Kopieren", "Einfügen", "Alles auswählen", "Menü anzeigen",
      "Lizenzen anzeigen", "Schließen", "Lizenzen"}},
    {OrvaneLocale::es,
     {"Cortar", "Copiar", "Pegar", "Seleccionar todo", "Mostrar menú", "Ver licencias", "Cerrar",
      "Licencias"}},
    {OrvaneLocale::fr,
     {"Couper", "Copier", "Coller", "Tout sélectionner", "Afficher le menu",
      "Afficher les licences", "Fermer", "Licences"}},
    {OrvaneLocale::it,
     {"Taglia", "Copia", "Incolla", "Seleziona tutto", "Mostra menu", "Visualizza licenze",
      "Chiudi", "Licenze"}},
    {OrvaneLocale::nl,
     {"Knippen", "Kopiëren", "Plakken", "Alles selecteren", "Menu weergeven", "Licenties bekijken",
      "Sluiten", "Licenties"}},
    {OrvaneLocale::pl,
     {"Wytnij", "Kopiuj", "Wklej", "Zaznacz wszystko", "Pokaż menu", "Wyświetl licencje", "Zamknij",
      "Licencje"}},
    {OrvaneLocale::pt,
     {"Recortar", "Copiar", "Colar", "Selecionar tudo", "Mostrar menu", "Ver licenças", "Fechar",
      "Licenças"}},
    {OrvaneLocale::sv,
     {"Klipp ut", "Kopiera", "Klistra in", "Markera allt", "Visa meny", "Visa licenser", "Stäng",
      "Licenser"}},
    {OrvaneLocale::tr,
     {"Kes", "Kopyala", "Yapıştır", "Tümünü seç", "Menüyü göster", "Lisansları görüntüle", "Kapat",
      "Lisanslar"}},
    {OrvaneLocale::zh, {"剪切", "复制", "粘贴", "全选", "显示菜单", "查看许可", "关闭", "许可"}},
    {OrvaneLocale::ja,
     {"切り取り", "コピー", "貼り付け", "すべて選択", "メニューを表示", "ライセンスを表示",
      "閉じる", "ライセンス"}},
    {OrvaneLocale::ko,
     {"잘라내기", "복사", "붙여넣기", "모두 선택", "메뉴 표시", "라이선스 보기", "닫기",
      "라이선스"}},
}});

}  // namespace

const ToolkitStrings& toolkitStringsFor(OrvaneLocale locale) {
  return kToolkitStrings[locale];
}

}  // namespace orvane
