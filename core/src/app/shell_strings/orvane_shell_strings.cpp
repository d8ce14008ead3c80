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
         "The user interface is built with the Qt libraries (Qt Core, Qt GUI, Qt QML, Qt "
         "Quick, Qt Quick Controls, Qt SVG), copyright The Qt Company Ltd. and other "
         "contributors, used under the terms of the GNU Lesser General Public License version "
         "3 (https://www.gnu.org/licenses/lgpl-3.0.html). The libraries are linked "
         "dynamically and may be replaced; their source code is available from "
         "https://download.qt.io/.",
         "The program contains the GNU C++ runtime (libstdc++, libgcc), copyright the Free "
         "Software Foundation, under the GNU General Public License version 3 with the GCC "
         "Runtime Library Exception version 3.1 "
         "(https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "The program contains the POSIX threads library of MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll), copyright the mingw-w64 project, under the MIT License below. "
         "Parts of it derive from the threads library of Lockless Inc., under the BSD license "
         "that follows it.",
         "The link could not be opened",
         "No program on this computer opened the address. Copy it and open it in your browser.",
         "Copy address",
         "Copied",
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
         "Пользовательский интерфейс создан на основе библиотек Qt (Qt Core, Qt GUI, Qt QML, "
         "Qt Quick, Qt Quick Controls, Qt SVG), © The Qt Company Ltd. и другие участники; они "
         "используются на условиях GNU Lesser General Public License версии 3 "
         "(https://www.gnu.org/licenses/lgpl-3.0.html). Библиотеки подключаются динамически и "
         "могут быть заменены; их исходный код доступен на https://download.qt.io/.",
         "Программа содержит среду выполнения GNU C++ (libstdc++, libgcc), © Free Software "
         "Foundation, на условиях GNU General Public License версии 3 с исключением GCC "
         "Runtime Library Exception версии 3.1 "
         "(https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "Программа содержит библиотеку потоков POSIX проекта MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll), © проект mingw-w64, на условиях приведённой ниже лицензии "
         "MIT. Часть её кода основана на библиотеке потоков Lockless Inc. и распространяется "
         "на условиях следующей за ней лицензии BSD.",
         "Не удалось открыть ссылку",
         "Ни одна программа на этом компьютере не открыла адрес. Скопируйте его и откройте в "
         "браузере.",
         "Копировать адрес",
         "Скопировано",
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
         "Antarmuka pengguna dibangun dengan pustaka Qt (Qt Core, Qt GUI, Qt QML, Qt Quick, "
         "Qt Quick Controls, Qt SVG), hak cipta The Qt Company Ltd. dan kontributor lainnya, "
         "yang digunakan berdasarkan ketentuan GNU Lesser General Public License versi 3 "
         "(https://www.gnu.org/licenses/lgpl-3.0.html). Pustaka ini ditautkan secara dinamis "
         "dan dapat diganti; kode sumbernya tersedia di https://download.qt.io/.",
         "Program ini memuat pustaka runtime GNU C++ (libstdc++, libgcc), hak cipta Free "
         "Software Foundation, berdasarkan GNU General Public License versi 3 dengan GCC "
         "Runtime Library Exception versi 3.1 "
         "(https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "Program ini memuat pustaka thread POSIX dari MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll), hak cipta proyek mingw-w64, berdasarkan Lisensi MIT di bawah "
         "ini. Sebagian darinya berasal dari pustaka thread Lockless Inc., berdasarkan "
         "lisensi BSD yang mengikutinya.",
         "Tautan tidak dapat dibuka",
         "Tidak ada program di komputer ini yang membuka alamat tersebut. Salin alamatnya, "
         "lalu buka di browser Anda.",
         "Salin alamat",
         "Disalin",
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
         "Uživatelské rozhraní je vytvořeno pomocí knihoven Qt (Qt Core, Qt GUI, Qt QML, Qt "
         "Quick, Qt Quick Controls, Qt SVG), © The Qt Company Ltd. a další přispěvatelé, "
         "které se používají za podmínek licence GNU Lesser General Public License verze 3 "
         "(https://www.gnu.org/licenses/lgpl-3.0.html). Knihovny jsou připojeny dynamicky a "
         "lze je nahradit; jejich zdrojový kód je k dispozici na https://download.qt.io/.",
         "Program obsahuje běhové knihovny GNU C++ (libstdc++, libgcc), © Free Software "
         "Foundation, za podmínek licence GNU General Public License verze 3 s výjimkou GCC "
         "Runtime Library Exception verze 3.1 "
         "(https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "Program obsahuje knihovnu vláken POSIX projektu MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll), © projekt mingw-w64, za podmínek níže uvedené licence MIT. "
         "Její části vycházejí z knihovny vláken společnosti Lockless Inc. a platí pro ně "
         "licence BSD, která následuje.",
         "Odkaz nelze otevřít",
         "Žádný program v tomto počítači adresu neotevřel. Zkopírujte ji a otevřete ji v "
         "prohlížeči.",
         "Kopírovat adresu",
         "Zkopírováno",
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
         "Die Benutzeroberfläche ist mit den Qt-Bibliotheken (Qt Core, Qt GUI, Qt QML, Qt "
         "Quick, Qt Quick Controls, Qt SVG) gebaut, Copyright The Qt Company Ltd. und weitere "
         "Mitwirkende, die unter den Bedingungen der GNU Lesser General Public License "
         "Version 3 (https://www.gnu.org/licenses/lgpl-3.0.html) verwendet werden. Die "
         "Bibliotheken sind dynamisch gelinkt und können ersetzt werden; ihr Quellcode ist "
         "unter https://download.qt.io/ erhältlich.",
         "Das Programm enthält die GNU-C++-Laufzeitbibliothek (libstdc++, libgcc), Copyright "
         "Free Software Foundation, unter der GNU General Public License Version 3 mit der "
         "GCC Runtime Library Exception Version 3.1 "
         "(https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "Das Programm enthält die POSIX-Thread-Bibliothek von MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll), Copyright mingw-w64-Projekt, unter der unten stehenden "
         "MIT-Lizenz. Teile davon stammen aus der Thread-Bibliothek von Lockless Inc. und "
         "stehen unter der darauf folgenden BSD-Lizenz.",
         "Der Link konnte nicht geöffnet werden",
         "Kein Programm auf diesem Computer hat die Adresse geöffnet. Kopieren Sie sie und "
         "öffnen Sie sie in Ihrem Browser.",
         "Adresse kopieren",
         "Kopiert",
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
         "La interfaz de usuario está hecha con las bibliotecas Qt (Qt Core, Qt GUI, Qt QML, "
         "Qt Quick, Qt Quick Controls, Qt SVG), copyright de The Qt Company Ltd. y otros "
         "colaboradores, que se usan según los términos de la GNU Lesser General Public "
         "License, versión 3 (https://www.gnu.org/licenses/lgpl-3.0.html). Las bibliotecas se "
         "enlazan de forma dinámica y pueden sustituirse; su código fuente está disponible en "
         "https://download.qt.io/.",
         "El programa incluye el entorno de ejecución de GNU C++ (libstdc++, libgcc), "
         "copyright de la Free Software Foundation, bajo la GNU General Public License, "
         "versión 3, con la GCC Runtime Library Exception, versión 3.1 "
         "(https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "El programa incluye la biblioteca de hilos POSIX de MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll), copyright del proyecto mingw-w64, bajo la licencia MIT que "
         "figura a continuación. Partes de ella derivan de la biblioteca de hilos de Lockless "
         "Inc., bajo la licencia BSD que la sigue.",
         "No se pudo abrir el enlace",
         "Ningún programa de este equipo abrió la dirección. Cópiala y ábrela en tu navegador.",
         "Copiar dirección",
         "Copiado",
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
         "L'interface utilisateur est construite avec les bibliothèques Qt (Qt Core, Qt GUI, "
         "Qt QML, Qt Quick, Qt Quick Controls, Qt SVG), copyright The Qt Company Ltd. et "
         "autres contributeurs, utilisées selon les termes de la GNU Lesser General Public "
         "License version 3 (https://www.gnu.org/licenses/lgpl-3.0.html). Les bibliothèques "
         "sont liées dynamiquement et peuvent être remplacées\u00A0; leur code source est "
         "disponible sur https://download.qt.io/.",
         "Le programme contient l'environnement d'exécution GNU C++ (libstdc++, libgcc), "
         "copyright Free Software Foundation, sous la GNU General Public License version 3 "
         "avec la GCC Runtime Library Exception version 3.1 "
         "(https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "Le programme contient la bibliothèque de threads POSIX de MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll), copyright projet mingw-w64, sous la licence MIT ci-dessous. "
         "Certaines de ses parties sont dérivées de la bibliothèque de threads de Lockless "
         "Inc., sous la licence BSD qui la suit.",
         "Impossible d'ouvrir le lien",
         "Aucun programme de cet ordinateur n'a ouvert l'adresse. Copiez-la et ouvrez-la dans "
         "votre navigateur.",
         "Copier l'adresse",
         "Copié",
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
         "L'interfaccia utente è realizzata con le librerie Qt (Qt Core, Qt GUI, Qt QML, Qt "
         "Quick, Qt Quick Controls, Qt SVG), copyright The Qt Company Ltd. e altri "
         "collaboratori, utilizzate secondo i termini della GNU Lesser General Public License "
         "versione 3 (https://www.gnu.org/licenses/lgpl-3.0.html). Le librerie sono collegate "
         "dinamicamente e possono essere sostituite; il loro codice sorgente è disponibile su "
         "https://download.qt.io/.",
         "Il programma contiene il runtime GNU C++ (libstdc++, libgcc), copyright Free "
         "Software Foundation, secondo la GNU General Public License versione 3 con la GCC "
         "Runtime Library Exception versione 3.1 "
         "(https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "Il programma contiene la libreria di thread POSIX di MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll), copyright progetto mingw-w64, secondo la licenza MIT "
         "riportata sotto. Alcune sue parti derivano dalla libreria di thread di Lockless "
         "Inc. e sono soggette alla licenza BSD che la segue.",
         "Impossibile aprire il link",
         "Nessun programma su questo computer ha aperto l'indirizzo. Copialo e aprilo nel tuo "
         "browser.",
         "Copia indirizzo",
         "Copiato",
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
         "De gebruikersinterface is gebouwd met de Qt-bibliotheken (Qt Core, Qt GUI, Qt QML, "
         "Qt Quick, Qt Quick Controls, Qt SVG), copyright The Qt Company Ltd. en andere "
         "bijdragers, die worden gebruikt onder de voorwaarden van de GNU Lesser General "
         "Public License versie 3 (https://www.gnu.org/licenses/lgpl-3.0.html). De "
         "bibliotheken zijn dynamisch gekoppeld en kunnen worden vervangen; de broncode is "
         "beschikbaar op https://download.qt.io/.",
         "Het programma bevat de GNU C++-runtime (libstdc++, libgcc), copyright Free Software "
         "Foundation, onder de GNU General Public License versie 3 met de GCC Runtime Library "
         "Exception versie 3.1 (https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "Het programma bevat de POSIX-threadbibliotheek van MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll), copyright het mingw-w64-project, onder de MIT-licentie "
         "hieronder. Delen ervan zijn afgeleid van de threadbibliotheek van Lockless Inc., "
         "onder de BSD-licentie die daarop volgt.",
         "De link kon niet worden geopend",
         "Geen programma op deze computer heeft het adres geopend. Kopieer het en open het in "
         "je browser.",
         "Adres kopiëren",
         "Gekopieerd",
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
         "Interfejs użytkownika korzysta z bibliotek Qt (Qt Core, Qt GUI, Qt QML, Qt Quick, "
         "Qt Quick Controls, Qt SVG) – prawa autorskie: The Qt Company Ltd. i inni "
         "współtwórcy – na warunkach licencji GNU Lesser General Public License w wersji 3 "
         "(https://www.gnu.org/licenses/lgpl-3.0.html). Biblioteki są łączone dynamicznie i "
         "można je zastąpić; ich kod źródłowy jest dostępny pod adresem "
         "https://download.qt.io/.",
         "Program zawiera środowisko uruchomieniowe GNU C++ (libstdc++, libgcc) – prawa "
         "autorskie: Free Software Foundation – na warunkach licencji GNU General Public "
         "License w wersji 3 z wyjątkiem GCC Runtime Library Exception w wersji 3.1 "
         "(https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "Program zawiera bibliotekę wątków POSIX projektu MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll) – prawa autorskie: projekt mingw-w64 – na warunkach poniższej "
         "licencji MIT. Jej części pochodzą z biblioteki wątków firmy Lockless Inc. i "
         "podlegają licencji BSD, która następuje po niej.",
         "Nie udało się otworzyć linku",
         "Żaden program na tym komputerze nie otworzył adresu. Skopiuj go i otwórz w "
         "przeglądarce.",
         "Kopiuj adres",
         "Skopiowano",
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
         "A interface do usuário é construída com as bibliotecas Qt (Qt Core, Qt GUI, Qt QML, "
         "Qt Quick, Qt Quick Controls, Qt SVG), copyright The Qt Company Ltd. e outros "
         "colaboradores, usadas nos termos da GNU Lesser General Public License versão 3 "
         "(https://www.gnu.org/licenses/lgpl-3.0.html). As bibliotecas são vinculadas "
         "dinamicamente e podem ser substituídas; o código-fonte delas está disponível em "
         "https://download.qt.io/.",
         "O programa contém o runtime do GNU C++ (libstdc++, libgcc), copyright Free Software "
         "Foundation, sob a GNU General Public License versão 3 com a GCC Runtime Library "
         "Exception versão 3.1 (https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "O programa contém a biblioteca de threads POSIX do MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll), copyright projeto mingw-w64, sob a licença MIT abaixo. Partes "
         "dela derivam da biblioteca de threads da Lockless Inc., sob a licença BSD que vem "
         "em seguida.",
         "Não foi possível abrir o link",
         "Nenhum programa deste computador abriu o endereço. Copie-o e abra-o no seu "
         "navegador.",
         "Copiar endereço",
         "Copiado",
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
         "Användargränssnittet är byggt med Qt-biblioteken (Qt Core, Qt GUI, Qt QML, Qt "
         "Quick, Qt Quick Controls, Qt SVG), upphovsrätt The Qt Company Ltd. och andra "
         "bidragsgivare, som används enligt villkoren i GNU Lesser General Public License "
         "version 3 (https://www.gnu.org/licenses/lgpl-3.0.html). Biblioteken är dynamiskt "
         "länkade och kan bytas ut; källkoden finns på https://download.qt.io/.",
         "Programmet innehåller GNU C++-körtidsbiblioteket (libstdc++, libgcc), upphovsrätt "
         "Free Software Foundation, under GNU General Public License version 3 med GCC "
         "Runtime Library Exception version 3.1 "
         "(https://www.gnu.org/licenses/gcc-exception-3.1.html).",
         "Programmet innehåller POSIX-trådbiblioteket från MinGW-w64 (winpthreads, "
         "libwinpthread-1.dll), upphovsrätt mingw-w64-projektet, under MIT-licensen nedan. "
         "Delar av det härrör från trådbiblioteket från Lockless Inc. och omfattas av "
         "BSD-licensen som följer efter den.",
         "Länken kunde inte öppnas",
         "Inget program på den här datorn öppnade adressen. Kopiera den och öppna den i din "
         "webbläsare.",
         "Kopiera adress",
         "Kopierat",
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
         "Kullanıcı arayüzü Qt kitaplıklarıyla (Qt Core, Qt GUI, Qt QML, Qt Quick, Qt Quick "
         "Controls, Qt SVG) oluşturulmuştur; telif hakkı The Qt Company Ltd. ve diğer katkıda "
         "bulunanlara aittir. Kitaplıklar GNU Lesser General Public License sürüm 3 "
         "(https://www.gnu.org/licenses/lgpl-3.0.html) koşulları altında kullanılır, dinamik "
         "olarak bağlanır ve değiştirilebilir; kaynak kodları https://download.qt.io/ "
         "adresinden edinilebilir.",
         "Program, telif hakkı Free Software Foundation'a ait GNU C++ çalışma zamanı "
         "kitaplıklarını (libstdc++, libgcc), GCC Runtime Library Exception sürüm 3.1 "
         "(https://www.gnu.org/licenses/gcc-exception-3.1.html) ile birlikte GNU General "
         "Public License sürüm 3 kapsamında içerir.",
         "Program, telif hakkı mingw-w64 projesine ait MinGW-w64 POSIX iş parçacığı "
         "kitaplığını (winpthreads, libwinpthread-1.dll) aşağıdaki MIT lisansı kapsamında "
         "içerir. Kitaplığın bazı bölümleri Lockless Inc.'in iş parçacığı kitaplığından "
         "türetilmiştir ve ardından gelen BSD lisansına tabidir.",
         "Bağlantı açılamadı",
         "Bu bilgisayardaki hiçbir program adresi açmadı. Adresi kopyalayıp tarayıcınızda "
         "açın.",
         "Adresi kopyala",
         "Kopyalandı",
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
         "用户界面使用 Qt 库（Qt Core、Qt GUI、Qt QML、Qt Quick、Qt Quick Controls、Qt "
         "SVG）构建，版权归 The Qt "
         "Company Ltd. 及其他贡献者所有，依据 GNU 宽通用公共许可证第 3 版（GNU Lesser General "
         "Public License "
         "version "
         "3，https://www.gnu.org/licenses/"
         "lgpl-3.0.html）的条款使用。这些库以动态方式链接，可以替换；其源代码可从 "
         "https://download.qt.io/ 获取。",
         "本程序包含 GNU C++ 运行库（libstdc++、libgcc），版权归自由软件基金会（Free Software "
         "Foundation）所有，依据 GNU 通用公共许可证（GNU General Public License）第 3 "
         "版及 GCC 运行库例外条款（GCC Runtime Library Exception）第 3.1 "
         "版（https://www.gnu.org/licenses/gcc-exception-3.1.html）提供。",
         "本程序包含 MinGW-w64 的 POSIX 线程库（winpthreads，libwinpthread-1.dll），版权归 "
         "mingw-w64 "
         "项目所有，依据下方的 MIT 许可证提供。其中部分代码源自 Lockless Inc. 的线程库，依据其后的 "
         "BSD 许可证提供。",
         "无法打开链接",
         "这台电脑上没有程序打开该地址。请复制地址，然后在浏览器中打开。",
         "复制地址",
         "已复制",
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
         "ユーザーインターフェースは Qt ライブラリ（Qt Core、Qt GUI、Qt QML、Qt Quick、Qt Quick "
         "Controls、Qt "
         "SVG）で構築されています。著作権は The Qt Company Ltd. およびその他の貢献者に帰属し、GNU "
         "Lesser General Public "
         "License バージョン "
         "3（https://www.gnu.org/licenses/"
         "lgpl-3.0."
         "html）の条件に従って使用しています。これらのライブラリは動的にリンクされており、置き換え"
         "ることができます。ソースコードは "
         "https://download.qt.io/ から入手できます。",
         "本プログラムには GNU C++ ランタイム（libstdc++、libgcc）が含まれています。著作権は Free "
         "Software Foundation "
         "に帰属し、GCC Runtime Library Exception バージョン "
         "3.1（https://www.gnu.org/licenses/gcc-exception-3.1.html）付きの GNU General Public "
         "License バージョン 3 に従って提供されています。",
         "本プログラムには MinGW-w64 の POSIX "
         "スレッドライブラリ（winpthreads、libwinpthread-1.dll）が含まれています。著作権は "
         "mingw-w64 プロジェクトに帰属し、以下の MIT "
         "ライセンスに従って提供されています。その一部は Lockless Inc. "
         "のスレッドライブラリに由来し、その後に続く BSD ライセンスに従います。",
         "リンクを開けませんでした",
         "このコンピューターでアドレスを開いたプログラムはありません。アドレスをコピーしてブラウザ"
         "ーで開いてください。",
         "アドレスをコピー",
         "コピーしました",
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
         "사용자 인터페이스는 Qt 라이브러리(Qt Core, Qt GUI, Qt QML, Qt Quick, Qt Quick Controls, "
         "Qt SVG)로 "
         "만들어졌습니다. 저작권은 The Qt Company Ltd. 및 기타 기여자에게 있으며, GNU Lesser "
         "General Public License "
         "버전 3(https://www.gnu.org/licenses/lgpl-3.0.html)의 조건에 따라 사용합니다. 이 "
         "라이브러리는 동적으로 링크되어 "
         "있어 교체할 수 있으며, 소스 코드는 https://download.qt.io/ 에서 받을 수 있습니다.",
         "이 프로그램에는 GNU C++ 런타임(libstdc++, libgcc)이 포함되어 있습니다. 저작권은 Free "
         "Software Foundation에 "
         "있으며, GCC Runtime Library Exception 버전 "
         "3.1(https://www.gnu.org/licenses/gcc-exception-3.1.html)이 적용된 GNU General Public "
         "License 버전 3에 따라 제공됩니다.",
         "이 프로그램에는 MinGW-w64의 POSIX 스레드 라이브러리(winpthreads, libwinpthread-1.dll)가 "
         "포함되어 있습니다. "
         "저작권은 mingw-w64 프로젝트에 있으며, 아래의 MIT 라이선스에 따라 제공됩니다. 일부는 "
         "Lockless Inc.의 스레드 라이브러리에서 "
         "파생되었으며, 그 뒤에 이어지는 BSD 라이선스를 따릅니다.",
         "링크를 열 수 없습니다",
         "이 컴퓨터에서 주소를 연 프로그램이 없습니다. 주소를 복사해 브라우저에서 여세요.",
         "주소 복사",
         "복사됨",
     }},
}});

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run and callers
// may keep its address.
const OrvaneShellStrings& orvaneShellStringsFor(OrvaneLocale locale) {
  return kShellStrings[locale];
}

