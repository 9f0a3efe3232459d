#include "CRLect.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>

#include "Etiquettes.h"
#include "Ressources.h"
#include "formats/Chargeur.h"
#include "formats/Erreurs.h"
#include "platform/Texte.h"

namespace zbk {

using namespace vues;

namespace {

constexpr int LignesVides = 100;
constexpr QSize TailleDefaut(600, 420);
constexpr std::size_t Bloc = 64 * 1024;

// Closes the descriptor whatever happens.
class Descripteur {
 public:
  explicit Descripteur(int fd) : fd_(fd) {}
  ~Descripteur() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void illisible(const QString& chemin) {
  throw Erreur("Ne peut ouvrir le fichier " + NomAffiche(chemin.toStdString()));
}

[[noreturn]] void tropGrand() {
  throw Erreur("Le texte dépasse la capacité du mémo");
}

// The whole file, never more than the capacity in memory. Anything but a
// regular file (a directory, a FIFO, a device) fails at once, never blocks.
std::string lireRapport(const QString& chemin) {
  // O_NONBLOCK: opening a FIFO with no writer must not wait.
  Descripteur fd(
      ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) illisible(chemin);
  if (static_cast<std::uintmax_t>(st.st_size) > TCR::Capacite) tropGrand();
  std::string octets;
  octets.reserve(static_cast<std::size_t>(st.st_size));
  // Sizes can lie (files of /proc say 0, a file may grow): read to the end,
  // one byte past the capacity at most.
  for (;;) {
    const std::size_t avant = octets.size();
    const std::size_t demande = std::min(Bloc, TCR::Capacite + 1 - avant);
    octets.resize(avant + demande);
    const ssize_t n = ::read(fd.get(), octets.data() + avant, demande);
    if (n < 0 && errno == EINTR) {
      octets.resize(avant);
      continue;
    }
    if (n < 0) illisible(chemin);
    octets.resize(avant + static_cast<std::size_t>(n));
    if (octets.size() > TCR::Capacite) tropGrand();
    if (n == 0) return octets;
  }
}

bool finitParCr(const QString& chemin) {
  return chemin.endsWith(u"cr", Qt::CaseInsensitive);
}

// UTF-8 when the bytes are valid UTF-8 (its byte-order mark dropped),
// otherwise Windows-1252; every line end made CR LF.
QString texteCompteRendu(const std::string& octets) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString texte = utf8(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())));
  if (utf8.hasError()) texte = depuis1252(octets);
  QString fins;
  fins.reserve(texte.size());
  for (qsizetype k = 0; k < texte.size(); ++k) {
    const QChar c = texte[k];
    if (c == u'\r' || c == u'\n') {
      fins += u"\r\n";
      if (c == u'\r' && k + 1 < texte.size() && texte[k + 1] == u'\n') ++k;
    } else {
      fins += c;
    }
  }
  return fins;
}

}  // namespace

TCR::TCR(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CR"));
  setWindowTitle(QStringLiteral("CR"));
  setWindowIcon(iconeVue(QStringLiteral("CRLect")));
  setAttribute(Qt::WA_DeleteOnClose);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setFont(police(QStringLiteral("Courier New"), 11, QFont::TypeWriter));
  QPalette p = Memo->palette();
  p.setColor(QPalette::Text, QColor(Noir));
  Memo->setPalette(p);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo->setPlainText(QString(LignesVides - 1, u'\n'));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(Memo);
  resize(TailleDefaut);
}

void TCR::Charge(const QString& chemin) {
  if (!finitParCr(chemin)) return;
  Memo->setPlainText(texteCompteRendu(lireRapport(chemin)));
  Memo->setReadOnly(true);
}

QSize TCR::sizeHint() const {
  return TailleDefaut;
}

}  // namespace zbk
