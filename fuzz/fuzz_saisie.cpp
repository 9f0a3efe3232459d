// The entry model driven by random actions on random teams: refusals, going
// back, board jumps, changed choices, names typed, a draft image taken and
// restored midway, last week's orders taken up. After every action:
// - no footballer stands twice in the line-up, and each one placed is what
//   the offer check makes of a footballer of the team at his position with
//   the choices in force (nobody refused ever enters a slot);
// - the line totals are the sums of the record as saved orders are summed;
// - an action refused changes nothing;
// - every record the model would save passes the check of saved orders
//   against the team (`zoviv-cli check --team`).
// Half of the inputs play the classic entry instead (a footballer per slot,
// "Suivant", "Penalty", the taker, the questions) and the bytes saved must be
// the orders record as the game writes it, built here field by field.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/Entier.h"
#include "formats/Repartition.h"
#include "rules/Brouillon.h"
#include "rules/Controle.h"
#include "rules/ModeleSaisie.h"
#include "rules/NomsJoueurs.h"
#include "rules/Semaine.h"
#include "support/Generateur.h"
#include "support/Invariants.h"

using namespace zbk;
using zbk::fuzz::exiger;

namespace {

struct Place {
  int rang;
  std::string position;
};

// A team and a line-up the game could accept: the footballers of its plan
// stand at ranks drawn at random among the squad, each able to play where the
// plan puts him (one GB, a sweeper or none, the lines filled), with unique
// names; the other ranks are anyone. Now and then anything at all.
struct Effectif {
  TEquipeIni equipe;
  std::vector<Place> plan;  // slots 1 to 11
};

std::string joueurQuelconque(FuzzedDataProvider& f, TJoueur& j) {
  static const char* const Prenoms[] = {"Jean", "Hervé", "Loïc", "Gaël", "Rémi", "Léo"};
  static const char* const Noms[] = {"Bréval",  "Moreau", "Lefèvre", "Le Goff",   "Têtu",
                                     "Garnier", "Oudin",  "Maurel",  "Castagnède"};
  static const char* const Postes[] = {"GB",   "LB",   "DF",   "MT",  "AV",
                                       "LBDF", "DFMT", "MTAV", "AVMT"};
  std::string nom = std::string(f.PickValueInArray(Prenoms)) + ' ' + f.PickValueInArray(Noms);
  j.Nom.fixer(nom);
  j.Pos.fixer(f.PickValueInArray(Postes));
  j.Niv = f.ConsumeIntegralInRange(0, 9);
  j.Matchs = f.ConsumeIntegralInRange(0, 6);
  j.Dispo = f.ConsumeIntegralInRange(0, 9) == 0 ? 0 : 1;
  j.JourneesIndispo = j.Dispo ? 0 : 2;
  return nom;
}

Effectif effectifAuHasard(FuzzedDataProvider& f, bool hj) {
  Effectif e;
  static const char* const Codes[] = {"GB", "LB", "DF", "MT", "AV"};
  if (f.ConsumeIntegralInRange(0, 7) == 0) {
    e.equipe = fuzz::equipeAuHasard(f);
    for (int k = 0; k < NbTitulaires; ++k)
      e.plan.push_back({f.ConsumeIntegralInRange(1, NbEffectif), f.PickValueInArray(Codes)});
    return e;
  }
  e.equipe.NomEquipe.fixer("Olympique de Zoviv");
  e.equipe.PM = f.ConsumeIntegralInRange(0, 9);
  const int n = f.ConsumeIntegralInRange(NbTitulaires, NbEffectif);
  std::vector<int> rangs;
  for (int r = 1; r <= n; ++r) rangs.push_back(r);
  for (int r = n - 1; r > 0; --r)
    std::swap(rangs[std::size_t(r)], rangs[std::size_t(f.ConsumeIntegralInRange(0, r))]);
  const bool libero = !hj && f.ConsumeBool();
  const int parLigne = libero ? 3 : f.ConsumeIntegralInRange(3, 4);
  std::vector<std::string> formation{"GB"};
  if (libero) formation.push_back("LB");
  for (const char* ligne : {"DF", "MT", "AV"})
    for (int k = 0; k < parLigne; ++k) formation.push_back(ligne);
  formation.resize(NbTitulaires, "MT");
  std::vector<std::string> noms;
  for (int k = 0; k < n; ++k) {
    TJoueur& j = e.equipe.emplacement(rangs[std::size_t(k)]);
    std::string nom = joueurQuelconque(f, j);
    // Unique names in the plan: "Jean Moreau", "Jean Moreau B"…
    while (std::find(noms.begin(), noms.end(), nom) != noms.end()) nom += " B";
    j.Nom.fixer(nom);
    noms.push_back(nom);
    if (k >= NbTitulaires) continue;
    std::string code = formation[std::size_t(k)];
    // A sweeper also counts as a defender: he may stand in the DF line.
    j.Pos.fixer(code == "DF" && f.ConsumeIntegralInRange(0, 3) == 0 ? "LBDF" : code);
    j.Niv = f.ConsumeIntegralInRange(1, 9);
    j.Dispo = 1;
    if (f.ConsumeIntegralInRange(0, 9) == 0) code = f.PickValueInArray(Codes);
    e.plan.push_back({rangs[std::size_t(k)], code});
  }
  // The plan in the order of the slots, the goalkeeper not always first.
  for (int k = NbTitulaires - 1; k > 0; --k)
    std::swap(e.plan[std::size_t(k)], e.plan[std::size_t(f.ConsumeIntegralInRange(0, k))]);
  return e;
}

const Messages Silence = [](const std::string&) {};

// What an independent reader says of the line-up as it stands.
void verifierAlignement(const ModeleSaisie& m) {
  const EtatSaisie& e = m.etat();
  const TEquipeIni& equipe = m.equipe();
  for (int i = 1; i <= NbTitulaires; ++i) {
    const TJoueur& place = e.equipe.emplacement(i);
    if (place.Nom.vide()) {
      exiger(place.Pos.vide(), "un emplacement vide a une position");
      continue;
    }
    for (int k = i + 1; k <= NbTitulaires; ++k)
      exiger(e.equipe.emplacement(k).Nom.vue() != place.Nom.vue(), "un joueur placé deux fois");
    // Last week's line-up is taken up before this week's home or away is
    // chosen: the offer check only needs one.
    ChoixJeu choix = e.choix;
    if (!choix.domicile && !choix.exterieur) choix.domicile = true;
    bool accepte = false;
    for (int k = 1; k <= NbEffectif && !accepte; ++k) {
      if (equipe.emplacement(k).Nom.vue() != place.Nom.vue()) continue;
      TJoueur offert = equipe.emplacement(k);
      accepte = Joueurs(
                    offert, place.Pos.texte(), choix, [] {}, Silence) &&
                offert == place;
    }
    exiger(accepte, "un joueur refusé (ou changé) occupe un emplacement");
  }
  exiger(m.totaux() == repartir(e.equipe).total, "les totaux ne sont pas ceux des emplacements");
}

// The records the model hands over to be written: each must pass the check
// of saved orders against its team.
struct Sauvegardes {
  explicit Sauvegardes(const TEquipeIni& e) : equipe(&e) {}
  const TEquipeIni* equipe;
  std::vector<TEquipeMatch> ecrites;
  bool accepter = true;
  bool echouer = false;  // the file cannot be written

