// A launcher double: records the programs that would have run and answers
// at once with `echec` (empty: success) and `sansFichier`.
#pragma once

#include <QStringList>
#include <utility>
#include <vector>

#include "platform/Courriel.h"

namespace zbk::test {

struct LanceurTest : Lanceur {
  LanceurTest() { precedent = installerLanceur(this); }
  ~LanceurTest() override { installerLanceur(precedent); }
  LanceurTest(const LanceurTest&) = delete;
  LanceurTest& operator=(const LanceurTest&) = delete;
  void lancer(const QString& programme, const QStringList& arguments,
              std::function<void(const FinLancement&)> fin) override {
    lancements.push_back({programme, arguments});
    fin({echec, sansFichier});
  }
  std::vector<std::pair<QString, QStringList>> lancements;
  QString echec;
  bool sansFichier = false;
  Lanceur* precedent = nullptr;
};

}  // namespace zbk::test
