#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/locale/orvane_locale_controller.h"
#include "core/src/app/shell_strings/orvane_shell_strings.h"
#include "core/src/testing/fake_settings_service.h"
#include "core/src/testing/scoped_environment.h"
#include "runtime/async/run_loop.h"

namespace orvane {
namespace {

struct TextRow {
  const char* member;
  std::string_view OrvaneShellStrings::*text;
  std::vector<std::string> expected;  // in the order of the languages
};

// Every text of every language, exactly.
const std::vector<TextRow> kExpectedTexts = {
    {"switchToDark",
     &OrvaneShellStrings::switchToDark,
     {"Switch to dark", "Включить тёмную тему", "Beralih ke tema gelap", "Přepnout na tmavé téma",
      "Zum dunklen Design wechseln", "Cambiar a tema oscuro", "Passer au thème sombre",
      "Passa al tema scuro", "Naar donker thema", "Przełącz na ciemny motyw",
      "Mudar para o tema escuro", "Byt till mörkt tema", "Koyu temaya geç", "切换到深色主题",
      "ダークテーマに切り替え", "어두운 테마로 전환"}},
    {"switchToSystem",
     &OrvaneShellStrings::switchToSystem,
     {"Switch to system", "Системная тема", "Tema sistem", "Systémové téma", "Systemdesign",
      "Tema del sistema", "Thème du système", "Tema di sistema", "Systeemthema", "Motyw systemowy",
      "Tema do sistema", "Systemtema", "Sistem teması", "跟随系统主题", "システムテーマ",
      "시스템 테마"}},
    {"switchToLight",
     &OrvaneShellStrings::switchToLight,
     {"Switch to light", "Включить светлую тему", "Beralih ke tema terang",
      "Přepnout na světlé téma", "Zum hellen Design wechseln", "Cambiar a tema claro",
      "Passer au thème clair", "Passa al tema chiaro", "Naar licht thema",
      "Przełącz na jasny motyw", "Mudar para o tema claro", "Byt till ljust tema",
      "Açık temaya geç", "切换到浅色主题", "ライトテーマに切り替え", "밝은 테마로 전환"}},
    {"interfaceLanguage",
     &OrvaneShellStrings::interfaceLanguage,
     {"Interface language", "Язык интерфейса", "Bahasa antarmuka", "Jazyk rozhraní",
      "Sprache der Oberfläche", "Idioma de la interfaz", "Langue de l'interface",
      "Lingua dell'interfaccia", "Taal van de interface", "Język interfejsu", "Idioma da interface",
      "Gränssnittsspråk", "Arayüz dili", "界面语言", "インターフェース言語", "인터페이스 언어"}},
    {"about",
     &OrvaneShellStrings::about,
     {"About", "О программе", "Tentang", "O aplikaci", "Über", "Acerca de", "À propos",
      "Informazioni", "Over", "O programie", "Sobre", "Om", "Hakkında", "关于",
      "このアプリについて", "정보"}},
    {"freeToUse",
     &OrvaneShellStrings::freeToUse,
     {"This utility is free to use and share.", "Эта утилита бесплатна — пользуйтесь и делитесь.",
      "Alat ini gratis — gunakan dan bagikan.", "Tento nástroj je zdarma — používejte a sdílejte.",
      "Dieses Werkzeug ist kostenlos — nutzen und weitergeben.",
      "Esta utilidad es gratuita: úsala y compártela.",
      "Cet utilitaire est gratuit — utilisez-le et partagez-le.",
      "Questa utility è gratuita: usala e condividila.",
      "Dit hulpmiddel is gratis — gebruik en deel het.",
      "To narzędzie jest bezpłatne — korzystaj i udostępniaj.",
      "Este utilitário é gratuito — use e compartilhe.",
      "Det här verktyget är gratis — använd och dela det.",
      "Bu araç ücretsizdir — kullanın ve paylaşın.", "本工具免费使用，欢迎分享。",
      "このツールは無料です。ぜひ使って共有してください。",
      "이 도구는 무료입니다 — 사용하고 공유하세요."}},
    {"tagline",
     &OrvaneShellStrings::tagline,
     {"utilities for your PC", "утилиты для ПК", "alat untuk PC Anda", "nástroje pro váš PC",
      "Werkzeuge für Ihren PC", "utilidades para tu PC", "utilitaires pour votre PC",
      "utility per il tuo PC", "hulpmiddelen voor je pc", "narzędzia dla Twojego komputera",
      "utilitários para o seu PC", "verktyg för din dator", "PC'niz için araçlar",
      "为你的电脑提供的工具", "PCのためのツール", "PC를 위한 도구"}},
    {"lightTheme",
     &OrvaneShellStrings::lightTheme,
     {"Light theme", "Светлая тема", "Tema terang", "Světlé téma", "Helles Design", "Tema claro",
      "Thème clair", "Tema chiaro", "Licht thema", "Jasny motyw", "Tema claro", "Ljust tema",
      "Açık tema", "浅色主题", "ライトテーマ", "밝은 테마"}},
    {"darkTheme",
     &OrvaneShellStrings::darkTheme,
     {"Dark theme", "Тёмная тема", "Tema gelap", "Tmavé téma", "Dunkles Design", "Tema oscuro",
      "Thème sombre", "Tema scuro", "Donker thema", "Ciemny motyw", "Tema escuro", "Mörkt tema",
      "Koyu tema", "深色主题", "ダークテーマ", "어두운 테마"}},
    {"systemTheme",
     &OrvaneShellStrings::systemTheme,
     {"System theme", "Системная тема", "Tema sistem", "Systémové téma", "Systemdesign",
      "Tema del sistema", "Thème du système", "Tema di sistema", "Systeemthema", "Motyw systemowy",
      "Tema do sistema", "Systemtema", "Sistem teması", "系统主题", "システムテーマ",
      "시스템 테마"}},
    {"linkNotOpened",
     &OrvaneShellStrings::linkNotOpened,
     {"The link could not be opened", "Не удалось открыть ссылку", "Tautan tidak dapat dibuka",
      "Odkaz nelze otevřít", "Der Link konnte nicht geöffnet werden", "No se pudo abrir el enlace",
      "Impossible d'ouvrir le lien", "Impossibile aprire il link",
      "De link kon niet worden geopend", "Nie udało się otworzyć linku",
      "Não foi possível abrir o link", "Länken kunde inte öppnas", "Bağlantı açılamadı",
      "无法打开链接", "リンクを開けませんでした", "링크를 열 수 없습니다"}},
    {"linkNotOpenedHint",
     &OrvaneShellStrings::linkNotOpenedHint,
     {"No program on this computer opened the address. Copy it and open it in your browser.",
      "Ни одна программа на этом компьютере не открыла адрес. Скопируйте его и откройте в "
      "браузере.",
      "Tidak ada program di komputer ini yang membuka alamat tersebut. Salin alamatnya, lalu buka "
      "di browser Anda.",
      "Žádný program v tomto počítači adresu neotevřel. Zkopírujte ji a otevřete ji v prohlížeči.",
      "Kein Programm auf diesem Computer hat die Adresse geöffnet. Kopieren Sie sie und öffnen Sie "
      "sie in Ihrem Browser.",
      "Ningún programa de este equipo abrió la dirección. Cópiala y ábrela en tu navegador.",
      "Aucun programme de cet ordinateur n'a ouvert l'adresse. Copiez-la et ouvrez-la dans votre "
      "navigateur.",
      "Nessun programma su questo computer ha aperto l'indirizzo. Copialo e aprilo nel tuo "
      "browser.",
      "Geen programma op deze computer heeft het adres geopend. Kopieer het en open het in je "
      "browser.",
      "Żaden program na tym komputerze nie otworzył adresu. Skopiuj go i otwórz w przeglądarce.",
      "Nenhum programa deste computador abriu o endereço. Copie-o e abra-o no seu navegador.",
      "Inget program på den här datorn öppnade adressen. Kopiera den och öppna den i din "
      "webbläsare.",
      "Bu bilgisayardaki hiçbir program adresi açmadı. Adresi kopyalayıp tarayıcınızda açın.",
      "这台电脑上没有程序打开该地址。请复制地址，然后在浏览器中打开。",
      "このコンピューターでアドレスを開いたプログラムはありません。アドレスをコピーしてブラウザーで"
      "開いてください。",
      "이 컴퓨터에서 주소를 연 프로그램이 없습니다. 주소를 복사해 브라우저에서 여세요."}},
    {"copyAddress",
     &OrvaneShellStrings::copyAddress,
     {"Copy address", "Копировать адрес", "Salin alamat", "Kopírovat adresu", "Adresse kopieren",
      "Copiar dirección", "Copier l'adresse", "Copia indirizzo", "Adres kopiëren", "Kopiuj adres",
      "Copiar endereço", "Kopiera adress", "Adresi kopyala", "复制地址", "アドレスをコピー",
      "주소 복사"}},
    {"copied",
     &OrvaneShellStrings::copied,
     {"Copied", "Скопировано", "Disalin", "Zkopírováno", "Kopiert", "Copiado", "Copié", "Copiato",
      "Gekopieerd", "Skopiowano", "Copiado", "Kopierat", "Kopyalandı", "已复制", "コピーしました",
      "복사됨"}},
};

// The feedback label of every language for the site https://orvane.example.
const std::vector<std::string> kExpectedFeedback = {{"Feedback on orvane.example"},
                                                    {"Обратная связь на orvane.example"},
                                                    {"Masukan di orvane.example"},
                                                    {"Zpětná vazba na orvane.example"},
                                                    {"Feedback auf orvane.example"},
                                                    {"Comentarios en orvane.example"},
                                                    {"Votre avis sur orvane.example"},
                                                    {"Feedback su orvane.example"},
                                                    {"Feedback op orvane.example"},
                                                    {"Opinie na orvane.example"},
                                                    {"Comentários em orvane.example"},
                                                    {"Återkoppling på orvane.example"},
                                                    {"orvane.example üzerinden geri bildirim"},
                                                    {"在 orvane.example 上反馈"},
                                                    {"orvane.example でフィードバック"},
                                                    {"orvane.example에서 피드백"}};

TEST(OrvaneShellStringsTest, EveryTextOfEveryLanguageIsExact) {
  for (const TextRow& row : kExpectedTexts) {
    ASSERT_EQ(row.expected.size(), kOrvaneLocales.size());
    for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
      EXPECT_EQ(orvaneShellStringsFor(kOrvaneLocales[i]).*row.text, row.expected[i])
          << row.member << " of " << localeCode(kOrvaneLocales[i]);
    }
  }
}

TEST(OrvaneShellStringsTest, FeedbackLabelsPutTheHostNameBetweenTheirTwoParts) {
  ASSERT_EQ(kExpectedFeedback.size(), kOrvaneLocales.size());
  for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
    const FeedbackLabel& label = orvaneShellStringsFor(kOrvaneLocales[i]).feedback;
    EXPECT_EQ(label.forSite("https://orvane.example/"), kExpectedFeedback[i])
        << localeCode(kOrvaneLocales[i]);
  }
  const auto label = [](OrvaneLocale locale) {
    return orvaneShellStringsFor(locale).feedback.forSite("https://orvane.example");
  };
  EXPECT_TRUE(label(OrvaneLocale::tr).starts_with("orvane.example "));
  EXPECT_EQ(label(OrvaneLocale::zh), "在 orvane.example 上反馈");
  EXPECT_EQ(label(OrvaneLocale::ko), "orvane.example에서 피드백");
}

