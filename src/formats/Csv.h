// A sheet as CSV (RFC 4180, UTF-8, CR LF line ends) that a spreadsheet opens
// with the sheet's columns: a header row of the column titles, a row per
// footballer, availability as words, numbers as numbers.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "Records.h"

namespace zbk {

// The words of the CSV, UTF-8, in the language shown: French by default.
struct LibellesCsv {
  std::array<std::string, 13> colonnesEquipe{"Pos.",  "Nom", "Niv.", "Age", "Buts", "PD", "Dispo",
                                             "Match", "St",  "LB",   "DF",  "MT",   "AV"};
  std::array<std::string, 3> colonnesJournee{"Pos.", "Nom", "Niv."};
  std::string repartition = "Répartition des Points";
  std::array<std::string, 5> rangs{"Ss Total", "Jeu Dur", "Domicile", "Motivation", "Total"};
  std::string disponible = "Disponible";
  // "%1" stands for the match days out.
  std::string indisponible = "Indisponible (%1)";
};

// Every word of LibellesCsv through `traduire`, which takes and gives UTF-8.
LibellesCsv libellesTraduits(const std::function<std::string(std::string_view)>& traduire);

// "Disponible", or "Indisponible (n)" with the match days out.
std::string texteDispo(const TJoueur& joueur, const LibellesCsv& libelles = {});

// One field: quoted when it holds a comma, a quote or a line end.
std::string champCsv(std::string_view utf8);

// The team sheet: its named footballers, in the order of the squad.
std::string csvEquipe(const TEquipeIni& equipe, const LibellesCsv& libelles = {});

// The match-team sheet: the eleven (position, name, level), an empty line,
// then "Répartition des Points" and the five lines of the pitch, and a row
// per line of the grid; a cell the grid has not is empty.
std::string csvEquipeMatch(const TEquipeMatch& equipe, const LibellesCsv& libelles = {});

}  // namespace zbk
