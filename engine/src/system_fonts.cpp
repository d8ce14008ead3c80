#include "engine/src/system_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QString>

#if defined(_WIN32)
#include <windows.h>
#elif defined(VELKIN_HAS_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace engine {
namespace {

// Qt has no public call that re-reads the system's fonts, but it rebuilds its whole font list
// whenever an application font is removed: add one installed font and take it away again.
void rebuildFontList(int applicationFontId) {
  if (applicationFontId >= 0) QFontDatabase::removeApplicationFont(applicationFontId);
}

#if defined(_WIN32)
// The file data of the system's message font, as GDI hands it out.
QByteArray systemFontData() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return {};
  QByteArray data;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return {};
  if (HFONT font = CreateFontIndirectW(&metrics.lfMessageFont)) {
    const HGDIOBJ previous = SelectObject(dc, font);
    const DWORD size = GetFontData(dc, 0, 0, nullptr, 0);
    if (size != GDI_ERROR && size > 0) {
      data.resize(static_cast<qsizetype>(size));
      if (GetFontData(dc, 0, 0, data.data(), size) != size) data.clear();
    }
    SelectObject(dc, previous);
    DeleteObject(font);
  }
  DeleteDC(dc);
  return data;
}
#elif defined(VELKIN_HAS_FONTCONFIG)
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
#endif

}  // namespace

void reloadSystemFonts() {
#if defined(_WIN32)
  const QByteArray data = systemFontData();
  if (!data.isEmpty()) rebuildFontList(QFontDatabase::addApplicationFontFromData(data));
#elif defined(VELKIN_HAS_FONTCONFIG)
  // The font configuration rescans its folders first; Qt then rebuilds from it.
  FcInitBringUptoDate();
  const QByteArray file = anyInstalledFontFile();
  if (!file.isEmpty()) {
    rebuildFontList(QFontDatabase::addApplicationFont(QString::fromLocal8Bit(file)));
  }
#endif
}

}  // namespace engine