// The notices of settings kept in memory only, with the folder in its place ("{F}"), in the
// order of the languages.
const std::vector<std::string> kExpectedFolderNotOwned = {
    "Using the default settings. Changes will not be saved, because the folder {F} belongs to "
    "another account.",
    "Используются настройки по умолчанию. Изменения не будут сохранены: папка {F} принадлежит "
    "другой учётной записи.",
    "Menggunakan pengaturan bawaan. Perubahan tidak akan disimpan karena folder {F} milik akun "
    "lain.",
    "Používá se výchozí nastavení. Změny se neuloží, protože složka {F} patří jinému účtu.",
    "Es gelten die Standardeinstellungen. Änderungen werden nicht gespeichert, weil der Ordner {F} "
    "einem anderen Konto gehört.",
    "Se usa la configuración predeterminada. Los cambios no se guardarán porque la carpeta {F} "
    "pertenece a otra cuenta.",
    "Les paramètres par défaut sont utilisés. Les modifications ne seront pas enregistrées, car le "
    "dossier {F} appartient à un autre compte.",
    "Sono in uso le impostazioni predefinite. Le modifiche non verranno salvate, perché la "
    "cartella {F} appartiene a un altro account.",
    "De standaardinstellingen worden gebruikt. Wijzigingen worden niet opgeslagen, omdat de map "
    "{F} van een ander account is.",
    "Używane są ustawienia domyślne. Zmiany nie zostaną zapisane, ponieważ folder {F} należy do "
    "innego konta.",
    "Usando as configurações padrão. As alterações não serão salvas, porque a pasta {F} pertence a "
    "outra conta.",
    "Standardinställningarna används. Ändringar sparas inte, eftersom mappen {F} tillhör ett annat "
    "konto.",
    "Varsayılan ayarlar kullanılıyor. {F} klasörü başka bir hesaba ait olduğu için değişiklikler "
    "kaydedilmeyecek.",
    "正在使用默认设置。文件夹 {F} 属于其他账户，因此更改不会被保存。",
    "既定の設定を使用しています。フォルダー {F} "
    "は別のアカウントのものであるため、変更は保存されません。",
    "기본 설정을 사용 중입니다. {F} 폴더가 다른 계정 소유이므로 변경 사항이 저장되지 않습니다."};
