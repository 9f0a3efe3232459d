// One document of the frame, of one of the three kinds: where it is, the
// name its caption shows, and the record read from it.
#pragma once

#include <QString>
#include <variant>

#include "formats/Chargeur.h"
#include "formats/Records.h"

namespace zbk {

struct DocEquipeIni {
  QString chemin;
  QString nom;
  TEquipeIni equipe{};
};

struct DocEquipeMatch {
  QString chemin;
  QString nom;
  TEquipeMatch equipe{};
};

// A report's text is read by its view.
struct DocCompteRendu {
  QString chemin;
  QString nom;
};

using Document = std::variant<DocEquipeIni, DocEquipeMatch, DocCompteRendu>;

Genre genreDe(const Document& document);
const QString& cheminDe(const Document& document);

// The name a caption shows: without its folder.
QString nomAffiche(const QString& chemin);

// The kind the loader gives that name.
Genre genreDuChemin(const QString& chemin);

// Reads the file as a document of that kind (Aucun: a report window with
// nothing to read in it). Throws ErreurES when the record cannot be read.
Document lireDocument(const QString& chemin, Genre genre);

}  // namespace zbk
