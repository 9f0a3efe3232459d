#include "Erreurs.h"

#include <cerrno>
#include <filesystem>

namespace zbk {

ErreurES::ErreurES(int code) : Erreur(messageES(code)), code_(code) {}

ErreurConversion::ErreurConversion(const std::string& texte)
    : Erreur("'" + texte + "' n'est pas une valeur entière correcte") {}

std::string messageES(int code) {
  switch (code) {
    case es::FichierIntrouvable: return "Fichier introuvable";
    case es::CheminIntrouvable: return "Nom de fichier incorrect";
    case es::TropDeFichiers: return "Trop de fichiers ouverts";
    case es::AccesRefuse: return "Accès au fichier refusé";
    case es::FinDeFichier: return "Lecture au delà de la fin de fichier";
    case es::DisquePlein: return "Disque plein";
    case es::SaisieNumerique: return "Saisie numérique incorrecte";
    default: return "Erreur E/S " + std::to_string(code);
  }
}

namespace {

bool dossierExiste(const std::string& chemin) {
  std::error_code ec;
  const auto dossier = std::filesystem::path(chemin).parent_path();
  return dossier.empty() || std::filesystem::is_directory(dossier, ec);
}

}  // namespace

int codeES(int erreurSysteme, const std::string& chemin) {
  switch (erreurSysteme) {
    case ENOENT: return dossierExiste(chemin) ? es::FichierIntrouvable : es::CheminIntrouvable;
    case ENOTDIR:
    case ENAMETOOLONG: return es::CheminIntrouvable;
    case EMFILE:
    case ENFILE: return es::TropDeFichiers;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return es::AccesRefuse;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return es::DisquePlein;
    // The remaining system errors get numbers of their own that cannot be
    // mistaken for the ones above (errno 5 is EIO, not a refusal).
    default: return 1000 + erreurSysteme;
  }
}

}  // namespace zbk
