#include "MessageInstance.h"

namespace zbk::instance {

namespace {

void ajouter32(std::string& octets, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) octets.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

// False when fewer than four bytes are left.
bool lire32(std::string_view& reste, std::uint32_t& v) {
  if (reste.size() < 4) return false;
  v = 0;
  for (int k = 0; k < 4; ++k) v |= std::uint32_t(static_cast<unsigned char>(reste[k])) << (8 * k);
  reste.remove_prefix(4);
  return true;
}

// The message's length once `noms` names of `octets` bytes in all are in.
std::size_t taille(std::size_t noms, std::size_t octets) {
  return 4 + 4 * noms + octets;
}

}  // namespace

bool acceptable(const std::vector<std::string>& noms) {
  if (noms.size() > NomsAuPlus) return false;
  std::size_t octets = 0;
  for (const std::string& n : noms) {
    if (n.size() > NomAuPlus) return false;
    octets += n.size();
  }
  return taille(noms.size(), octets) <= MessageAuPlus;
}

std::string encoder(const std::vector<std::string>& noms) {
  std::string octets;
  ajouter32(octets, static_cast<std::uint32_t>(noms.size()));
  for (const std::string& n : noms) {
    ajouter32(octets, static_cast<std::uint32_t>(n.size()));
    octets += n;
  }
  return octets;
}

Message decoder(std::string_view recu) {
  std::string_view reste = recu;
  std::uint32_t nombre = 0;
  if (!lire32(reste, nombre)) return {};
  if (nombre > NomsAuPlus) return {Lecture::Refuse, {}};
  // First the bounds, from the lengths alone: nothing is kept before the
  // whole message is known to fit.
  std::size_t octets = 0;
  std::string_view parcours = reste;
  for (std::uint32_t i = 0; i < nombre; ++i) {
    std::uint32_t longueur = 0;
    if (!lire32(parcours, longueur)) return {};
    if (longueur > NomAuPlus) return {Lecture::Refuse, {}};
    octets += longueur;
    if (taille(i + 1, octets) > MessageAuPlus) return {Lecture::Refuse, {}};
    if (parcours.size() < longueur) return {};
    parcours.remove_prefix(longueur);
  }
  // A start sends one message and waits: more is not from a start.
  if (!parcours.empty()) return {Lecture::Refuse, {}};
  Message m{Lecture::Complet, {}};
  m.noms.reserve(nombre);
  for (std::uint32_t i = 0; i < nombre; ++i) {
    std::uint32_t longueur = 0;
    lire32(reste, longueur);
    m.noms.emplace_back(reste.substr(0, longueur));
    reste.remove_prefix(longueur);
  }
  return m;
}

}  // namespace zbk::instance
