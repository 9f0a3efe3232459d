#include "Document.h"

#include "platform/NomSysteme.h"

namespace zbk {

// A byte of an older name that is not UTF-8 is shown as the Latin-1
// character it was meant to be.
QString nomAffiche(const QString& chemin) {
  return nomLisible(nomDepuisSysteme(QByteArray::fromStdString(NomAffiche(cheminSysteme(chemin)))));
}

Genre genreDe(const Document& document) {
  switch (document.index()) {
    case 0: return Genre::EquipeIni;
    case 1: return Genre::EquipeMatch;
    default: return Genre::CompteRendu;
  }
}

const QString& cheminDe(const Document& document) {
  return std::visit([](const auto& d) -> const QString& { return d.chemin; }, document);
}

Genre genreDuChemin(const QString& chemin) {
  return genreDuNom(cheminSysteme(chemin));
}

namespace {

// A document of a kind with a record: its names, and the record read by `lire`.
template <class Doc, class Lire>
Doc avecRecord(const QString& chemin, Lire lire) {
  Doc d;
  d.chemin = chemin;
  d.nom = nomAffiche(chemin);
  lire(cheminSysteme(chemin), d.equipe);
  return d;
}

}  // namespace

Document lireDocument(const QString& chemin, Genre genre) {
  switch (genre) {
    case Genre::EquipeIni: return avecRecord<DocEquipeIni>(chemin, LitEquipeIni);
    case Genre::EquipeMatch: return avecRecord<DocEquipeMatch>(chemin, LitEquipeMatch);
    case Genre::CompteRendu:
    case Genre::Aucun: break;
  }
  return DocCompteRendu{chemin, nomAffiche(chemin)};
}

}  // namespace zbk
