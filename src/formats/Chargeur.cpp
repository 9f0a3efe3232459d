/*
 * Works out a document's kind from the last characters of its name, ignoring case, and reads the
 * fixed-size record that kind needs. ChargeDocument picks the reader with genreDuNom. lireRecord
 * fills a stack buffer of exactly the record's size through lireDebutFichier and hands it to that
 * record's decoder. A failed read arrives as an exception, so LitEquipeIni and LitEquipeMatch
 * return true whenever they return at all. The name helpers cut folder parts off a path for
 * display.
 */
#include "Chargeur.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "Erreurs.h"

namespace zbk {

namespace {

// The last n characters of the name in lower case (the whole name when shorter).
std::string finMinuscule(const std::string& nom, std::size_t n) {
  // The suffix length is capped at the name's size, so a short name compares whole:
  // finMinuscule("Lions.ZBK", 3) takes the substring from position 6, "ZBK", and gives "zbk".
  std::string fin = nom.substr(nom.size() - std::min(n, nom.size()));
  std::transform(fin.begin(), fin.end(), fin.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return fin;
}

// Record must provide Taille, and its decoder takes a span of exactly that many bytes, so the
// buffer and the decoder always agree on the size.
template <typename Record>
void lireRecord(const std::string& nom, Record& dest,
                void (*lire)(std::span<const std::uint8_t, Record::Taille>, Record&)) {
  // Not cleared: a file shorter than the record fails before it is used.
  std::array<std::uint8_t, Record::Taille> tampon;
  lireDebutFichier(nom, tampon.data(), tampon.size());
  lire(tampon, dest);
}

}  // namespace

Genre genreDuNom(const std::string& nom) {
  if (nom.empty()) return Genre::Aucun;
  // No dot is required, so "LionsZBI" counts as a team file just as "Lions.zbi" does.
  if (finMinuscule(nom, 4) == "zbki" || finMinuscule(nom, 3) == "zbi") return Genre::EquipeIni;
  if (finMinuscule(nom, 3) == "zbk" || finMinuscule(nom, 3) == "ord") return Genre::EquipeMatch;
  if (finMinuscule(nom, 2) == "cr") return Genre::CompteRendu;
  return Genre::Aucun;
}

bool ChargeDocument(const std::string& nom, TEquipeIni& equipeIni, TEquipeMatch& equipeMatch,
                    Genre& genre) {
  switch (genreDuNom(nom)) {
    case Genre::EquipeIni: {
      // `genre` is written only after the reader returns, so a read that throws leaves it as it
      // was.
      const bool lu = LitEquipeIni(nom, equipeIni);
      genre = Genre::EquipeIni;
      return lu;
    }
    case Genre::EquipeMatch: {
      const bool lu = LitEquipeMatch(nom, equipeMatch);
      genre = Genre::EquipeMatch;
      return lu;
    }
    case Genre::CompteRendu: {
      // A report sets `genre` but reads nothing, so this branch returns false.
      const bool lu = LitCompteRendu(nom);
      genre = Genre::CompteRendu;
      return lu;
    }
    case Genre::Aucun: break;
  }
  return false;
}

bool LitEquipeIni(const std::string& nom, TEquipeIni& equipeIni) {
  lireRecord<TEquipeIni>(nom, equipeIni, &lireEquipeIni);
  return true;
}

bool LitEquipeMatch(const std::string& nom, TEquipeMatch& equipeMatch) {
  lireRecord<TEquipeMatch>(nom, equipeMatch, &lireEquipeMatch);
  return true;
}

bool LitCompteRendu(const std::string&) {
  return false;
}

void NomSansChemin(std::string& nom) {
  // A name with no backslash is left as it is; "C:\Ligue\a.zbk" becomes "a.zbk".
  const auto p = nom.rfind('\\');
  if (p != std::string::npos) nom.erase(0, p + 1);
}

std::string NomAffiche(const std::string& chemin) {
  // '/' is cut first and then the backslash, so "/d/C:\x\a.zbk" gives "a.zbk".
  const auto p = chemin.rfind('/');
  std::string nom = p == std::string::npos ? chemin : chemin.substr(p + 1);
  NomSansChemin(nom);
  return nom;
}

void lireDebutFichier(const std::string& nom, unsigned char* dest, std::size_t taille) {
  // The byte count that follows the record is dropped, so any trailing bytes are neither reported
  // nor refused.
  lireRecordEtReste(nom, dest, taille);
}

}  // namespace zbk
