#include "CRLect.h"

#include <QFile>
#include <QPalette>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <string>

#include "Ressources.h"
#include "formats/CompteRendu.h"
#include "platform/Controles.h"

namespace zbk {

using namespace ui;
using namespace vues;

namespace {

constexpr int LignesVides = 100;
constexpr QSize TailleDefaut(600, 420);

bool finitParCr(const QString& chemin) {
  return chemin.endsWith(u"cr", Qt::CaseInsensitive);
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
  // Reports align their columns with tabs every eight characters.
  Memo->setTabStopDistance(8 * Memo->fontMetrics().horizontalAdvance(u' '));
  Memo->setPlainText(QString(LignesVides - 1, u'\n'));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(Memo);
  resize(TailleDefaut);
}

void TCR::Charge(const QString& chemin) {
  if (!finitParCr(chemin)) return;
  const std::string texte =
      compteRenduEnUtf8(lireCompteRendu(QFile::encodeName(chemin).toStdString()));
  Memo->setPlainText(QString::fromStdString(finsDeLigne(texte, "\r\n")));
  Memo->setReadOnly(true);
}

QSize TCR::sizeHint() const {
  return TailleDefaut;
}

}  // namespace zbk
