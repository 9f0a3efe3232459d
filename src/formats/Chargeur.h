// The document loader: classifies a file by the end of its name and reads
// the record its kind calls for.
#pragma once

#include <cstdint>
#include <string>

#include "Ecriture.h"
#include "Records.h"

namespace zbk {

enum class Genre { Aucun, EquipeIni, EquipeMatch, CompteRendu };

// By the last characters of the name, without regard to case, no dot needed.
Genre genreDuNom(const std::string& nom);

// Reads the record of the name's kind into one of the two destinations and
// then writes that kind into `genre`. Returns true when a record was read.
// An unrecognised name reads nothing and leaves `genre` as it was. Throws
// ErreurES when the read fails (then `genre` is unchanged too).
bool ChargeDocument(const std::string& nom, TEquipeIni& equipeIni, TEquipeMatch& equipeMatch,
                    Genre& genre);

bool LitEquipeIni(const std::string& nom, TEquipeIni& equipeIni);
bool LitEquipeMatch(const std::string& nom, TEquipeMatch& equipeMatch);
// Reports are read by their view; nothing is read here.
bool LitCompteRendu(const std::string& nom);

// Keeps the part after the last backslash.
void NomSansChemin(std::string& nom);
// The name a window shows: the part after the last folder separator of this
// system, then after the last backslash.
std::string NomAffiche(const std::string& chemin);

// Reads the first `taille` bytes of a regular file, opened for reading only.
// Anything that is not a regular file (a directory, a FIFO, a device) fails
// instead of blocking. Throws ErreurES.
void lireDebutFichier(const std::string& nom, unsigned char* dest, std::size_t taille);

// The same, and returns how many bytes follow the first `taille`. Reads one
// byte past them rather than asking the size: the common file, of exactly
// the record's size, costs an open, two reads and a close.
std::uint64_t lireRecordEtReste(const std::string& nom, unsigned char* dest, std::size_t taille);

}  // namespace zbk
