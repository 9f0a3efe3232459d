// The program's pictures are rendered at build time, at one and two device
// pixels a point, ready to draw; starting the program and opening its
// windows never loads QtSvg.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QResource>
#include <QStyle>
#include <QToolButton>
#include <cstdio>
#include <set>

#ifdef _WIN32
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>
#endif

#include "Cadre.h"
#include "app/Apropos.h"
#include "app/Ressources.h"
#include "support/Fichiers.h"
#include "views/CRLect.h"
#include "views/ImageBrute.h"
#include "views/Ressources.h"
#include "views/VisuaJ.h"
#include "views/visua.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// Something is drawn: not every pixel is transparent.
bool dessine(const QIcon& icone, QSize taille) {
  const QImage image = icone.pixmap(taille).toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return true;
  return false;
}

// The names of the pictures compiled under `dossier`.
std::set<QString> noms(const QString& dossier) {
  std::set<QString> n;
  for (QDirIterator it(dossier, {QStringLiteral("*.argb")}, QDir::Files); it.hasNext();) {
    const QString fichier = QFileInfo(it.next()).fileName();
    n.insert(fichier.left(fichier.lastIndexOf(u'-')));
  }
  return n;
}

void attendreTailleEtDouble(const QIcon& icone, QSize taille, const QString& nom) {
  const QList<QSize> tailles = icone.availableSizes();
  EXPECT_TRUE(tailles.contains(taille)) << nom.toStdString();
  EXPECT_TRUE(tailles.contains(taille * 2)) << nom.toStdString();
  EXPECT_TRUE(dessine(icone, taille)) << nom.toStdString();
  EXPECT_TRUE(dessine(icone, taille * 2)) << nom.toStdString();
}

// The names of the libraries this process has loaded, one a line.
std::string bibliothequesChargees() {
#ifdef _WIN32
  HMODULE modules[1024];
  DWORD taille = 0;
  if (!::EnumProcessModules(::GetCurrentProcess(), modules, sizeof modules, &taille)) return {};
  std::string noms;
  for (DWORD k = 0; k < taille / sizeof(HMODULE); ++k) {
    wchar_t nom[MAX_PATH];
    if (::GetModuleFileNameW(modules[k], nom, MAX_PATH))
      noms += QString::fromWCharArray(nom).toStdString() + '\n';
  }
  return noms;
#else
  QFile f(QStringLiteral("/proc/self/maps"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
#endif
}

// What the program is linked with: on Linux ldd's list (with what those
// libraries need), on Windows the names the executable imports.
std::string bibliothequesLiees() {
#ifdef _WIN32
  QFile f(QStringLiteral(ZOVIV_PROGRAMME));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
#else
  const std::string commande = std::string("ldd '") + ZOVIV_PROGRAMME + "'";
  FILE* sortie = ::popen(commande.c_str(), "r");
  if (!sortie) return {};
  std::string liens;
  char bloc[4096];
  for (std::size_t n; (n = std::fread(bloc, 1, sizeof bloc, sortie)) > 0;) liens.append(bloc, n);
  return ::pclose(sortie) == 0 ? liens : std::string();
#endif
}

}  // namespace

TEST(Icones, EveryPictureOfTheProgramIsThereAtOneAndTwoPixelsAPoint) {
  struct Cas {
    const char* nom;
    QSize taille;
  };
  const Cas programme[] = {
      {"zoviv", {16, 16}},      {"zoviv", {32, 32}},      {"logo", {91, 92}},
      {"equipebtn", {16, 16}},  {"crbtn", {16, 16}},      {"eqmatchbtn", {16, 16}},
      {"saisieMbtn", {16, 16}}, {"vertbtn", {16, 16}},    {"horizbtn", {16, 16}},
      {"cascadebtn", {16, 16}}, {"aproposbtn", {16, 16}}, {"ExitBtn", {20, 20}},
  };
  std::set<QString> vus;
  for (const Cas& c : programme) {
    attendreTailleEtDouble(icone(c.nom), c.taille, QString::fromLatin1(c.nom));
    vus.insert(QString::fromLatin1(c.nom));
  }
  EXPECT_EQ(noms(QStringLiteral(":/icones")), vus);  // none forgotten, none left over

  const std::set<QString> vues = {QStringLiteral("visua"), QStringLiteral("VisuaJ"),
                                  QStringLiteral("CRLect")};
  for (const QString& nom : vues) attendreTailleEtDouble(vues::iconeVue(nom), {16, 16}, nom);
  EXPECT_EQ(noms(QStringLiteral(":/vues")), vues);

  EXPECT_TRUE(icone("absente").isNull());
}

// Pictures ready to draw: kept uncompressed in the program, their pixels
// come back exactly; bytes that are not a whole picture give none.
TEST(Icones, PicturesReadyToDrawComeBackExactlyAndAnythingElseIsRefused) {
  for (const char* nom : {":/icones/zoviv-16x16.argb", ":/vues/visua-32x32.argb"}) {
    const QResource r(QString::fromLatin1(nom));
    ASSERT_TRUE(r.isValid()) << nom;
    EXPECT_EQ(r.compressionAlgorithm(), QResource::NoCompression) << nom;
  }
  QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setPixel(0, 0, qRgba(0x10, 0x20, 0x30, 0x40));
  image.setPixel(2, 1, qRgba(0xFF, 0x00, 0x80, 0xFF));
  const QByteArray octets = vues::ecrireImageBrute(image);
  EXPECT_EQ(vues::lireImageBrute(octets), image);

  struct Cas {
    const char* quoi;
    QByteArray octets;
  };
  QByteArray autreMagie = octets, troplarge = octets;
  autreMagie[0] = 'P';
  troplarge[4] = 4;  // 4 columns, the pixels of 3
  const Cas cas[] = {
      {"empty", {}},
      {"the header alone", octets.left(vues::EnteteImageBrute)},
      {"one pixel short", octets.chopped(4)},
      {"one byte more", octets + 'x'},
      {"another magic", autreMagie},
      {"a width its pixels do not fill", troplarge},
      {"no pixel at all", QByteArray("ZBKI\0\0\0\0\0\0\0\0", 12)},
  };
  for (const Cas& c : cas) EXPECT_TRUE(vues::lireImageBrute(c.octets).isNull()) << c.quoi;
}

TEST(Icones, TheProgramAndItsWindowsNeverLoadQtSvg) {
  {
    Cadre cadre;
    cadre.fenetre.show();
    traiterEvenements();
    EXPECT_FALSE(cadre.fenetre.windowIcon().isNull());
    // The tool bar's buttons: each with its hint and its picture.
    int boutons = 0;
    for (const QToolButton* b : cadre.fenetre.findChildren<QToolButton*>()) {
      if (b->toolTip().isEmpty()) continue;
      ++boutons;
      EXPECT_TRUE(dessine(b->icon(), b->iconSize())) << b->toolTip().toStdString();
    }
    EXPECT_GE(boutons, 9);

    TAboutBox apropos;
    apropos.show();
    const auto* logo = apropos.findChild<QLabel*>(QStringLiteral("Image2"));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull());

    // Qt's own pictures, read as PNG by the program's reader.
    for (const auto image : {QStyle::SP_TitleBarCloseButton, QStyle::SP_MessageBoxWarning,
                             QStyle::SP_ToolBarHorizontalExtensionButton})
      EXPECT_TRUE(dessine(cadre.fenetre.style()->standardIcon(image), {16, 16})) << image;

    TVisualisation feuille;
    TVisuaJournee journee;
    TCR rapport;
    for (QWidget* w : std::initializer_list<QWidget*>{&feuille, &journee, &rapport}) {
      w->show();
      EXPECT_FALSE(w->windowIcon().isNull());
    }
    traiterEvenements();
  }
  const std::string cartes = bibliothequesChargees();
  ASSERT_FALSE(cartes.empty());
  EXPECT_EQ(cartes.find("Qt6Svg"), std::string::npos);
  EXPECT_EQ(cartes.find("qsvg"), std::string::npos);  // the image and icon plugins
}

