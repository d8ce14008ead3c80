// The product's QML modules are static libraries; importing their plugins here links them into
// the application library (the core's own modules come with the mount function).
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Velkin_MainPlugin)
Q_IMPORT_QML_PLUGIN(Velkin_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ShellPlugin)
