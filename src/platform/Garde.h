// The error boundary: no exception crosses the Qt event loop.
#pragma once

#include <functional>

class QWidget;

namespace zbk {

// Runs a command; any error it throws is shown in the error box and the
// command is abandoned. Returns true when the command ran to its end.
bool garde(QWidget* parent, const std::function<void()>& commande);

}  // namespace zbk
