#include <QApplication>
#include <cstdio>
#include <iostream>

#include "Accueil.h"
#include "Affichage.h"
#include "LigneCommande.h"
#include "Pilote.h"
#include "Programme.h"
#include "platform/InstanceUnique.h"
#include "zbkprinc.h"

int main(int argc, char* argv[]) {
  // --help and --version answer without a display; QApplication would abort.
  const zbk::LigneCommande ligne = zbk::lireLigneCommande(zbk::argumentsDuSysteme(argc, argv));
  if (const auto statut = zbk::repondreSansFenetre(ligne, std::cout, std::cerr)) return *statut;
  if (const std::string raison = zbk::raisonSansAffichage(); !raison.empty()) {
    std::fprintf(stderr, "%s\n", raison.c_str());
    return 1;
  }
  QApplication app(argc, argv);
  zbk::preparerProgramme(app);
  // One program per session: a later start hands its files over and ends.
  zbk::InstanceUnique instance;
  if (!ligne.nouvelleFenetre && instance.confierOuDevenir(zbk::cheminsAbsolus(ligne.fichiers)))
    return 0;
  // Tests of the whole program drive it through a script; nobody else does.
  const QString pilote = qEnvironmentVariable("ZOVIV_PILOTE");
  if (!pilote.isEmpty() && !zbk::lancerPilote(pilote)) return 2;
  zbk::Tfenzbk fenzbk(ligne.fichiers);
  zbk::accueillir(instance, fenzbk);
  fenzbk.show();
  return app.exec();
}