  Enregistreur enregistreur() {
    return [this](const TEquipeMatch& ordres) {
      exiger(verifierOrdres(ordres, equipe).empty(),
             "des ordres enregistrés ne passent pas la vérification");
      if (echouer) throw EcritureRatee{};
      if (accepter) ecrites.push_back(ordres);
      return accepter;
    };
  }
  struct EcritureRatee {};
};

// What the fields show agrees with the entry: the level is the slot's when
// nothing else is offered; the names offered are the team's (the eleven's
// for the taker); the points proposed are the record's when taken back.
void verifierVue(const ModeleSaisie& m, bool repris) {
  const EtatSaisie& e = m.etat();
  if (e.etape == EtapeSaisie::Joueurs) {
    const TJoueur& place = e.equipe.emplacement(e.numero);
    if (!m.offreEnAttente())
      exiger(m.niveauAffiche() == (place.Nom.vide() ? std::nullopt : std::optional(place.Niv)),
             "le niveau affiché n'est pas celui de l'emplacement");
  } else {
    exiger(m.nomAffiche() == e.tireurSaisi && !m.niveauAffiche(), "le tireur affiché diffère");
  }
  for (const TJoueur* j : m.candidats()) exiger(!j->Nom.vide(), "un nom vide est proposé");
  if (!repris) exiger(m.pointsProposes() == Points{}, "des points proposés à une saisie neuve");
}

// A step passed: the slot left holds the footballer the name field named.
void verifierPas(const ModeleSaisie& m, int numero, const std::string& montre) {
  if (numero > NbTitulaires || montre.empty()) return;
  const TJoueur& place = m.ordres().emplacement(numero);
  if (place.Nom.vue() == montre) return;
  const std::vector<const TJoueur*> nommes =
      joueursNommes({m.equipe().Joueur.data(), std::size_t(NbEffectif)}, montre);
  exiger(nommes.size() == 1 && nommes.front()->Nom.vue() == place.Nom.vue(),
         "le pas est passé avec un autre joueur que celui affiché");
}

Points pointsAuHasard(FuzzedDataProvider& f) {
  Points p{};
  for (std::int32_t& v : p)
    v = f.ConsumeIntegralInRange(0, 15) == 0 ? f.ConsumeIntegral<std::int32_t>()
                                             : f.ConsumeIntegralInRange(-1, 7);
  return p;
}

// A name as a manager types it: the whole name, a beginning of a word of it,
// or anything.
std::string nomTape(FuzzedDataProvider& f, const TEquipeIni& equipe) {
  const TJoueur& j = equipe.emplacement(f.ConsumeIntegralInRange(1, NbEffectif));
  const std::string nom = j.Nom.texte();
  switch (f.ConsumeIntegralInRange(0, 3)) {
    case 0: return nom;
    case 1: {
      const std::size_t debut = nom.find(' ') == std::string::npos ? 0 : nom.find(' ') + 1;
      return nom.substr(debut, f.ConsumeIntegralInRange<std::size_t>(1, 4));
    }
    case 2: return nom.substr(0, f.ConsumeIntegralInRange<std::size_t>(0, 3));
    default: return f.ConsumeRandomLengthString(12);
  }
}

// ---- The classic entry ----

// The orders record as the game writes it: a cleared record, the team name,
// each footballer's entry with the position and the level played, the taker's
// slot, the offside byte and the points answered.
TEquipeMatch ordresAttendus(const TEquipeIni& equipe, const std::vector<Place>& places, int tireur,
                            bool hj, const Points& dom, const Points& jd, const Points& mot) {
  TEquipeMatch o;
  for (int i = 1; i <= NbEffectif; ++i) o.emplacement(i).Dispo = 1;
  o.NomEquipe = equipe.NomEquipe;
  for (int k = 0; k < NbTitulaires; ++k) {
    TJoueur j = equipe.emplacement(places[std::size_t(k)].rang);
    const std::string pos = places[std::size_t(k)].position;
    std::string siens = j.Pos.texte();
    if (pos != "LB") {
      if (const auto p = siens.find("LB"); p != std::string::npos)
        siens = "DF" + siens.substr(p + 1);
      if (j.Niv == 0 && j.Matchs >= 4) j.Niv = 2;
    }
    j.Pos.fixer(siens);
    if (siens.find(pos) == std::string::npos && j.Niv > INT32_MIN) j.Niv -= 1;
    j.Pos.fixer(pos);
    o.emplacement(k + 1) = j;
  }
  o.TireurPeno = o.emplacement(tireur);
  o.JoueHJ = hj ? 1 : 0;
  o.AvDom = {0, 0, dom[DF], dom[MT], dom[AV]};
  o.AvJD = jd;
  o.AvMot = {0, 0, mot[DF], mot[MT], mot[AV]};
  return o;
}

struct Classique {
  std::vector<Place> places;
  int tireur = 0;
  Points dom{}, jd{}, mot{};
};

// The classic entry on `m`, for at most `pas` steps (each footballer, the
// taker and each question count one): false as soon as the rules refuse it
// or the steps run out, true once the orders are saved.
bool jouerClassique(FuzzedDataProvider& f, ModeleSaisie& m, const Effectif& e, Sauvegardes& s,
                    bool domicile, bool hj, int pas, Classique& c) {
  const TEquipeIni& equipe = e.equipe;
  m.choisirTerrain(domicile, Silence);
  m.choisirHorsJeu(hj, Silence);
  for (int k = 1; k <= NbTitulaires; ++k) {
    if (pas-- <= 0) return false;
    Place p = e.plan[std::size_t(k - 1)];
    m.fixerPosition(p.position);
    const bool clic = f.ConsumeBool();
    const std::string nom = equipe.emplacement(p.rang).Nom.texte();
    // A name typed whole names the first footballer who bears it.
    for (int r = 1; !clic && r < p.rang; ++r)
      if (equipe.emplacement(r).Nom.vue() == nom) p.rang = r;
    const bool offert =
        clic ? m.Stockage(equipe.emplacement(p.rang), Silence) : (m.taperNom(nom), true);
    const bool passe = k < NbTitulaires ? m.suivant(Silence) : m.penalty(Silence);
    if (!offert || !passe) return false;
    c.places.push_back(p);
  }
  if (pas-- <= 0) return false;
  c.tireur = f.ConsumeIntegralInRange(1, NbTitulaires);
  m.taperNom(m.ordres().emplacement(c.tireur).Nom.texte());
  if (!m.suite(Silence) || pas-- <= 0) return false;
  if (domicile) {
    c.dom = {0, 0, f.ConsumeIntegralInRange(0, 6), 0, 0};
    c.dom[MT] = f.ConsumeIntegralInRange(0, 6 - c.dom[DF]);
    c.dom[AV] = 6 - c.dom[DF] - c.dom[MT];
    if (!m.points(c.dom, "0", Silence, s.enregistreur()) || pas-- <= 0) return false;
  }
  if (f.ConsumeBool()) {
    m.oui();
    c.jd = {2 * f.ConsumeIntegralInRange(0, 1), 0, f.ConsumeIntegralInRange(0, 3),
            f.ConsumeIntegralInRange(0, 3), 0};
    if (!m.points(c.jd, "0", Silence, s.enregistreur())) return false;
  } else {
    m.non(Silence, s.enregistreur());
  }
  if (pas-- <= 0) return m.terminee();
  if (!m.terminee() && m.etat().question == Question::Motivation) {
    if (f.ConsumeBool()) {
      m.oui();
      c.mot = {0, 0, 0, f.ConsumeIntegralInRange(0, std::min<std::int32_t>(equipe.PM, 7)), 0};
      m.points(c.mot, "0", Silence, s.enregistreur());
    } else {
      m.non(Silence, s.enregistreur());
    }
  }
  return m.terminee();
}

void auHasard(FuzzedDataProvider& f) {
  const bool domicile = f.ConsumeBool(), hj = f.ConsumeBool();
  const Effectif e = effectifAuHasard(f, hj);
  const TEquipeIni& equipe = e.equipe;
  ModeleSaisie m(equipe);
  Sauvegardes s(equipe);
  // Somewhere along the classic entry, then anything.
  Classique c;
  jouerClassique(f, m, e, s, domicile, hj, f.ConsumeIntegralInRange(0, 16), c);
  verifierAlignement(m);
  std::optional<EtatSaisie> brouillon;
  static const char* const Positions[] = {"GB", "LB", "DF", "MT", "AV", "", "gb", "DFMT"};
  bool repris = false;
  while (f.remaining_bytes() > 0 && !m.terminee()) {
    const EtatSaisie avant = m.etat();
    const std::string montre = m.nomAffiche();
    s.accepter = f.ConsumeIntegralInRange(0, 3) != 0;
    s.echouer = f.ConsumeIntegralInRange(0, 7) == 0;
    bool accepte = true;
    bool sansEffetSiRefus = true;
    try {
      switch (f.ConsumeIntegralInRange(0, 18)) {
        case 0: accepte = m.choisirTerrain(f.ConsumeBool(), Silence); break;
        case 1: accepte = m.choisirHorsJeu(f.ConsumeBool(), Silence); break;
        case 2: m.fixerPosition(f.PickValueInArray(Positions)); break;
        case 3:
        case 4:
          accepte =
              m.Stockage(equipe.emplacement(f.ConsumeIntegralInRange(1, NbEffectif)), Silence);
          break;
        case 5: m.taperNom(nomTape(f, equipe)); break;
        case 6:
        case 7:
          sansEffetSiRefus = false;  // a name typed may be placed before the step refuses
          accepte = m.suivant(Silence);
          if (accepte) verifierPas(m, avant.numero, montre);
          break;
        case 8: accepte = m.precedent(); break;
        case 9:
          sansEffetSiRefus = false;
          accepte = m.penalty(Silence);
          if (accepte) verifierPas(m, avant.numero, montre);
          break;
        case 10:
          sansEffetSiRefus = false;  // partway there is somewhere
          accepte = m.allerA(f.ConsumeIntegralInRange(0, NbTitulaires + 2), Silence);
          break;
        case 11:
          sansEffetSiRefus = false;
          accepte = m.valider(Silence);
          if (accepte) verifierPas(m, avant.numero, montre);
          break;
        case 12: accepte = m.suite(Silence); break;
        case 13: accepte = m.oui(); break;
        case 14:
          sansEffetSiRefus = false;
          accepte = m.non(Silence, s.enregistreur());
          break;
        case 15: {
          const Points p = pointsAuHasard(f);
          const std::string texteLB = f.ConsumeBool() ? IntToStr(p[LB]) : "00";
          accepte = m.points(p, texteLB, Silence, s.enregistreur());
          break;
        }
        case 16: accepte = m.retourAuTireur(); break;
        case 17: {
          // A draft: its image taken now, restored later through its bytes.
          if (!brouillon || f.ConsumeBool()) {
            brouillon = m.etat();
            break;
          }
          Brouillon b;
          b.etat = *brouillon;
          const std::optional<Brouillon> relu = decoderBrouillon(encoderBrouillon(b));
          exiger(relu && relu->etat == *brouillon, "un brouillon ne se relit pas");
          // Restored as a draft, or taken back as saved orders are.
          const bool commeOrdres = f.ConsumeBool();
          repris = repris || commeOrdres;
          if (commeOrdres)
            m.reprendreOrdres(relu->etat);
          else
            m.restaurer(relu->etat);
          exiger(m.etat() == *brouillon, "un brouillon ne se restaure pas");
          break;
        }
        case 18: {
          // Next week from last week: the record as it stands, taken up as
          // last week's orders for this team.
          const DepartSemaine d = departDeSemaine(m.ordres(), equipe);
          m.reprendreSemaine(d.etat, d.report);
          exiger(m.etat() == d.etat, "la composition reprise ne se prend pas telle quelle");
          repris = true;
          break;
        }
      }
    } catch (const Sauvegardes::EcritureRatee&) {
      // The file could not be written: the entry stays at its question.
      exiger(!m.terminee() && m.etat().etape == EtapeSaisie::Bonus &&
                 m.etat().question != Question::Fin,
             "une écriture ratée a fini la saisie");
      sansEffetSiRefus = false;
    }
    if (!accepte && sansEffetSiRefus)
      exiger(m.etat() == avant, "une action refusée a changé l'état");
    verifierAlignement(m);
    verifierVue(m, repris);
  }
}

void classique(FuzzedDataProvider& f) {
  const bool domicile = f.ConsumeBool(), hj = f.ConsumeBool();
  const Effectif e = effectifAuHasard(f, hj);
  ModeleSaisie m(e.equipe);
  Sauvegardes s(e.equipe);
  Classique c;
  // Refused by the rules (or by the balance once the points are in): nothing to compare.
  if (!jouerClassique(f, m, e, s, domicile, hj, 100, c)) return;
  exiger(s.ecrites.size() == 1, "une seule sauvegarde attendue");
  exiger(octets(s.ecrites.front()) ==
             octets(ordresAttendus(e.equipe, c.places, c.tireur, hj, c.dom, c.jd, c.mot)),
         "l'entrée classique n'enregistre pas les octets du jeu");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider f(data, size);
  if (f.ConsumeBool())
    classique(f);
  else
    auHasard(f);
  return 0;
}
