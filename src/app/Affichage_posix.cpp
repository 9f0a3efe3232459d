/*
 * Decides from environment variables, and for a local X display from a socket probe, whether a
 * graphical display seems reachable. A platform other than xcb or wayland skips every check, and
 * an existing Wayland socket answers at once. Otherwise DISPLAY must be set and, for a local ":N",
 * its server must accept a connection. Success is the empty string; failure is one translated
 * line.
 */
#include "Affichage.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>

namespace zbk {

namespace {

std::string variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v ? v : "";
}

// Opens a Unix stream socket, tries one connect, and closes it whatever the result. With
// `abstrait`, sun_path[0] stays the zero byte from `adresse{}`, so the name is looked up in the
// abstract namespace.
bool connecter(const std::string& chemin, bool abstrait) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  const std::size_t debut = abstrait ? 1 : 0;
  // Cut to fit sun_path, leaving room for the leading zero byte when abstract.
  const std::size_t n = std::min(chemin.size(), sizeof adresse.sun_path - 1 - debut);
  std::memcpy(adresse.sun_path + debut, chemin.data(), n);
  // No terminating zero is counted, because an abstract name takes every byte of this length. For
  // "/tmp/.X11-unix/X0" (17 bytes, abstract), that is offsetof + 1 + 17.
  const auto taille = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + debut + n);
  const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&adresse), taille) == 0;
  ::close(s);
  return ok;
}

// A local X display ":N" answers on its socket; other forms are left to Qt.
bool serveurXJoignable(const std::string& display) {
  if (display.empty() || display[0] != ':') return true;
  // ":0.1" gives "0". For ":1", find returns npos, npos - 1 is huge, and substr keeps the rest:
  // "1".
  const std::string numero = display.substr(1, display.find('.') - 1);
  const std::string chemin = "/tmp/.X11-unix/X" + numero;
  // The abstract name is tried first, then the socket file of that path.
  return connecter(chemin, true) || connecter(chemin, false);
}

}  // namespace

std::string raisonSansAffichage(Langue langue) {
  const std::string plateforme = variable("QT_QPA_PLATFORM");
  // `rfind(x, 0) == 0` is a prefix test. "xcb" and "wayland*" fall through to the checks;
  // "offscreen", for example, returns at once.
  if (!plateforme.empty() && plateforme.rfind("xcb", 0) != 0 && plateforme.rfind("wayland", 0) != 0)
    return "";
  const std::string wayland = variable("WAYLAND_DISPLAY");
  struct stat st {};
  // An absolute WAYLAND_DISPLAY is accepted as given. A relative one must exist under
  // XDG_RUNTIME_DIR.
  if (!wayland.empty() && (wayland[0] == '/' ||
                           ::stat((variable("XDG_RUNTIME_DIR") + "/" + wayland).c_str(), &st) == 0))
    return "";
  const std::string display = variable("DISPLAY");
  constexpr const char* Contexte = "zbk::Affichage";
  if (display.empty())
    return texteEn(langue, Contexte,
                   QT_TRANSLATE_NOOP("zbk::Affichage",
                                     "zoviv : aucun affichage graphique disponible (ni DISPLAY ni "
                                     "WAYLAND_DISPLAY n'est défini)."))
        .toStdString();
  if (!serveurXJoignable(display)) {
    // The display's name with the bytes it was given.
    std::string raison =
        texteEn(
            langue, Contexte,
            QT_TRANSLATE_NOOP("zbk::Affichage", "zoviv : l'affichage graphique %1 ne répond pas."))
            .toStdString();
    // Replaced in the std::string, so the display's bytes are kept without decoding.
    if (const auto p = raison.find("%1"); p != std::string::npos) raison.replace(p, 2, display);
    return raison;
  }
  return "";
}

}  // namespace zbk