const std::vector<std::string> kExpectedFolderUnavailable = {
    "Using the default settings. Changes will not be saved, because the folder {F} cannot be "
    "created or opened.",
    "Используются настройки по умолчанию. Изменения не будут сохранены: папку {F} не удаётся "
    "создать или открыть.",
    "Menggunakan pengaturan bawaan. Perubahan tidak akan disimpan karena folder {F} tidak dapat "
    "dibuat atau dibuka.",
    "Používá se výchozí nastavení. Změny se neuloží, protože složku {F} nelze vytvořit ani "
    "otevřít.",
    "Es gelten die Standardeinstellungen. Änderungen werden nicht gespeichert, weil der Ordner {F} "
    "nicht erstellt oder geöffnet werden kann.",
    "Se usa la configuración predeterminada. Los cambios no se guardarán porque la carpeta {F} no "
    "se puede crear ni abrir.",
    "Les paramètres par défaut sont utilisés. Les modifications ne seront pas enregistrées, car le "
    "dossier {F} ne peut être ni créé ni ouvert.",
    "Sono in uso le impostazioni predefinite. Le modifiche non verranno salvate, perché non è "
    "possibile creare o aprire la cartella {F}.",
    "De standaardinstellingen worden gebruikt. Wijzigingen worden niet opgeslagen, omdat de map "
    "{F} niet kan worden gemaakt of geopend.",
    "Używane są ustawienia domyślne. Zmiany nie zostaną zapisane, ponieważ nie można utworzyć ani "
    "otworzyć folderu {F}.",
    "Usando as configurações padrão. As alterações não serão salvas, porque não é possível criar "
    "nem abrir a pasta {F}.",
    "Standardinställningarna används. Ändringar sparas inte, eftersom mappen {F} inte kan skapas "
    "eller öppnas.",
    "Varsayılan ayarlar kullanılıyor. {F} klasörü oluşturulamadığı veya açılamadığı için "
    "değişiklikler kaydedilmeyecek.",
    "正在使用默认设置。无法创建或打开文件夹 {F}，因此更改不会被保存。",
    "既定の設定を使用しています。フォルダー {F} "
    "を作成することも開くこともできないため、変更は保存されません。",
    "기본 설정을 사용 중입니다. {F} 폴더를 만들거나 열 수 없으므로 변경 사항이 저장되지 않습니다."};

