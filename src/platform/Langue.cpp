/*
 * Picks French or English from the environment, installs the matching translators on the
 * application and records in installee which one took effect, for langueCourante. texteEn works
 * without an application through its own translator, loaded once.
 */
#include "Langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>

namespace zbk {

namespace {

Langue installee = Langue::Francais;

// The language a locale name or a LANGUAGE entry names, if the program has it.
std::optional<Langue> langueDe(const QString& nom) {
  if (nom.startsWith(QLatin1String("en"))) return Langue::Anglais;
  if (nom.startsWith(QLatin1String("fr"))) return Langue::Francais;
  return std::nullopt;
}

constexpr const char* FichierAnglais = ":/i18n/zoviv_en.qm";

}  // namespace

Langue langueDemandee() {
  // Each LANGUAGE entry is tried in order and the first one the program has wins, so "de:en" gives
  // English.
  for (const QString& nom : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
    if (const auto l = langueDe(nom)) return *l;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString nom = qEnvironmentVariable(variable);
    if (nom.isEmpty()) continue;
    // Only the first of LC_ALL, LC_MESSAGES and LANG that is set decides: "de_DE" there gives
    // French, and the later ones are never read.
    return langueDe(nom).value_or(Langue::Francais);
  }
  return Langue::Francais;
}

Langue langueCourante() {
  return installee;
}

void installerLangue(QCoreApplication& application) {
  if (langueDemandee() == Langue::Francais) {
    installerFrancais(application);
    return;
  }
  // The locale turns English before the file is tried; if the file fails to load, installee stays
  // French.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  auto* traduction = new QTranslator(&application);
  if (traduction->load(QString::fromLatin1(FichierAnglais))) {
    QCoreApplication::installTranslator(traduction);
    installee = Langue::Anglais;
  }
}

void installerFrancais(QCoreApplication& application) {
  const QLocale francais(QLocale::French, QLocale::France);
  QLocale::setDefault(francais);
  auto* traduction = new QTranslator(&application);
  if (traduction->load(francais, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(traduction);
  installee = Langue::Francais;
}

QString texteEn(Langue langue, const char* contexte, const char* source) {
  if (langue == Langue::Anglais) {
    static QTranslator anglais;
    // Loaded on the first English call only; after a failed load, every later call returns
    // `source`.
    static const bool charge = anglais.load(QString::fromLatin1(FichierAnglais));
    if (charge)
      if (QString t = anglais.translate(contexte, source); !t.isEmpty()) return t;
  }
  return QString::fromUtf8(source);
}

}  // namespace zbk
