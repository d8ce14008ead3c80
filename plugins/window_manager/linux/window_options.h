#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace velkin::window_manager {

// The arguments of the channel had the wrong shape.
class InvalidArguments : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The options of waitUntilReadyToShow; an absent option changes nothing.
struct WindowOptions {
  std::optional<QSize> size;         // outer size, logical pixels
  std::optional<QSize> minimumSize;  // outer size, logical pixels
  std::optional<bool> center;
  std::optional<QColor> backgroundColor;
  std::optional<bool> skipTaskbar;
  std::optional<QString> title;
  std::optional<bool> hideTitleBar;

  // Reads every option before anything is applied, so bad arguments change nothing. Null gives
  // no options. Throws InvalidArguments.
  static WindowOptions fromJson(const nlohmann::ordered_json& options);
};

}  // namespace velkin::window_manager