TEST(OrvaneShellStringsTest, TheSettingsNoticesOfEveryLanguagePutTheFolderInTheirSentence) {
  ASSERT_EQ(kExpectedFolderNotOwned.size(), kOrvaneLocales.size());
  ASSERT_EQ(kExpectedFolderUnavailable.size(), kOrvaneLocales.size());
  const auto sentence = [](const SentenceWithValue& text) {
    return std::string(text.before) + "{F}" + std::string(text.after);
  };
  for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
    const OrvaneShellStrings& strings = orvaneShellStringsFor(kOrvaneLocales[i]);
    EXPECT_EQ(sentence(strings.settingsFolderNotOwned), kExpectedFolderNotOwned[i])
        << localeCode(kOrvaneLocales[i]);
    EXPECT_EQ(sentence(strings.settingsFolderUnavailable), kExpectedFolderUnavailable[i])
        << localeCode(kOrvaneLocales[i]);
  }
}

TEST(OrvaneShellStringsTest, SiteHostNameDropsEverythingButTheHost) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"https://orvane.example", "orvane.example"},
      {"https://orvane.example/", "orvane.example"},
      {"https://orvane.example//", "orvane.example"},
      {"http://www.orvane.example/en/tools/?ref=1#top", "www.orvane.example"},
      {"https://user:secret@orvane.example:8443/path", "orvane.example"},
      {"https://orvane.example?x=1", "orvane.example"},
      {"orvane.example/feedback", "orvane.example"},
      {"https://[2001:db8::1]:8080/", "[2001:db8::1]"},
  };
  for (const auto& [url, host] : cases) EXPECT_EQ(siteHostName(url), host) << url;
}

