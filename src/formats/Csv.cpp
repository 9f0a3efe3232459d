/*
 * Builds CSV text for the team sheet and the match-team sheet. Lignes collects the fields of each
 * row: every field method puts a comma before all but the first field, fin ends the row with CR
 * LF, and texte quotes through champCsv. Names are stored in Windows-1252 and pass through
 * cp1252VersUtf8 before they are written. The column and row words come from a LibellesCsv, which
 * libellesTraduits can translate as a whole.
 */
#include "Csv.h"

#include "Cp1252.h"
#include "Repartition.h"

namespace zbk {

namespace {

constexpr std::string_view FinLigne = "\r\n";

class Lignes {
 public:
  Lignes& texte(std::string_view utf8) {
    separer();
    s_ += champCsv(utf8);
    return *this;
  }
  Lignes& nom(const ShortString& cp1252) { return texte(cp1252VersUtf8(cp1252.texte())); }
  Lignes& nombre(std::int64_t n) {
    separer();
    s_ += std::to_string(n);
    return *this;
  }
  // An empty field is only its separator, so the columns after it stay in place.
  Lignes& vide() {
    separer();
    return *this;
  }
  Lignes& fin() {
    s_ += FinLigne;
    premier_ = true;
    return *this;
  }
  template <std::size_t N>
  Lignes& titres(const std::array<std::string, N>& t) {
    for (const std::string& titre : t) texte(titre);
    return fin();
  }
  // Rvalue-qualified: the text is moved out, so the builder is used up by this call.
  std::string resultat() && { return std::move(s_); }

 private:
  void separer() {
    if (!premier_) s_ += ',';
    premier_ = false;
  }
  std::string s_;
  bool premier_ = true;
};

}  // namespace

LibellesCsv libellesTraduits(const std::function<std::string(std::string_view)>& traduire) {
  LibellesCsv l;
  const auto mots = [&](auto& textes) {
    for (std::string& t : textes) t = traduire(t);
  };
  mots(l.colonnesEquipe);
  mots(l.colonnesJournee);
  mots(l.rangs);
  for (std::string* t : {&l.repartition, &l.disponible, &l.indisponible}) *t = traduire(*t);
  return l;
}

std::string texteDispo(const TJoueur& joueur, const LibellesCsv& libelles) {
  // Only 1 counts as available; every other value gives the unavailable text. Its first "%1" is
  // replaced, so 3 days out gives "Indisponible (3)".
  if (joueur.Dispo == 1) return libelles.disponible;
  std::string s = libelles.indisponible;
  if (const auto p = s.find("%1"); p != std::string::npos)
    s.replace(p, 2, std::to_string(joueur.JourneesIndispo));
  return s;
}

std::string champCsv(std::string_view utf8) {
  // "Dupont, J" becomes "\"Dupont, J\"", and Le "Roc" becomes "Le ""Roc""" wrapped in quotes, each
  // inner quote doubled.
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(utf8);
  std::string s = "\"";
  for (const char c : utf8) {
    if (c == '"') s += '"';
    s += c;
  }
  return s + '"';
}

std::string csvEquipe(const TEquipeIni& equipe, const LibellesCsv& libelles) {
  Lignes l;
  l.titres(libelles.colonnesEquipe);
  // Slots are numbered from 1. Empty slots are skipped, so the rows keep the squad's order without
  // gaps.
  for (int i = 1; i <= NbEffectif; ++i) {
    const TJoueur& j = equipe.emplacement(i);
    if (j.Nom.vide()) continue;
    l.nom(j.Pos).nom(j.Nom).nombre(j.Niv).nombre(j.Age).nombre(j.Buts).nombre(j.PD);
    l.texte(texteDispo(j, libelles));
    for (const std::int32_t n :
         {j.Matchs, j.MatchsSt, j.MatchsLB, j.MatchsDF, j.MatchsMT, j.MatchsAV})
      l.nombre(n);
    l.fin();
  }
  return std::move(l).resultat();
}

std::string csvEquipeMatch(const TEquipeMatch& equipe, const LibellesCsv& libelles) {
  Lignes l;
  l.titres(libelles.colonnesJournee);
  for (int i = 1; i <= NbTitulaires; ++i) {
    const TJoueur& j = equipe.emplacement(i);
    l.nom(j.Pos).nom(j.Nom).nombre(j.Niv).fin();
  }
  // fin on a row with no fields writes just CR LF, which is the blank line between the eleven and
  // the grid.
  l.fin();
  l.texte(libelles.repartition);
  for (const std::string_view code : CodesLigne) l.texte(code);
  l.fin();
  const Repartition r = repartir(equipe);
  const std::array<const Totaux*, 5> rangs{&r.sousTotal, &r.jeuDur, &r.domicile, &r.motivation,
                                           &r.total};
  // The order of rangs must match libelles.rangs, since index k names row k.
  for (std::size_t k = 0; k < rangs.size(); ++k) {
    l.texte(libelles.rangs[k]);
    // GB and LB have no home-advantage or motivation cell.
    const bool sansArriere = rangs[k] == &r.domicile || rangs[k] == &r.motivation;
    for (std::size_t ligne = 0; ligne < NbLignes; ++ligne) {
      // The first two lines (GB, LB) are skipped only in the home-advantage and motivation rows.
      // Writing empty fields there keeps every number under its line code.
      if (sansArriere && ligne < 2)
        l.vide();
      else
        l.nombre((*rangs[k])[ligne]);
    }
    l.fin();
  }
  return std::move(l).resultat();
}

}  // namespace zbk
