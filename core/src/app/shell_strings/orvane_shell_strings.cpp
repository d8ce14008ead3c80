#include "core/src/app/shell_strings/orvane_shell_strings.h"

#include <cstddef>

#include "core/src/app/locale/locale_table.h"
#include "core/src/app/locale/orvane_locale_controller.h"

namespace orvane {

namespace {

constexpr LocaleTable<OrvaneShellStrings> kShellStrings({{
    {OrvaneLocale::en,
     {
         "Switch to dark",
         "Switch to system",
         "Switch to light",
         "Interface language",
         "About",
         "This utility is free to use and share.",
         "utilities for your PC",
         {"Feedback on ", ""},
         "Light theme",
         "Dark theme",
         "System theme",
         {"Using the default settings. Changes will not be saved, because the folder ",
          " belongs to another account."},
         {"Using the default settings. Changes will not be saved, because the folder ",
          " cannot be created or opened."},
     }},
    {OrvaneLocale::ru,
     {
         "Включить тёмную тему",
         "Системная тема",
         "Включить светлую тему",
         "Язык интерфейса",
         "О программе",
         "Эта утилита бесплатна — пользуйтесь и делитесь.",
         "утилиты для ПК",
         {"Обратная связь на ", ""},
         "Светлая тема",
         "Тёмная тема",
         "Системная тема",
         {"Используются настройки по умолчанию. Изменения не будут сохранены: папка ",
          " принадлежит другой учётной записи."},
         {"Используются настройки по умолчанию. Изменения не будут сохранены: папку ",
          " не удаётся создать или открыть."},
     }},
    {OrvaneLocale::id,
     {
         "Beralih ke tema gelap",
         "Tema sistem",
         "Beralih ke tema terang",
         "Bahasa antarmuka",
         "Tentang",
         "Alat ini gratis — gunakan dan bagikan.",
         "alat untuk PC Anda",
         {"Masukan di ", ""},
         "Tema terang",
         "Tema gelap",
         "Tema sistem",
         {"Menggunakan pengaturan bawaan. Perubahan tidak akan disimpan karena folder ",
          " milik akun lain."},
         {"Menggunakan pengaturan bawaan. Perubahan tidak akan disimpan karena folder ",
          " tidak dapat dibuat atau dibuka."},
     }},
    {OrvaneLocale::cs,
     {
         "Přepnout na tmavé téma",
         "Systémové téma",
         "Přepnout na světlé téma",
         "Jazyk rozhraní",
         "O aplikaci",
         "Tento nástroj je zdarma — používejte a sdílejte.",
         "nástroje pro váš PC",
         {"Zpětná vazba na ", ""},
         "Světlé téma",
         "Tmavé téma",
         "Systémové téma",
         {"Používá se výchozí nastavení. Změny se neuloží, protože složka ", " patří jinému účtu."},
         {"Používá se výchozí nastavení. Změny se neuloží, protože složku ",
          " nelze vytvořit ani otevřít."},
     }},
    {OrvaneLocale::de,
     {
         "Zum dunklen Design wechseln",
         "Systemdesign",
         "Zum hellen Design wechseln",
         "Sprache der Oberfläche",
         "Über",
         "Dieses Werkzeug ist kostenlos — nutzen und weitergeben.",
         "Werkzeuge für Ihren PC",
         {"Feedback auf ", ""},
         "Helles Design",
         "Dunkles Design",
         "Systemdesign",
         {"Es gelten die Standardeinstellungen. Änderungen werden nicht gespeichert, weil der "
          "Ordner ",
          " einem anderen Konto gehört."},
         {"Es gelten die Standardeinstellungen. Änderungen werden nicht gespeichert, weil der "
          "Ordner ",
          " nicht erstellt oder geöffnet werden kann."},
     }},
    {OrvaneLocale::es,
     {
         "Cambiar a tema oscuro",
         "Tema del sistema",
         "Cambiar a tema claro",
         "Idioma de la interfaz",
         "Acerca de",
         "Esta utilidad es gratuita: úsala y compártela.",
         "utilidades para tu PC",
         {"Comentarios en ", ""},
         "Tema claro",
         "Tema oscuro",
         "Tema del sistema",
         {"Se usa la configuración predeterminada. Los cambios no se guardarán porque la carpeta ",
          " pertenece a otra cuenta."},
         {"Se usa la configuración predeterminada. Los cambios no se guardarán porque la carpeta ",
          " no se puede crear ni abrir."},
     }},
    {OrvaneLocale::fr,
     {
         "Passer au thème sombre",
         "Thème du système",
         "Passer au thème clair",
         "Langue de l'interface",
         "À propos",
         "Cet utilitaire est gratuit — utilisez-le et partagez-le.",
         "utilitaires pour votre PC",
         {"Votre avis sur ", ""},
         "Thème clair",
         "Thème sombre",
         "Thème du système",
         {"Les paramètres par défaut sont utilisés. Les modifications ne seront pas enregistrées, "
          "car le dossier ",
          " appartient à un autre compte."},
         {"Les paramètres par défaut sont utilisés. Les modifications ne seront pas enregistrées, "
          "car le dossier ",
          " ne peut être ni créé ni ouvert."},
     }},
    {OrvaneLocale::it,
     {
         "Passa al tema scuro",
         "Tema di sistema",
         "Passa al tema chiaro",
         "Lingua dell'interfaccia",
         "Informazioni",
         "Questa utility è gratuita: usala e condividila.",
         "utility per il tuo PC",
         {"Feedback su ", ""},
         "Tema chiaro",
         "Tema scuro",
         "Tema di sistema",
         {"Sono in uso le impostazioni predefinite. Le modifiche non verranno salvate, perché la "
          "cartella ",
          " appartiene a un altro account."},
         {"Sono in uso le impostazioni predefinite. Le modifiche non verranno salvate, perché non "
          "è possibile creare o aprire la cartella ",
          "."},
     }},
    {OrvaneLocale::nl,
     {
         "Naar donker thema",
         "Systeemthema",
         "Naar licht thema",
         "Taal van de interface",
         "Over",
         "Dit hulpmiddel is gratis — gebruik en deel het.",
         "hulpmiddelen voor je pc",
         {"Feedback op ", ""},
         "Licht thema",
         "Donker thema",
         "Systeemthema",
         {"De standaardinstellingen worden gebruikt. Wijzigingen worden niet opgeslagen, omdat de "
          "map ",
          " van een ander account is."},
         {"De standaardinstellingen worden gebruikt. Wijzigingen worden niet opgeslagen, omdat de "
          "map ",
          " niet kan worden gemaakt of geopend."},
     }},
    {OrvaneLocale::pl,
     {
         "Przełącz na ciemny motyw",
         "Motyw systemowy",
         "Przełącz na jasny motyw",
         "Język interfejsu",
         "O programie",
         "To narzędzie jest bezpłatne — korzystaj i udostępniaj.",
         "narzędzia dla Twojego komputera",
         {"Opinie na ", ""},
         "Jasny motyw",
         "Ciemny motyw",
         "Motyw systemowy",
         {"Używane są ustawienia domyślne. Zmiany nie zostaną zapisane, ponieważ folder ",
          " należy do innego konta."},
         {"Używane są ustawienia domyślne. Zmiany nie zostaną zapisane, ponieważ nie można "
          "utworzyć ani otworzyć folderu ",
          "."},
     }},
    {OrvaneLocale::pt,
     {
         "Mudar para o tema escuro",
         "Tema do sistema",
         "Mudar para o tema claro",
         "Idioma da interface",
         "Sobre",
         "Este utilitário é gratuito — use e compartilhe.",
         "utilitários para o seu PC",
         {"Comentários em ", ""},
         "Tema claro",
         "Tema escuro",
         "Tema do sistema",
         {"Usando as configurações padrão. As alterações não serão salvas, porque a pasta ",
          " pertence a outra conta."},
         {"Usando as configurações padrão. As alterações não serão salvas, porque não é possível "
          "criar nem abrir a pasta ",
          "."},
     }},
    {OrvaneLocale::sv,
     {
         "Byt till mörkt tema",
         "Systemtema",
         "Byt till ljust tema",
         "Gränssnittsspråk",
         "Om",
         "Det här verktyget är gratis — använd och dela det.",
         "verktyg för din dator",
         {"Återkoppling på ", ""},
         "Ljust tema",
         "Mörkt tema",
         "Systemtema",
         {"Standardinställningarna används. Ändringar sparas inte, eftersom mappen ",
          " tillhör ett annat konto."},
         {"Standardinställningarna används. Ändringar sparas inte, eftersom mappen ",
          " inte kan skapas eller öppnas."},
     }},
    {OrvaneLocale::tr,
     {
         "Koyu temaya geç",
         "Sistem teması",
         "Açık temaya geç",
         "Arayüz dili",
         "Hakkında",
         "Bu araç ücretsizdir — kullanın ve paylaşın.",
         "PC'niz için araçlar",
         {"", " üzerinden geri bildirim"},
         "Açık tema",
         "Koyu tema",
         "Sistem teması",
         {"Varsayılan ayarlar kullanılıyor. ",
          " klasörü başka bir hesaba ait olduğu için değişiklikler kaydedilmeyecek."},
         {"Varsayılan ayarlar kullanılıyor. ",
          " klasörü oluşturulamadığı veya açılamadığı için değişiklikler kaydedilmeyecek."},
     }},
    {OrvaneLocale::zh,
     {
         "切换到深色主题",
         "跟随系统主题",
         "切换到浅色主题",
         "界面语言",
         "关于",
         "本工具免费使用，欢迎分享。",
         "为你的电脑提供的工具",
         {"在 ", " 上反馈"},
         "浅色主题",
         "深色主题",
         "系统主题",
         {"正在使用默认设置。文件夹 ", " 属于其他账户，因此更改不会被保存。"},
         {"正在使用默认设置。无法创建或打开文件夹 ", "，因此更改不会被保存。"},
     }},
    {OrvaneLocale::ja,
     {
         "ダークテーマに切り替え",
         "システムテーマ",
         "ライトテーマに切り替え",
         "インターフェース言語",
         "このアプリについて",
         "このツールは無料です。ぜひ使って共有してください。",
         "PCのためのツール",
         {"", " でフィードバック"},
         "ライトテーマ",
         "ダークテーマ",
         "システムテーマ",
         {"既定の設定を使用しています。フォルダー ",
          " は別のアカウントのものであるため、変更は保存されません。"},
         {"既定の設定を使用しています。フォルダー ",
          " を作成することも開くこともできないため、変更は保存されません。"},
     }},
    {OrvaneLocale::ko,
     {
         "어두운 테마로 전환",
         "시스템 테마",
         "밝은 테마로 전환",
         "인터페이스 언어",
         "정보",
         "이 도구는 무료입니다 — 사용하고 공유하세요.",
         "PC를 위한 도구",
         {"", "에서 피드백"},
         "밝은 테마",
         "어두운 테마",
         "시스템 테마",
         {"기본 설정을 사용 중입니다. ",
          " 폴더가 다른 계정 소유이므로 변경 사항이 저장되지 않습니다."},
         {"기본 설정을 사용 중입니다. ",
          " 폴더를 만들거나 열 수 없으므로 변경 사항이 저장되지 않습니다."},
     }},
}});

}  // namespace

const OrvaneShellStrings& orvaneShellStringsFor(OrvaneLocale locale) {
  return kShellStrings[locale];
}

std::string_view siteHostName(std::string_view siteUrl) {
  std::string_view rest = siteUrl;
  if (const std::size_t scheme = rest.find("://"); scheme != std::string_view::npos) {
    rest.remove_prefix(scheme + 3);
  }
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
    rest.remove_prefix(at + 1);
  }
  // A bracketed IPv6 address keeps its colons; otherwise a colon starts the port.
  if (rest.starts_with('[')) return rest.substr(0, rest.find(']') + 1);
  return rest.substr(0, rest.find(':'));
}

std::string FeedbackLabel::forSite(std::string_view siteUrl) const {
  std::string label(before);
  label += siteHostName(siteUrl);
  label += after;
  return label;
}

const runtime::Provider<const OrvaneShellStrings*> orvaneShellStringsProvider(
    "orvaneShellStringsProvider",
    [](runtime::Ref& ref) { return &orvaneShellStringsFor(ref.watch(orvaneLocaleProvider)); });

}  // namespace orvane
