// Where the settings live, one implementation per system: a file here, the
// registry on Windows. The store in memory (ReglagesDifferes.cpp) reads and
// writes through these.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <memory>

namespace zbk::detail {

// Where this run's settings are read and written now; looked at on the
// interface thread only.
QString lieuReglages();
// The settings at that place, for one read or one write, on any thread.
std::unique_ptr<QSettings> ouvrirReglages(const QString& lieu);
// What changes whenever another program writes that place; empty when the
// system tells nothing cheap to know it.
QByteArray empreinteReglages(const QString& lieu);

}  // namespace zbk::detail