TEST(OrvaneShellStringsTest, OnlyEnglishUsesTheEnglishRecordWhichIsAlsoTheFallback) {
  const OrvaneShellStrings& english = orvaneShellStringsFor(OrvaneLocale::en);
  for (OrvaneLocale locale : kOrvaneLocales) {
    if (locale == OrvaneLocale::en) continue;
    const OrvaneShellStrings& strings = orvaneShellStringsFor(locale);
    EXPECT_NE(&strings, &english);
    EXPECT_NE(strings.switchToDark, english.switchToDark) << localeCode(locale);
  }
  EXPECT_EQ(&orvaneShellStringsFor(static_cast<OrvaneLocale>(42)), &english);
}

TEST(OrvaneShellStringsTest, NoTextBeginsOrEndsWithABlank) {
  for (OrvaneLocale locale : kOrvaneLocales) {
    const OrvaneShellStrings& strings = orvaneShellStringsFor(locale);
    for (std::string_view text :
         {strings.switchToDark, strings.switchToSystem, strings.switchToLight,
          strings.interfaceLanguage, strings.about, strings.freeToUse, strings.tagline}) {
      ASSERT_FALSE(text.empty());
      EXPECT_NE(text.front(), ' ') << text;
      EXPECT_NE(text.back(), ' ') << text;
    }
  }
  EXPECT_EQ(orvaneShellStringsFor(OrvaneLocale::fr).interfaceLanguage, "Langue de l'interface");
}

TEST(OrvaneShellStringsTest, TheProviderFollowsTheInterfaceLanguage) {
  runtime::RunLoop loop;
  testing::ScopedEnvironment environment;
  environment.set("ORVANE_LOCALE", std::nullopt);
  auto settings = std::make_shared<testing::FakeSettingsService>();
  settings->texts["locale"] = "en";
  runtime::ProviderContainer container({settingsServiceProvider.overrideWithValue(settings)});

  EXPECT_EQ(container.read(orvaneShellStringsProvider)->switchToLight, "Switch to light");
  int rebuilt = 0;
  auto subscription = container.listen(orvaneShellStringsProvider, [&] { ++rebuilt; });
  loop.wait(container.notifier(orvaneLocaleProvider).set(OrvaneLocale::ja));
  EXPECT_EQ(container.read(orvaneShellStringsProvider), &orvaneShellStringsFor(OrvaneLocale::ja));
  EXPECT_EQ(container.read(orvaneShellStringsProvider)->switchToLight, "ライトテーマに切り替え");
  EXPECT_EQ(rebuilt, 1);
}

// The notices page's paragraphs are in every language, each keeping the addresses and names that
// it must not translate.
TEST(OrvaneShellStringsTest, TheNoticesOfTheComponentsAreInEveryLanguageWithTheirAddresses) {
  const struct {
    const char* member;
    std::string_view OrvaneShellStrings::*text;
    std::vector<std::string_view> kept;
  } notices[] = {
      {"qtNotice",
       &OrvaneShellStrings::qtNotice,
       {"Qt Core", "Qt GUI", "Qt QML", "Qt Quick", "Qt Quick Controls", "Qt SVG",
        "The Qt Company Ltd.", "GNU Lesser General Public License",
        "https://www.gnu.org/licenses/lgpl-3.0.html", "https://download.qt.io/"}},
      {"gccRuntimeNotice",
       &OrvaneShellStrings::gccRuntimeNotice,
       {"libstdc++", "libgcc", "Free Software Foundation", "GCC Runtime Library Exception",
        "https://www.gnu.org/licenses/gcc-exception-3.1.html"}},
      {"winpthreadsNotice",
       &OrvaneShellStrings::winpthreadsNotice,
       {"MinGW-w64", "winpthreads", "libwinpthread-1.dll", "mingw-w64", "MIT", "Lockless Inc.",
        "BSD"}},
  };
  const OrvaneShellStrings& english = orvaneShellStringsFor(OrvaneLocale::en);
  for (const auto& notice : notices) {
    for (OrvaneLocale locale : kOrvaneLocales) {
      const std::string_view text = orvaneShellStringsFor(locale).*notice.text;
      for (std::string_view kept : notice.kept) {
        EXPECT_NE(text.find(kept), std::string_view::npos)
            << notice.member << " of " << localeCode(locale) << " lacks " << kept;
      }
      if (locale != OrvaneLocale::en) {
        EXPECT_NE(text, english.*notice.text) << notice.member << " of " << localeCode(locale);
      }
    }
  }
  EXPECT_TRUE(
      orvaneShellStringsFor(OrvaneLocale::de).qtNotice.starts_with("Die Benutzeroberfläche"));
}

}  // namespace
}  // namespace orvane
