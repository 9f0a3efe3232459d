/*
 * Keeps a draft on disk for each open entry and offers drafts back. A SuiviBrouillon is a child of
 * its TSaisieMatch. Each modifiee signal writes the entry's state through
 * brouillons::ecrireBientot, ordresEnregistres drops the draft, and the destructor deletes it if
 * this tracker wrote or restored it. Two process-wide tables are shared by all trackers: how many
 * open entries use each draft path, and the paths whose resumption was already accepted.
 * proposerReprise checks an existing draft, then restores it or asks first.
 */
#include "SuiviBrouillon.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include "entry/saisieJ.h"
#include "formats/Erreurs.h"
#include "platform/Brouillons.h"
#include "platform/NomSysteme.h"
#include "platform/Plateforme.h"
#include "platform/Texte.h"

namespace zbk {

namespace {

// The drafts of the entries open, with the number of entries on each.
QHash<QString, int>& brouillonsOuverts() {
  // Counted, not a set: two entries can get the same path, and it stays in use until the last of
  // them is destroyed.
  static QHash<QString, int> ouverts;
  return ouverts;
}

// Contenu and Aucun fall through to the generic wording.
QString raison(DefautBrouillon d) {
  switch (d) {
    case DefautBrouillon::Tronque:
      return QCoreApplication::translate("zbk::SuiviBrouillon", "tronqué");
    case DefautBrouillon::PasUnBrouillon:
      return QCoreApplication::translate("zbk::SuiviBrouillon", "ce n'est pas un brouillon");
    case DefautBrouillon::Version:
      return QCoreApplication::translate("zbk::SuiviBrouillon", "version inconnue");
    case DefautBrouillon::Taille:
      return QCoreApplication::translate("zbk::SuiviBrouillon", "taille incorrecte");
    case DefautBrouillon::Somme:
      return QCoreApplication::translate("zbk::SuiviBrouillon", "contenu abîmé");
    case DefautBrouillon::Contenu:
    case DefautBrouillon::Aucun: break;
  }
  return QCoreApplication::translate("zbk::SuiviBrouillon", "contenu incohérent");
}

QString nomEquipe(const Brouillon& b) {
  return depuis1252(b.etat.equipe.NomEquipe.texte());
}

// These paths are passed to brouillons::prendre and are used up by proposerReprise, which restores
// them without asking.
QSet<QString>& reprisesAcceptees() {
  static QSet<QString> acceptees;
  return acceptees;
}

}  // namespace

// Three checks, each giving a message instead of a draft: the file cannot be read, decoding fails
// with its reason, or the team file's identity has changed or cannot be read.
std::variant<Brouillon, QString> examinerBrouillon(const QString& cheminBrouillon) {
  const std::optional<brouillons::Image> image = brouillons::lire(cheminBrouillon);
  if (!image)
    return QCoreApplication::translate("zbk::SuiviBrouillon", "Brouillon illisible ignoré : %1")
        .arg(cheminBrouillon);
  DefautBrouillon defaut{};
  std::optional<Brouillon> b = decoderBrouillon(*image, &defaut);
  if (!b)
    return QCoreApplication::translate("zbk::SuiviBrouillon", "Brouillon ignoré (%1) : %2")
        .arg(raison(defaut), cheminBrouillon);
  const QString equipe = nomDepuisSysteme(QByteArray::fromStdString(b->cheminEquipe));
  try {
    if (identiteEquipe(b->cheminEquipe) != b->identite)
      return QCoreApplication::translate(
                 "zbk::SuiviBrouillon",
                 "Brouillon de %1 ignoré : le fichier d'équipe %2 a changé depuis")
          .arg(nomEquipe(*b), equipe);
  } catch (const ErreurES& e) {
    return QCoreApplication::translate("zbk::SuiviBrouillon", "Brouillon de %1 ignoré : %2 (%3)")
        .arg(nomEquipe(*b), QString::fromUtf8(e.what()), equipe);
  }
  return std::move(*b);
}

QString questionReprise(const Brouillon& b) {
  const QString moment = QDateTime::fromSecsSinceEpoch(b.horodatage)
                             .toLocalTime()
                             .toString(QStringLiteral("dd/MM/yyyy HH:mm"));
  return QCoreApplication::translate(
             "zbk::SuiviBrouillon",
             "Une saisie non terminée de %1 (%2) a été trouvée. La reprendre ?")
      .arg(nomEquipe(b), moment);
}

std::optional<EtatSaisie> demanderReprise(QWidget* parent, const QString& cheminBrouillon,
                                          const Brouillon& b) {
  // A refused draft is deleted at once, so it is not offered again.
  if (plateforme().question(parent, questionReprise(b), mrOui) == mrOui) return b.etat;
  brouillons::supprimer(cheminBrouillon);
  return std::nullopt;
}

SuiviBrouillon::SuiviBrouillon(TSaisieMatch& saisie, const QString& cheminEquipe)
    : QObject(&saisie),
      saisie_(&saisie),
      cheminEquipe_(cheminEquipe),
      prise_(brouillons::prendre(cheminEquipe, reprisesAcceptees().values())),
      chemin_(prise_.chemin()) {
  // On failure identite_ stays empty, and enregistrer then never writes a draft.
  try {
    identite_ = identiteEquipe(cheminSysteme(cheminEquipe));
  } catch (const ErreurES&) {
    // The team file was read a moment ago; without it no draft can be checked.
  }
  // Tested before this tracker is counted, so partage_ says whether another open entry already
  // uses the path.
  partage_ = enUsage(chemin_);
  ++brouillonsOuverts()[chemin_];
  connect(&saisie, &TSaisieMatch::modifiee, this, &SuiviBrouillon::enregistrer);
  // The orders written, the draft has nothing more to keep: gone at once, so
  // that nothing asked after the save can leave an entry already saved.
  connect(&saisie, &TSaisieMatch::ordresEnregistres, this, &SuiviBrouillon::abandonner);
}

void SuiviBrouillon::abandonner() {
  // Deletes only a draft this tracker wrote or restored; fini_ stops any later modifiee from
  // writing a new one.
  if (sien_) brouillons::supprimer(chemin_);
  sien_ = false;
  fini_ = true;
}

SuiviBrouillon::~SuiviBrouillon() {
  // A path whose count reaches zero is removed; enUsage reads a missing path as 0.
  if (--brouillonsOuverts()[chemin_] <= 0) brouillonsOuverts().remove(chemin_);
  if (sien_) brouillons::supprimer(chemin_);
}

bool SuiviBrouillon::enUsage(const QString& cheminBrouillon) {
  return brouillonsOuverts().value(cheminBrouillon) > 0;
}

void SuiviBrouillon::repriseAcceptee(const QString& cheminBrouillon) {
  reprisesAcceptees().insert(cheminBrouillon);
}

void SuiviBrouillon::proposerReprise() {
  if (prise_.ailleurs()) {
    emit messageEtat(
        QCoreApplication::translate("zbk::SuiviBrouillon",
                                    "Une saisie de %1 est en cours dans un autre programme zoviv")
            .arg(depuis1252(saisie_->etat().equipe.NomEquipe.texte())));
    return;
  }
  // A draft of this team written a moment ago by an entry just closed.
  brouillons::attendre();
  // An entry already sharing the path, or no file at all, leaves nothing to offer.
  if (partage_ || !QFileInfo::exists(chemin_)) return;
  std::variant<Brouillon, QString> examen = examinerBrouillon(chemin_);
  if (const QString* motif = std::get_if<QString>(&examen)) {
    emit messageEtat(*motif);
    return;
  }
  const Brouillon& b = std::get<Brouillon>(examen);
  // A path accepted earlier is restored without asking; remove returns true only once, so a later
  // entry on that path asks again.
  if (reprisesAcceptees().remove(chemin_)) {
    sien_ = true;
    saisie_->restaurer(b.etat);
  } else if (std::optional<EtatSaisie> etat = demanderReprise(saisie_, chemin_, b)) {
    sien_ = true;
    saisie_->restaurer(*etat);
  }
}

void SuiviBrouillon::enregistrer() {
  if (!saisie_ || !identite_ || fini_) return;
  Brouillon b;
  b.cheminEquipe = cheminSysteme(cheminEquipe_);
  b.identite = *identite_;
  b.horodatage = QDateTime::currentSecsSinceEpoch();
  b.etat = saisie_->etat();
  sien_ = true;
  // Written on the drafts' own thread; the outcome comes back to this one.
  QPointer<SuiviBrouillon> moi(this);
  // The callback runs on the drafts' thread, so it only queues the outcome to the application's
  // thread; the QPointer drops the outcome if the tracker was destroyed meanwhile.
  brouillons::ecrireBientot(chemin_, encoderBrouillon(b), [moi](std::optional<std::string> raison) {
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(
          app,
          [moi, raison] {
            if (moi) moi->ecrit(raison);
          },
          Qt::QueuedConnection);
  });
}

void SuiviBrouillon::ecrit(const std::optional<std::string>& raison) {
  // A success clears the flag, so a later failure is reported again.
  if (!raison) {
    echecSignale_ = false;
    return;
  }
  // The entry goes on; the manager is told once, not at every footballer.
  if (!echecSignale_)
    emit messageEtat(
        QCoreApplication::translate("zbk::SuiviBrouillon", "Brouillon non enregistré : %1")
            .arg(QString::fromUtf8(raison->c_str())));
  echecSignale_ = true;
}

}  // namespace zbk
