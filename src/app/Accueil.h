// The program already running takes the files of a later start: it comes to
// the front and opens them as it opens its own command line.
#pragma once

class QWidget;

namespace zbk {

class InstanceUnique;
class Tfenzbk;

void accueillir(InstanceUnique& instance, Tfenzbk& cadre);

// Shown, restored if minimised, raised and made the active window.
void mettreAuPremierPlan(QWidget& fenetre);

}  // namespace zbk