std::string_view siteHostName(std::string_view siteUrl) {
  std::string_view rest = siteUrl;
  // An address without a scheme is accepted and left as it is.
  if (const std::size_t scheme = rest.find("://"); scheme != std::string_view::npos) {
    rest.remove_prefix(scheme + 3);
  }
  // Must come before the searches for '@' and ':', since both may also occur in a path or query:
  // in "orvane.example/a@b" the host would otherwise be taken as "b". If no delimiter exists, npos
  // keeps the whole rest.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // The last '@' ends the user part, so everything up to it is dropped even when that part
  // contains another one.
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
    rest.remove_prefix(at + 1);
  }
  // A bracketed IPv6 address keeps its colons; otherwise a colon starts the port.
  if (rest.starts_with('[')) return rest.substr(0, rest.find(']') + 1);
  // With no colon, find returns npos and the whole rest is the host.
  return rest.substr(0, rest.find(':'));
}

std::string FeedbackLabel::forSite(std::string_view siteUrl) const {
  std::string label(before);
  label += siteHostName(siteUrl);
  label += after;
  return label;
}

// Supplies a pointer to the table row, which is never null and needs no owner, as the row lives as
// long as the program. The table is constexpr and therefore ready before this object is
// constructed at start-up. The locale is read inside the callback through watch, not captured
// once, so each evaluation picks the row for the locale it is given.
const runtime::Provider<const OrvaneShellStrings*> orvaneShellStringsProvider(
    "orvaneShellStringsProvider",
    [](runtime::Ref& ref) { return &orvaneShellStringsFor(ref.watch(orvaneLocaleProvider)); });

}  // namespace orvane
