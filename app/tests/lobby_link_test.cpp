// "tarvelo:" links: the desktop entry that hands them to the program, and the
// lobby they open, always on the server of the settings.
#include "app/link_handler.h"
#include "app/tests/program_fixture.h"
#include "lobby/testing/irc_network.h"
#include "lobby/testing/lobby_fixture.h"
#include "lobby/testing/wait_until.h"
#include "lobby/window/lobby_window.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

QString ExecLine(const QString& programPath) {
  for (const QString& line : LinkHandlerEntry(programPath).split(u'\n')) {
    if (line.startsWith("Exec=")) return line.mid(5);
  }
  return {};
}

TEST(LinkHandler, TheProgramsPathIsQuotedAndEscapedAsTheDesktopReadsIt) {
  struct Case {
    const char* path;
    const char* exec;
  } cases[] = {
      {"/usr/bin/tarvelo", "/usr/bin/tarvelo %u"},
      {"/opt/Tarvelo Games/tarvelo", "\"/opt/Tarvelo Games/tarvelo\" %u"},
      {"/o/50%/tarvelo", "/o/50%%/tarvelo %u"},
      // Inside quotes ", `, $ and \ take a backslash, and every backslash doubles in the file.
      {"/o/a\"b$c`d\\e/t", "\"/o/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/t\" %u"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExecLine(c.path), c.exec) << c.path;
  EXPECT_TRUE(LinkHandlerEntry("/usr/bin/tarvelo").contains("\nMimeType=x-scheme-handler/tarvelo;\n"));
}

// Under folders of its own: the entry is written once, rewritten when the
// program moved, and xdg-mime names it as the handler of "tarvelo:".
TEST(LinkHandler, TheEntryIsWrittenWhenMissingOrChangedAndXdgMimeFindsIt) {
  if (QStandardPaths::findExecutable("xdg-mime").isEmpty()) {
    if (qEnvironmentVariableIsSet("CI")) FAIL() << "xdg-mime is not installed";
    GTEST_SKIP() << "xdg-mime is not installed (scripts/setup.sh installs xdg-utils)";
  }
  QTemporaryDir home;
  const QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  const QByteArray oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");
  qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
  qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
  qunsetenv("XDG_CURRENT_DESKTOP");  // the desktop-neutral way, as on a bare session
  const QString applications = home.filePath("data/applications");
  const QString entry = QDir(applications).filePath(LinkHandlerFileName);

  EXPECT_EQ(RegisterLinkHandler(applications, "/opt/Tarvelo Games/tarvelo"), TLinkHandler::Registered);
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), LinkHandlerEntry("/opt/Tarvelo Games/tarvelo"));
  file.close();
  EXPECT_EQ(RegisterLinkHandler(applications, "/opt/Tarvelo Games/tarvelo"), TLinkHandler::Unchanged);
  EXPECT_EQ(RegisterLinkHandler(applications, "/usr/games/tarvelo"), TLinkHandler::Registered);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("Exec=/usr/games/tarvelo %u"));

  QProcess query;
  query.start("xdg-mime", {"query", "default", "x-scheme-handler/tarvelo"});
  ASSERT_TRUE(query.waitForFinished(10000));
  EXPECT_EQ(query.readAllStandardOutput().trimmed(), LinkHandlerFileName);

  qputenv("XDG_DATA_HOME", oldData);
  qputenv("XDG_CONFIG_HOME", oldConfig);
  if (!oldDesktop.isEmpty()) qputenv("XDG_CURRENT_DESKTOP", oldDesktop);
  if (oldData.isEmpty()) qunsetenv("XDG_DATA_HOME");
  if (oldConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
}

