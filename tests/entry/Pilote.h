// Drives a line-up entry window as a manager would: clicks, typed texts.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "entry/saisieJ.h"

namespace zbk::test {

class Pilote {
 public:
  explicit Pilote(TSaisieMatch* saisie) : saisie_(saisie) {}

  template <typename T = QWidget>
  T* controle(const char* nom) const {
    T* w = saisie_->findChild<T*>(QString::fromLatin1(nom));
    EXPECT_NE(w, nullptr) << nom;
    return w;
  }
  QString texte(const char* nom) const {
    if (auto* l = saisie_->findChild<QLabel*>(QString::fromLatin1(nom))) return l->text();
    if (auto* e = saisie_->findChild<QLineEdit*>(QString::fromLatin1(nom))) return e->text();
    return controle<QAbstractButton>(nom)->text();
  }
  bool visible(const char* nom) const { return controle(nom)->isVisible(); }

  // A click where the manager would click: hidden buttons get nothing.
  void cliquer(const char* nom) const {
    auto* b = controle<QAbstractButton>(nom);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }
  void taper(const char* nom, const QString& texte) const {
    auto* e = controle<QLineEdit>(nom);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    frappe(e, texte);
  }
  void position(const QString& code) const {
    auto* boite = controle<QComboBox>("BoitePosition");
    boite->lineEdit()->selectAll();
    QTest::keyClick(boite->lineEdit(), Qt::Key_Delete);
    frappe(boite->lineEdit(), code);
  }
  // The five points edits, GB to AV, then "Fin".
  void points(const std::array<QString, 5>& valeurs) const {
    const char* const noms[] = {"QAvGB", "QAvLB", "QAvDF", "QAvMT", "QAvAV"};
    for (std::size_t k = 0; k < valeurs.size(); ++k)
      if (visible(noms[k])) taper(noms[k], valeurs[k]);
    cliquer("BFin");
  }
  QStringList totaux() const {
    return {texte("NGB"), texte("NLB"), texte("NDF"), texte("NMT"), texte("NAV")};
  }

 private:
  // Key by key; QTest::keyClicks knows ASCII only, names have accents.
  static void frappe(QWidget* w, const QString& texte) {
    for (const QChar c : texte) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, c, {});
  }

  QPointer<TSaisieMatch> saisie_;
};

// Windows closed by the program are deleted once the event loop turns.
inline void supprimerFermees() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zbk::test
