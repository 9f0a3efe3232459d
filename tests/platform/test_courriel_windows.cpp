// Orders mailed on Windows: through Simple MAPI, to the mail program that
// Windows knows, addressed to the game master with the file attached. A
// stand-in mail program (mapi_essai.cpp) notes what it is given.
#include <windows.h>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <optional>
#include <string>

#include "formats/Records.h"
#include "platform/Courriel.h"
#include "platform/NomSysteme.h"
#include "platform/Texte.h"
#include "support/PlateformeTest.h"
#include "support/Reglages.h"
#include "support/Systeme.h"

using namespace zbk;
using namespace zbk::test;

namespace {

const wchar_t* const CleCourrier = L"Software\\Clients\\Mail";
const wchar_t* const NomEssai = L"zoviv-essai";

// The stand-in registered as the default mail program while the object
// lives, under the machine's key: Wine's MAPI32 looks there only (Windows
// looks under the user's key first). Whatever was the default before is put
// back.
class ProgrammeCourrierEssai {
 public:
  explicit ProgrammeCourrierEssai(unsigned long reponse) {
    const std::wstring dll =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/zbk_mapi_essai.dll")
            .toStdWString();
    EXPECT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, CleCourrier, 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &courrier_, nullptr),
              ERROR_SUCCESS);
    wchar_t avant[256];
    DWORD taille = sizeof avant;
    DWORD type = 0;
    if (::RegQueryValueExW(courrier_, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(avant),
                           &taille) == ERROR_SUCCESS &&
        type == REG_SZ)
      avant_ = std::wstring(avant, taille / sizeof(wchar_t)).c_str();
    HKEY programme = nullptr;
    EXPECT_EQ(::RegCreateKeyExW(courrier_, NomEssai, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                &programme, nullptr),
              ERROR_SUCCESS);
    ecrire(programme, L"DLLPath", dll);
    ::RegCloseKey(programme);
    ecrire(courrier_, nullptr, NomEssai);
    qputenv("ZBK_MAPI_JOURNAL", journal().toUtf8());
    qputenv("ZBK_MAPI_REPONSE", QByteArray::number(static_cast<qulonglong>(reponse)));
  }
  ~ProgrammeCourrierEssai() {
    if (avant_)
      ecrire(courrier_, nullptr, *avant_);
    else
      ::RegDeleteValueW(courrier_, nullptr);
    ::RegDeleteTreeW(courrier_, NomEssai);
    ::RegCloseKey(courrier_);
    qunsetenv("ZBK_MAPI_JOURNAL");
    qunsetenv("ZBK_MAPI_REPONSE");
  }
  ProgrammeCourrierEssai(const ProgrammeCourrierEssai&) = delete;
  ProgrammeCourrierEssai& operator=(const ProgrammeCourrierEssai&) = delete;

  QString journal() const {
    return QDir::toNativeSeparators(QString::fromStdString(dossier_ / "message"));
  }
  // What the mail program was given, a field a line.
  QStringList message() const {
    QFile f(journal());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

 private:
  static void ecrire(HKEY cle, const wchar_t* nom, const std::wstring& valeur) {
    EXPECT_EQ(::RegSetValueExW(cle, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur.c_str()),
                               static_cast<DWORD>((valeur.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }

  DossierTemporaire dossier_;
  HKEY courrier_ = nullptr;
  std::optional<std::wstring> avant_;
};

}  // namespace

// What the mail program answers, and what the manager then sees: nothing
// more when it took the message or he closed it, the refusal otherwise, with
// the file's path to attach it by hand. Every time the program got the
// message whole: the game master's address, the team's subject, the file.
TEST(CourrielMapi, TheMailProgramGetsTheMessageAndItsAnswerIsShown) {
  struct Cas {
    unsigned long reponse;
    const char* echec;  // empty when nothing is to be shown
  };
  const Cas cas[] = {{0, ""},  // SUCCESS_SUCCESS
                     {1, ""},  // MAPI_USER_ABORT: the manager closed the message
                     {11, "le logiciel de courrier a refusé (MAPI 11)"}};  // attachment not found
  for (const Cas& c : cas) {
    ReglagesTemporaires r;
    PlateformeTest p;
    ProgrammeCourrierEssai programme(c.reponse);
    DossierTemporaire dossier;
    const std::string nom = dossier / "équipe été - j12.ord";
    TEquipeMatch ordres{};
    ordres.NomEquipe.fixer(vers1252(QStringLiteral("Olympique Étoile")));
    ecrireFichier(nom, octets(ordres));
    const QString chemin = nomDepuisSysteme(QByteArray::fromStdString(nom));
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    p.textes = {QStringLiteral("mj@exemple.fr")};

    envoyerOrdres(nullptr, chemin, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(programme.journal()); }, 10000))
        << c.reponse;
    const QString natif = QDir::toNativeSeparators(chemin);
    EXPECT_EQ(programme.message(),
              (QStringList{"session=0", "fenetre=0",
                           "options=9",  // MAPI_LOGON_UI | MAPI_DIALOG: he sees the message
                           "reserve=0", "sujet=Ordres Olympique Étoile", "texte=(aucun)",
                           "drapeaux=0", "expediteur=(aucun)", "destinataires=1",
                           "destinataire=1|mj@exemple.fr|SMTP:mj@exemple.fr",  // MAPI_TO
                           "fichiers=1", "fichier=-1|" + natif + "|équipe été - j12.ord"}))
        << c.reponse;
    if (*c.echec) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return !p.messages.isEmpty(); }, 10000)) << c.reponse;
      EXPECT_EQ(p.messages,
                QStringList{QStringLiteral("Les ordres n'ont pas pu être envoyés par e-mail : %1.\n"
                                           "Le chemin du fichier est copié dans le "
                                           "presse-papiers, pour le joindre à un message :\n%2")
                                .arg(QString::fromUtf8(c.echec), chemin)});
      EXPECT_EQ(QGuiApplication::clipboard()->text(), chemin);
    } else {
      QTest::qWait(100);
      EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join('\n').toStdString();
      EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
    }
  }
}