// A link or "/ip:" names a host, but the lobby opens and logs in on the server
// of the settings: a link from anyone never chooses where the player connects.
TEST_F(Programs, ALinkLogsInOnTheServerOfTheSettingsOnly) {
  TIrcNetwork network;
  TARVELO_START_LOBBY(network);
  // Each a nickname of its own: a nickname is the account of the secret of the user who first took it.
  const std::pair<const char*, const char*> starts[] = {{"tarvelo://10.9.8.7:6667", "Ann"},
                                                        {"/ip:10.9.8.7:6667", "Bob"}};
  for (const auto& [argument, nick] : starts) {
    SCOPED_TRACE(argument);
    QTemporaryDir home;
    {
      TRegistryTarvelo store(LocationsIn(home));
      store.WriteValue("Network\\Server", "127.0.0.1");
      store.WriteValue("Network\\Port", static_cast<int>(network.Port()));
      store.WriteValue("Network\\Username", nick);
    }
    bool lobbySeen = false;
    QElapsedTimer waited;
    waited.start();
    // The lobby window stays open until the login is done (or 20 s have gone), then goes; the player stays available.
    KeepOpen = [&](QWidget* modal) {
      if (!qobject_cast<TfmLobbyGS*>(modal)) return false;
      lobbySeen = true;
      return program_->LobbyClient().Lobby().LobbyState != InLobby && waited.elapsed() < 20000;
    };
    program_ = Make(home, {argument});
    Start(*program_);
    FirstGame(*program_);
    EXPECT_TRUE(lobbySeen);
    EXPECT_EQ(program_->LobbyClient().Lobby().ServerHost, "127.0.0.1");
    EXPECT_EQ(program_->LobbyClient().Lobby().ServerPort, network.Port());
    EXPECT_EQ(program_->LobbyClient().Lobby().LobbyState, InLobby);
    EXPECT_EQ(program_->LobbyClient().Lobby().Nickname, nick);
    program_.reset();
  }
}

// Nothing stored, the player types the lobby's server into "Network Play
// Settings" (the menu's "Proxy Settings..."): the login goes there. A server
// typed without its port is on the lobby's usual one.
TEST_F(Programs, TheLobbyServerTypedInNetworkPlaySettingsIsWhereTheLoginGoes) {
  TIrcNetwork network;
  TARVELO_START_LOBBY(network);
  QTemporaryDir home;
  TRegistryTarvelo(LocationsIn(home)).WriteValue("Network\\Username", "Cy");
  program_ = Make(home);
  Start(*program_);
  FirstGame(*program_);
  QString server = "127.0.0.1", port = QString::number(network.Port());
  const auto typeServer = [&](QWidget* modal) {
    if (modal->objectName() != "fmNetSettings") return;
    modal->findChild<QLineEdit*>("edServer")->setText(server);
    modal->findChild<QLineEdit*>("edServerPort")->setText(port);
    modal->findChild<QPushButton*>("bnOK")->click();
  };
  OnModal = typeServer;
  QAction* settings = program_->Window().Action("ProxySettings1");
  settings->trigger();
  EXPECT_EQ(program_->Store().ReadSetting("Network\\Server").toString(), "127.0.0.1");
  EXPECT_EQ(program_->Store().ReadSetting("Network\\Port").toInt(), network.Port());

  OnModal = {};
  QElapsedTimer waited;
  waited.start();
  // The lobby window stays open until the login is done (or 20 s have gone).
  KeepOpen = [&](QWidget* modal) {
    return qobject_cast<TfmLobbyGS*>(modal) && program_->LobbyClient().Lobby().LobbyState != InLobby &&
           waited.elapsed() < 20000;
  };
  program_->Lobby().OpenLobby(&program_->Window(), true);
  EXPECT_EQ(program_->LobbyClient().Lobby().LobbyState, InLobby);
  EXPECT_EQ(program_->LobbyClient().Lobby().ServerHost, "127.0.0.1");
  EXPECT_EQ(program_->LobbyClient().Lobby().ServerPort, network.Port());
  program_->LobbyClient().LogOut();

  server = "lobby.example.org";
  port.clear();
  OnModal = typeServer;
  settings->trigger();
  EXPECT_EQ(program_->Store().ReadSetting("Network\\Server").toString(), "lobby.example.org");
  EXPECT_EQ(program_->Store().ReadSetting("Network\\Port").toInt(), 4444);
  program_.reset();
}

}  // namespace