// The single instance talks through the system's own sockets: the program
// loads no Qt Network (nor the Kerberos and proxy libraries it brings).
TEST(Icones, TheProgramNeverLoadsQtNetwork) {
  {
    Cadre cadre;
    cadre.fenetre.show();
    traiterEvenements();
  }
  const std::string cartes = bibliothequesChargees();
  ASSERT_NE(cartes.find("Qt6Widgets"), std::string::npos);
  EXPECT_EQ(cartes.find("Qt6Network"), std::string::npos);
}

// The program claims the PNG format for reading only: pictures are still
// written as PNG, and read back the same.
TEST(Icones, PngFilesAreStillWrittenAndReadBack) {
  QImage image(7, 5, QImage::Format_ARGB32);
  image.fill(QColor(0x80, 0x00, 0x00, 0xC0));
  image.setPixelColor(3, 2, Qt::green);
  QByteArray octets;
  QBuffer tampon(&octets);
  ASSERT_TRUE(tampon.open(QIODevice::WriteOnly));
  ASSERT_TRUE(image.save(&tampon, "PNG"));
  EXPECT_TRUE(octets.startsWith("\x89PNG"));
  const QImage relue = QImage::fromData(octets, "PNG");
  EXPECT_EQ(relue.convertToFormat(QImage::Format_ARGB32), image);
  EXPECT_EQ(QImage::fromData(octets).size(), image.size());  // format guessed
  EXPECT_TRUE(QImage::fromData(QByteArray("pas une image"), "PNG").isNull());
}

TEST(Icones, TheProgramIsNotLinkedWithQtSvg) {
  const std::string liens = bibliothequesLiees();
  EXPECT_NE(liens.find("Qt6Widgets"), std::string::npos);  // the list was read
  EXPECT_EQ(liens.find("Qt6Svg"), std::string::npos);
}
