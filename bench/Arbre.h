// A main window's widget tree written out as JSON and built again from plain
// Qt widgets: the same menus, bars, panels, controls, places, fonts and
// colours, without the program's pictures or code. The floor that the
// frame's start-up is measured against.
#pragma once

#include <QJsonObject>
#include <QMainWindow>
#include <memory>

namespace zbk::banc {

QJsonObject decrire(const QMainWindow& fenetre);
std::unique_ptr<QMainWindow> construire(const QJsonObject& description);

}  // namespace zbk::banc
