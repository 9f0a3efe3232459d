// File names as the system gives them: bytes, mostly UTF-8. QFile's own
// conversion turns the bytes of an older Latin-1 name into U+FFFD, and the
// file can no longer be found; here such a byte is kept as the lone
// surrogate U+DC00 + byte, and goes back to the same byte.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

namespace zbk {

QString nomDepuisSysteme(const QByteArray& octets);
// The same bytes as QFile::encodeName for every name that is valid text.
QByteArray nomVersSysteme(const QString& nom);
// The same bytes, for the readers and writers of the formats.
std::string cheminSysteme(const QString& nom);

// The name as a person reads it: each kept byte shown as the Latin-1
// character it was meant to be. For people only: the system may not know it.
QString nomLisible(const QString& nom);

// Whether the system knows that name (a file, a folder, anything).
bool existeSurSysteme(const QString& nom);
// Whether it is a folder. By the bytes: QFileInfo cannot find a folder with
// a Latin-1 name.
bool dossierSurSysteme(const QString& nom);

// The name for std::filesystem, and back: the bytes on Linux, UTF-16 on
// Windows (where a narrow path would be read in the ANSI code page).
std::filesystem::path cheminFs(const QString& nom);
QString nomDeCheminFs(const std::filesystem::path& chemin);
// Whether this process may read the file.
bool lisibleSurSysteme(const std::filesystem::path& chemin);

// The program's arguments without its name, as the system holds them: argv
// decoded without loss on Linux; on Windows the UTF-16 command line, as argv
// is in the ANSI code page there and loses every letter the page lacks.
QStringList argumentsDuProgramme(int argc, const char* const* argv);
// `nom` made absolute against the current folder, by the system's rules.
QString cheminAbsolu(const QString& nom);

}  // namespace zbk
