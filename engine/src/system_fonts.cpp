#include "engine/src/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFontDatabase>

namespace engine {
namespace {

// The file of one installed font, or empty.
QByteArray anyInstalledFontFile() {
  QByteArray file;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects)) {
    FcChar8* path = nullptr;
    if (fonts->nfont > 0 &&
        FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
      file = reinterpret_cast<const char*>(path);
    }
    FcFontSetDestroy(fonts);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

void reloadSystemFonts() {
  FcInitBringUptoDate();
  // Qt has no public call that re-reads the system's fonts, but it rebuilds its whole font
  // list whenever an application font is removed: add one and take it away again.
  const QByteArray file = anyInstalledFontFile();
  if (file.isEmpty()) return;
  const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(file));
  if (id >= 0) QFontDatabase::removeApplicationFont(id);
}

}  // namespace engine
