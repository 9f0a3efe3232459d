// The single instance inside one process: the socket's place, a socket left
// by a crashed program, what is handed over and what is refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/InstanceUnique.h"
#include "platform/NomSysteme.h"
#include "support/Fichiers.h"
#include "support/Instance.h"
#include "zbk/Version.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// What a program killed without a chance to clean up leaves: a socket file
// that nobody listens on.
void laisserSocketMort(const QString& nom) {
  // A Unix socket is bound to the name but never listens, then closed: the file stays, yet nothing
  // accepts on it.
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  const QByteArray octets = QFile::encodeName(nom);
  // Strictly less, so the zeroed address keeps at least one terminating zero after the copied
  // name.
  ASSERT_LT(static_cast<std::size_t>(octets.size()), sizeof(adresse.sun_path));
  std::memcpy(adresse.sun_path, octets.constData(), static_cast<std::size_t>(octets.size()));
  // bind creates the socket file on disk; the close below does not remove it.
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
  ::close(s);
  ASSERT_TRUE(QFileInfo::exists(nom));
}

}  // namespace

TEST(InstanceUnique, TheSocketIsTheUsersOwnInTheRuntimeFolder) {
  DossierExecution d;
  EXPECT_EQ(InstanceUnique::nomSocket(), d.chemin() + QStringLiteral("/") +
                                             QLatin1String(IdApplication) +
                                             QStringLiteral(".instance"));
  InstanceUnique premiere;
  // false means nobody answered and this object became the instance, which estInstance confirms.
  EXPECT_FALSE(premiere.confierOuDevenir({}));
  EXPECT_TRUE(premiere.estInstance());
  const QFileInfo socket(InstanceUnique::nomSocket());
  EXPECT_TRUE(socket.exists());
  // No read or write bit for group or others, so only the owner can connect to the socket.
  EXPECT_EQ(socket.permissions() &
                (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
            QFile::Permissions());
}

TEST(InstanceUnique, TheFilesGoToTheInstanceWholeAndInOrder) {
  DossierExecution d;
  InstanceUnique premiere;
  ASSERT_FALSE(premiere.confierOuDevenir({}));
  // Each handed-over message raises fichiersRecus once, with the list of names as its first
  // argument.
  QSignalSpy recus(&premiere, &InstanceUnique::fichiersRecus);
  // A name kept as the system's bytes (a lone surrogate) and a long one.
  const QStringList fichiers{QStringLiteral("/a/j12.ord"), QString(QChar(0xDCE9)) + "t.zbki",
                             QStringLiteral("/") + QString(3000, QLatin1Char('x'))};
  EXPECT_TRUE(confierDepuisUnAutreFil(fichiers));
  // qWaitFor runs the event loop, which lets the instance read and signal.
  ASSERT_TRUE(QTest::qWaitFor([&] { return recus.size() == 1; }, 5000));
  EXPECT_EQ(recus.at(0).at(0).toStringList(), fichiers);
  // Even an empty list travels as a message and arrives as an empty list.
  EXPECT_TRUE(confierDepuisUnAutreFil({}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return recus.size() == 2; }, 5000));
  EXPECT_EQ(recus.at(1).at(0).toStringList(), QStringList()) << "a bare start shows the frame";
}

TEST(InstanceUnique, ASocketLeftByACrashedProgramIsTakenOver) {
  DossierExecution d;
  // The dead socket sits exactly where the instance listens; the new program must not take it for
  // a running one.
  laisserSocketMort(InstanceUnique::nomSocket());
  InstanceUnique nouvelle;
  // Handing over fails, so the new program becomes the instance even though it had a file to give.
  EXPECT_FALSE(nouvelle.confierOuDevenir({QStringLiteral("/a/j12.ord")}));
  EXPECT_TRUE(nouvelle.estInstance());
  QSignalSpy recus(&nouvelle, &InstanceUnique::fichiersRecus);
  EXPECT_TRUE(confierDepuisUnAutreFil({QStringLiteral("/b/j13.ord")}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return recus.size() == 1; }, 5000));
  EXPECT_EQ(recus.at(0).at(0).toStringList(), QStringList{"/b/j13.ord"});
}

