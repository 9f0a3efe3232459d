#include "Brouillons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <cerrno>
#include <utility>

#include "NomSysteme.h"
#include "Prive.h"
#include "Verrous.h"
#include "formats/Chargeur.h"
#include "formats/Ecriture.h"
#include "formats/Erreurs.h"

namespace zbk::brouillons {

namespace {

const QString Suffixe = QStringLiteral(".brouillon");

// FNV-1a 64 of the path's bytes, in hexadecimal: a short, fixed file name.
QString nomPour(const QByteArray& chemin) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : chemin) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 0x100000001b3ULL;
  }
  return QStringLiteral("%1").arg(h, 16, 16, QLatin1Char('0')) + Suffixe;
}

// Entries of other starts of the program may hold drafts of the same team:
// these are the places beside the usual one.
constexpr int Places = 99;

QString place(const QString& usuel, int n) {
  if (n == 1) return usuel;
  return usuel.chopped(Suffixe.size()) + QStringLiteral(".%1").arg(n) + Suffixe;
}

QByteArray nomDuVerrou(const QString& chemin) {
  return nomVersSysteme(chemin) + ".verrou";
}

// The locks this program holds, by draft, with the number of its entries on
// each.
struct Tenu {
  verrous::Poignee poignee;
  int entrees = 0;
};

QHash<QString, Tenu>& tenus() {
  static QHash<QString, Tenu> t;
  return t;
}

verrous::Verrou tenir(const QString& chemin) {
  if (auto it = tenus().find(chemin); it != tenus().end()) {
    ++it->entrees;
    return verrous::Verrou::Pris;
  }
  verrous::Poignee poignee{};
  const verrous::Verrou v = verrous::prendre(nomDuVerrou(chemin), poignee);
  if (v == verrous::Verrou::Pris) tenus().insert(chemin, {poignee, 1});
  return v;
}

void relacher(const QString& chemin) {
  auto it = tenus().find(chemin);
  if (it == tenus().end() || --it->entrees > 0) return;
  verrous::lacher(nomDuVerrou(chemin), it->poignee);
  tenus().erase(it);
}

}  // namespace

Prise::Prise(Prise&& autre) noexcept
    : chemin_(std::move(autre.chemin_)),
      ailleurs_(autre.ailleurs_),
      tenue_(std::exchange(autre.tenue_, false)) {}

Prise& Prise::operator=(Prise&& autre) noexcept {
  if (this != &autre) {
    lacher();
    chemin_ = std::move(autre.chemin_);
    ailleurs_ = autre.ailleurs_;
    tenue_ = std::exchange(autre.tenue_, false);
  }
  return *this;
}

Prise::~Prise() {
  lacher();
}

void Prise::lacher() {
  if (std::exchange(tenue_, false)) relacher(chemin_);
}

Prise prendre(const QString& cheminEquipe, const QStringList& reprises) {
  const QString usuel = cheminPour(cheminEquipe);
  Prise prise;
  prise.chemin_ = usuel;
  // Without a folder of drafts no lock can be taken, and no draft written:
  // the entry goes on and says so when it saves its draft.
  if (!creerDossierPrive(dossier())) return prise;
  QStringList candidats;
  for (const QString& r : reprises)
    if (r == usuel || r.startsWith(usuel.chopped(Suffixe.size()) + QLatin1Char('.')))
      candidats << r;
  for (int n = 1; n <= Places; ++n) candidats << place(usuel, n);
  for (const QString& c : candidats) {
    // Another start's draft, left when it ended: offered at start-up, not
    // overwritten here.
    if (c != usuel && !reprises.contains(c) && !tenus().contains(c) && QFileInfo::exists(c))
      continue;
    const verrous::Verrou v = tenir(c);
    if (v == verrous::Verrou::Impossible && c == usuel) return prise;
    if (v != verrous::Verrou::Pris) continue;
    prise.chemin_ = c;
    prise.tenue_ = true;
    prise.ailleurs_ = c != usuel && !reprises.contains(c) && tenuAilleurs(usuel);
    return prise;
  }
  prise.ailleurs_ = true;
  prise.chemin_.clear();
  return prise;
}

bool tenuAilleurs(const QString& chemin) {
  if (tenus().contains(chemin)) return false;
  return verrous::tenuAilleurs(nomDuVerrou(chemin));
}

QString dossier() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
         QLatin1String("/brouillons");
}

QString cheminPour(const QString& cheminEquipe) {
  return dossier() + QLatin1Char('/') + nomPour(verrous::cheminCanonique(cheminEquipe));
}

QStringList tous() {
  const QDir d(dossier());
  QStringList chemins;
  for (const QString& nom : d.entryList({QLatin1Char('*') + Suffixe}, QDir::Files, QDir::Name))
    chemins << d.filePath(nom);
  return chemins;
}

void ecrire(const QString& chemin, const Image& image) {
  // Every place beside the usual one is another program's.
  if (chemin.isEmpty()) throw ErreurES(es::AccesRefuse);
  const QString dossierDuBrouillon = QFileInfo(chemin).absolutePath();
  if (!creerDossierPrive(dossierDuBrouillon))
    throw ErreurES(codeES(EACCES, cheminSysteme(dossierDuBrouillon)));
  ecrireFichierAtomique(cheminSysteme(chemin), image.data(), image.size(), Temporaire::Automatique,
                        ModePrive);
}

namespace detail {
void oublier(const QString& chemin);
}

std::optional<Image> lire(const QString& chemin) {
  attendre();
  const QFileInfo info(chemin);
  // A FIFO or a device named like a draft must not block or flood us.
  if (!info.isFile() || info.size() > TailleMax) return std::nullopt;
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray octets = f.read(TailleMax + 1);
  if (octets.size() > TailleMax) return std::nullopt;
  return Image(octets.begin(), octets.end());
}

void supprimer(const QString& chemin) {
  detail::oublier(chemin);
  if (tenuAilleurs(chemin)) return;
  QFile::remove(chemin);
}

}  // namespace zbk::brouillons
