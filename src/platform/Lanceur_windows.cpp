// The real launcher on Windows. The mail program is reached through Simple
// MAPI (MAPISendMailW), which Windows mail programs register; without one,
// a mailto: link opens whatever handles those, and Explorer shows the file
// to attach by hand.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>
#include <memory>
#include <thread>
#include <utility>

#include "Courriel.h"
#include "formats/SystemeWindows.h"

namespace zbk {

namespace {

// Simple MAPI's wide structures and call (MAPI.H of the Windows SDK; not in
// MinGW's).
struct RecipW {
  ULONG reserve;
  ULONG classe;
  PWSTR nom;
  PWSTR adresse;
  ULONG tailleId;
  void* id;
};
struct FichierW {
  ULONG reserve;
  ULONG options;
  ULONG position;
  PWSTR chemin;
  PWSTR nom;
  void* type;
};
struct MessageW {
  ULONG reserve;
  PWSTR sujet;
  PWSTR texte;
  PWSTR typeMessage;
  PWSTR date;
  PWSTR conversation;
  ULONG options;
  RecipW* expediteur;
  ULONG nbDestinataires;
  RecipW* destinataires;
  ULONG nbFichiers;
  FichierW* fichiers;
};
using EnvoiW = ULONG(WINAPI*)(ULONG_PTR, ULONG_PTR, MessageW*, ULONG, ULONG);
constexpr ULONG MapiDestinataire = 1;  // MAPI_TO
constexpr ULONG MapiConnexion = 0x1;   // MAPI_LOGON_UI
constexpr ULONG MapiDialogue = 0x8;    // MAPI_DIALOG
constexpr ULONG MapiSucces = 0;
constexpr ULONG MapiAbandon = 1;  // MAPI_USER_ABORT

struct Envoi {
  std::wstring sujet, chemin, nomFichier, adresse;
};

// What the mail program's arguments say: --subject S --attach F address.
Envoi lireArguments(const QStringList& a) {
  Envoi e;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a[i] == QLatin1String("--subject") && i + 1 < a.size())
      e.sujet = a[++i].toStdWString();
    else if (a[i] == QLatin1String("--attach") && i + 1 < a.size())
      e.chemin = QDir::toNativeSeparators(a[++i]).toStdWString();
    else
      e.adresse = (QStringLiteral("SMTP:") + a[i]).toStdWString();
  }
  e.nomFichier = QFileInfo(QString::fromStdWString(e.chemin)).fileName().toStdWString();
  return e;
}

// Runs in its own thread: the mail program's window is modal to it. Returns
// nullopt when no MAPI mail program is there.
std::optional<ULONG> envoyerParMapi(Envoi e) {
  const HMODULE mapi = ::LoadLibraryW(L"MAPI32.DLL");
  if (mapi == nullptr) return std::nullopt;
  const auto envoyer =
      reinterpret_cast<EnvoiW>(reinterpret_cast<void*>(::GetProcAddress(mapi, "MAPISendMailW")));
  if (envoyer == nullptr) {
    ::FreeLibrary(mapi);
    return std::nullopt;
  }
  RecipW destinataire{0, MapiDestinataire, e.adresse.data() + 5, e.adresse.data(), 0, nullptr};
  FichierW fichier{0, 0, ULONG(-1), e.chemin.data(), e.nomFichier.data(), nullptr};
  MessageW message{};
  message.sujet = e.sujet.data();
  message.nbDestinataires = 1;
  message.destinataires = &destinataire;
  message.nbFichiers = 1;
  message.fichiers = &fichier;
  const ULONG r = envoyer(0, 0, &message, MapiConnexion | MapiDialogue, 0);
  ::FreeLibrary(mapi);
  // MAPI_E_FAILURE, MAPI_E_LOGIN_FAILURE, MAPI_E_NOT_SUPPORTED: no usable
  // mail program behind MAPI.
  if (r == 2 || r == 3 || r == 26) return std::nullopt;
  return r;
}

// No MAPI mail program: the address and subject through mailto:, the file
// shown selected in Explorer to be attached by hand.
FinLancement sansMapi(const Envoi& e) {
  QUrl url(QStringLiteral("mailto:") + QString::fromStdWString(e.adresse.substr(5)));
  QUrlQuery requete;
  requete.addQueryItem(QStringLiteral("subject"), QString::fromStdWString(e.sujet));
  url.setQuery(requete);
  const bool courrier = QDesktopServices::openUrl(url);
  QProcess::startDetached(QStringLiteral("explorer.exe"),
                          {QStringLiteral("/select,") + QString::fromStdWString(e.chemin)});
  if (!courrier)
    return QCoreApplication::translate("zbk::Courriel",
                                       "aucun logiciel de courrier n'est installé");
  return {QString(), true};
}

class LanceurWindows : public Lanceur {
 public:
  void lancer(const QString& programme, const QStringList& arguments,
              std::function<void(const FinLancement&)> fin) override {
    if (programme != ProgrammeCourriel) {
      const bool lance = QProcess::startDetached(programme, arguments);
      fin(lance ? QString()
                : QCoreApplication::translate("zbk::Courriel", "%1 n'a pas pu être lancé")
                      .arg(programme));
      return;
    }
    const Envoi envoi = lireArguments(arguments);
    auto appel = std::make_shared<std::function<void(const FinLancement&)>>(std::move(fin));
    std::thread([envoi, appel] {
      const std::optional<ULONG> r = envoyerParMapi(envoi);
      // Back on the program's thread for the windows.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [envoi, appel, r] {
            if (!r)
              (*appel)(sansMapi(envoi));
            else if (*r == MapiSucces || *r == MapiAbandon)
              (*appel)(QString());
            else
              (*appel)(QCoreApplication::translate("zbk::Courriel",
                                                   "le logiciel de courrier a refusé (MAPI %1)")
                           .arg(*r));
          },
          Qt::QueuedConnection);
    }).detach();
  }
};

}  // namespace

Lanceur& lanceurSysteme() {
  static LanceurWindows reel;
  return reel;
}

}  // namespace zbk