TEST(InstanceUnique, AMessageNoStartWouldSendIsDroppedAtOnceAndTheInstanceGoesOn) {
  DossierExecution d;
  InstanceUnique premiere;
  ASSERT_FALSE(premiere.confierOuDevenir({}));
  QSignalSpy recus(&premiere, &InstanceUnique::fichiersRecus);
  // Four bytes, lowest first: 1 gives 01 00 00 00. These are the fields forged below.
  const auto entier32 = [](quint32 v) {
    QByteArray o;
    for (int k = 0; k < 4; ++k) o.append(char((v >> (8 * k)) & 0xFF));
    return o;
  };
  struct Cas {
    const char* quoi;
    QByteArray octets;
  };
  // The first message claims 0xFFFFFFF0 names; the second claims one name of 4 << 20 = 4194304
  // bytes and sends them all. Both must be dropped without a signal.
  const Cas cas[] = {
      {"a count no start would send", entier32(0xFFFFFFF0)},
      {"a name of 4 MiB", entier32(1) + entier32(4 << 20) + QByteArray(4 << 20, 'x')},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    QLocalSocket intrus;
    intrus.connectToServer(InstanceUnique::nomSocket());
    ASSERT_TRUE(intrus.waitForConnected(5000));
    intrus.write(c.octets);
    // Only the instance can close the connection here: the intruding socket just waits for it.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return intrus.state() == QLocalSocket::UnconnectedState; }, 5000))
        << "the connection is closed";
    EXPECT_TRUE(recus.isEmpty());
  }
  // After both refusals a real start is still served, so the instance went on.
  EXPECT_TRUE(confierDepuisUnAutreFil({QStringLiteral("/a/j12.ord")}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return recus.size() == 1; }, 5000));
}

TEST(InstanceUnique, AProgramWhosePlaceWasTakenLeavesTheOthersSocketWhenItEnds) {
  DossierExecution d;
  // Declared outside the block so that it outlives arretee and still listens when arretee is
  // destroyed.
  QLocalServer autre;
  {
    InstanceUnique arretee;
    ASSERT_FALSE(arretee.confierOuDevenir({}));
    // What a later start does while this one is stopped.
    QLocalServer::removeServer(InstanceUnique::nomSocket());
    ASSERT_TRUE(autre.listen(InstanceUnique::nomSocket()));
  }
  // Destroying arretee must leave this file alone, because it now belongs to the other server.
  EXPECT_TRUE(QFileInfo::exists(InstanceUnique::nomSocket()));
  QLocalSocket client;
  client.connectToServer(InstanceUnique::nomSocket());
  EXPECT_TRUE(client.waitForConnected(5000)) << "the other program is still found";
}

TEST(InstanceUnique, ArgumentsAreMadeAbsoluteAndASplitPathStaysWhole) {
  DossierTemporaire d;
  const QString dossier = QString::fromStdString(d.chemin().generic_string());
  QDir().mkpath(dossier + QStringLiteral("/Mes Documents"));
  ecrireFichier(d / "Mes Documents/equipe.zbki", std::string("x"));
  const QString avant = QDir::currentPath();
  QDir::setCurrent(dossier);
  // A path cut at its space comes back as one absolute path, matching the file created above.
  EXPECT_EQ(cheminsAbsolus({QStringLiteral("Mes"), QStringLiteral("Documents/equipe.zbki")}),
            QStringList{dossier + QStringLiteral("/Mes Documents/equipe.zbki")});
  // A relative name is joined to the current folder, an absolute one stays as it is, and .. goes
  // up to the folder's parent.
  EXPECT_EQ(cheminsAbsolus({QStringLiteral("j12.ord"), QStringLiteral("/x/j.cr"),
                            QStringLiteral("../y.zbki")}),
            (QStringList{dossier + QStringLiteral("/j12.ord"), QStringLiteral("/x/j.cr"),
                         QFileInfo(dossier).path() + QStringLiteral("/y.zbki")}));
  // A Latin-1 folder, split at its space: found by its bytes, kept as them.
  std::filesystem::create_directories(d / "Mes \xe9quipes");
  ecrireFichier(d / "Mes \xe9quipes/x.zbki", std::string("x"));
  // The 0xE9 byte is kept through nomDepuisSysteme, so the joined result must turn back into
  // exactly the bytes on disk.
  const QStringList latin1 = cheminsAbsolus({"Mes", nomDepuisSysteme("\xe9quipes/x.zbki")});
  ASSERT_EQ(latin1.size(), 1);
  EXPECT_EQ(nomVersSysteme(latin1.at(0)), QByteArray::fromStdString(d / "Mes \xe9quipes/x.zbki"));
  // The current folder is put back so that later tests start where they expect.
  QDir::setCurrent(avant);
}
