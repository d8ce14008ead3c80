#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velkin {

// Where an act on a row stands (ending its process, closing its connection, showing its hidden
// owners): nothing asked (Closed), the confirmation (Confirm), the act under way (Working), or
// what came of it when the list stays as it is (Outcome).
namespace ActPhase {
Q_NAMESPACE
QML_ELEMENT
enum class Phase { Closed, Confirm, Working, Outcome };
Q_ENUM_NS(Phase)
}  // namespace ActPhase

}  // namespace velkin
