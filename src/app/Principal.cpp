#include "Principal.h"

#include <QApplication>
#include <cstdio>
#include <iostream>

#include "Accueil.h"
#include "Affichage.h"
#include "LigneCommande.h"
#include "Programme.h"
#include "platform/Brouillons.h"
#include "platform/InstanceUnique.h"
#include "platform/Langue.h"
#include "platform/NomSysteme.h"
#include "platform/Reglages.h"
#include "zbkprinc.h"

namespace zbk {

int executer(int argc, char* argv[], const std::function<bool()>& avantCadre) {
  // --help and --version answer without a display; QApplication would abort.
  const LigneCommande ligne = lireLigneCommande(argumentsDuProgramme(argc, argv));
  const Langue langue = langueDemandee();
  if (const auto statut = repondreSansFenetre(ligne, std::cout, std::cerr, langue)) return *statut;
  if (const std::string raison = raisonSansAffichage(langue); !raison.empty()) {
    std::fprintf(stderr, "%s\n", raison.c_str());
    return 1;
  }
  // One program per session: a later start hands its files over and ends,
  // before it builds anything of a GUI.
  InstanceUnique instance;
  if (!ligne.nouvelleFenetre && instance.confierOuDevenir(cheminsAbsolus(ligne.fichiers))) return 0;
  QApplication app(argc, argv);
  preparerProgramme(app);
  if (avantCadre && !avantCadre()) return 2;
  Tfenzbk fenzbk(ligne.fichiers);
  accueillir(instance, fenzbk);
  fenzbk.show();
  const int statut = app.exec();
  // The drafts and the settings are written off the interface: all on disk before the end.
  brouillons::attendre();
  attendreReglages();
  return statut;
}

}  // namespace zbk
