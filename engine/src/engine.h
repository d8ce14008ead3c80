#pragma once

#include <QQmlEngine>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/src/application_library.h"
#include "engine/src/channel_registry.h"
#include "engine/src/desktop_appearance.h"
#include "engine/src/plugin_registrar.h"

namespace engine {

class View;

// The start paths and arguments of an application, with the paths already resolved.
struct ResolvedProject {
  QString assetsPath;
  QString icuDataPath;  // not needed by Qt; kept for completeness
  QString applicationLibraryPath;
  std::string entryPoint;  // empty: the default entry point
  std::vector<std::string> entryPointArguments;
};

// One running application: its QML engine, its loaded library, its channels and plugin
// registrars. The engine draws into a View once a view controller gives it one.
class Engine final {
 public:
  // Loads the application library. Throws std::runtime_error when it cannot.
  explicit Engine(ResolvedProject project);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  const ResolvedProject& project() const { return project_; }
  QQmlEngine& qmlEngine() { return *qml_; }
  ChannelRegistry& channels() { return channels_; }
  DesktopAppearance& desktopAppearance() { return *appearance_; }
  View* view() const { return view_; }

  // The engine draws into `view` from now on (null detaches it).
  void attachView(View* view);

  // Calls the application's entry point; afterwards the application names this engine as its
  // own (applicationEngine()).
  void startApplication();

  // The engine that started the application which is calling; null when none runs.
  static Engine* applicationEngine();

  // Kept until the view exists, when set before it.
  void setNextFrameCallback(std::function<void()> callback);

  PluginRegistrar& registrar(const std::string& pluginName);

  // Where the application's request to end the program goes (see requestExit).
  void setExitHandler(std::function<void(int exitCode)> handler);
  // Hands the code to the exit handler on a later turn of the loop; without a handler, ends
  // Qt's event loop with it. Nothing happens once the engine has ended.
  void requestExit(int exitCode);

#if defined(_WIN32)
  // Offers a message of the host's top-level window to the plugins' delegates.
  bool offerWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
#endif

  // Called when the engine ends, latest first, before the plugins hear of it and while the view
  // still exists: the application takes its views and state down here.
  void addShutdownHandler(std::function<void()> handler);

  // Ends the application, the channels and the plugins; the view and the QML engine stay until
  // the destructor. Runs once.
  void shutDown();

 private:
  ResolvedProject project_;
  std::unique_ptr<QQmlEngine> qml_;
  std::unique_ptr<DesktopAppearance> appearance_;
  ApplicationLibrary library_;
  ChannelRegistry channels_;
  std::map<std::string, std::unique_ptr<PluginRegistrar>> registrars_;
  std::vector<std::function<void()>> shutdownHandlers_;
  std::function<void()> pendingNextFrame_;
  std::function<void(int)> exitHandler_;
  View* view_ = nullptr;
  bool shutDown_ = false;
};

}  // namespace engine
