// Reading whole files of bounded size: the part of the readers that speaks
// to the operating system (Lecture_posix.cpp, Lecture_windows.cpp).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace zbk {

enum class LectureBornee { Lu, Illisible, TropGrand };

// Reads the whole regular file into `octets` unless it holds more than
// `capacite` bytes. Anything that is not a regular file is Illisible, and
// does not block.
LectureBornee lireFichierBorne(const std::string& chemin, std::size_t capacite,
                               std::string& octets);

// A UTF-8 name for std::filesystem, and back. The bytes as they are on
// Linux; on Windows a narrow path would be read in the ANSI code page.
std::filesystem::path cheminFsUtf8(const std::string& nom);
std::string utf8DuCheminFs(const std::filesystem::path& chemin);

}  // namespace zbk
