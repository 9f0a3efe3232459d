#include "Erreurs.h"

#include <cerrno>
#include <filesystem>

#include "Lecture.h"

namespace zbk {

ErreurES::ErreurES(int code) : Erreur(messageES(code)), code_(code) {}

ErreurConversion::ErreurConversion(const std::string& texte)
    : Erreur("'" + texte + "' n'est pas une valeur entière correcte") {}

namespace {

// The system errors a read or a save can still meet, by their number above
// 1000 (see codeES); nullptr for the unforeseen.
const char* messageSysteme(int erreurSysteme) {
  switch (erreurSysteme) {
    case ELOOP: return "Trop de liens symboliques (boucle de liens)";
    case ENAMETOOLONG: return "Nom de fichier trop long";
    case EIO: return "Erreur matérielle de lecture ou d'écriture";
    case ENXIO:
    case ENODEV: return "Périphérique absent";
    case EBUSY:
    case ETXTBSY: return "Fichier occupé";
    case EAGAIN: return "Fichier momentanément indisponible";
    case EINTR: return "Opération interrompue";
    case ENOMEM: return "Mémoire insuffisante";
    case EINVAL:
    case EOPNOTSUPP: return "Opération non prise en charge par ce système de fichiers";
    case EOVERFLOW: return "Fichier trop grand";
    case EMLINK: return "Trop de liens";
    case EXDEV: return "Opération impossible entre deux systèmes de fichiers";
    case EEXIST: return "Le fichier existe déjà";
#ifdef ESTALE  // not in Windows' C library
    case ESTALE:
#endif
    case ENOLINK:
    case ETIMEDOUT:
#ifdef EHOSTDOWN  // not in Windows' C library
    case EHOSTDOWN:
#endif
#ifdef EREMOTEIO  // not in Windows' C library
    case EREMOTEIO:
#endif
      return "Système de fichiers distant indisponible";
    case ENOLCK: return "Verrou de fichier impossible";
    case EBADF:
    case ESPIPE: return "Ce n'est pas un fichier ordinaire";
#ifdef EUCLEAN  // not in Windows' C library
    case EUCLEAN: return "Système de fichiers endommagé";
#endif
    case ECANCELED: return "Opération annulée";
    default: return nullptr;
  }
}

}  // namespace

std::string messageES(int code) {
  if (code > 1000)
    if (const char* m = messageSysteme(code - 1000)) return m;
  switch (code) {
    case es::FichierIntrouvable: return "Fichier introuvable";
    case es::CheminIntrouvable: return "Nom de fichier incorrect";
    case es::TropDeFichiers: return "Trop de fichiers ouverts";
    case es::AccesRefuse: return "Accès au fichier refusé";
    case es::FichierUtilise: return "Le fichier est utilisé par un autre programme";
    case es::FinDeFichier: return "Lecture au delà de la fin de fichier";
    case es::DisquePlein: return "Disque plein";
    case es::SaisieNumerique: return "Saisie numérique incorrecte";
    default: return "Erreur E/S " + std::to_string(code);
  }
}

namespace {

bool dossierExiste(const std::string& chemin) {
  std::error_code ec;
  const auto dossier = cheminFsUtf8(chemin).parent_path();
  return dossier.empty() || std::filesystem::is_directory(dossier, ec);
}

}  // namespace

int codeES(int erreurSysteme, const std::string& chemin) {
  switch (erreurSysteme) {
    case ENOENT: return dossierExiste(chemin) ? es::FichierIntrouvable : es::CheminIntrouvable;
    case ENOTDIR: return es::CheminIntrouvable;
    case EMFILE:
    case ENFILE: return es::TropDeFichiers;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return es::AccesRefuse;
    case ENOSPC:
#ifdef EDQUOT  // not in Windows' C library
    case EDQUOT:
#endif
    case EFBIG: return es::DisquePlein;
    // The remaining system errors get numbers of their own that cannot be
    // mistaken for the ones above (errno 5 is EIO, not a refusal), and a
    // message of their own where one is known.
    default: return 1000 + erreurSysteme;
  }
}

}  // namespace zbk
