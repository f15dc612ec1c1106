// "Network Play Settings": the lobby's server and port, and the proxy's four fields.
#include "ui/dialogs/net_settings_dialog.h"

#include "ui/testing/artifact_shot.h"
#include "ui/testing/qt_test_app.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tarvelo;

// The settings given at construction must come back unchanged, including a password that holds a
// blank and a colon.
TEST(NetSettingsDialog, TheFieldsShowTheSettingsAndGiveBackWhatWasTyped) {
  TestApp();
  TfmNetSettings dialog({"lobby.example.org", 6667}, {"proxy.example.org", "3128", "ann", "se cr:et"});
  EXPECT_EQ(dialog.windowTitle(), "Network Play Settings");
  QStringList groups;
  // QStringList equality compares in order, so these checks also fix the order in which the dialog
  // creates its group boxes and labels.
  for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) groups << group->title();
  EXPECT_EQ(groups, QStringList({"Lobby Server", "Proxy Server"}));
  QStringList labels;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  EXPECT_EQ(labels, QStringList({"Server", "Port", "Address", "Port", "Password", "User"}));
  auto* password = dialog.findChild<QLineEdit*>("edPassword");
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(dialog.findChild<QPushButton*>("bnOK")->isDefault());
  EXPECT_EQ(dialog.LobbyServer(), (TLobbyServer{"lobby.example.org", 6667}));
  EXPECT_EQ(dialog.Proxy(), (TProxySettings{"proxy.example.org", "3128", "ann", "se cr:et"}));

  dialog.findChild<QLineEdit*>("edAddress")->setText("  10.0.0.8 ");
  dialog.findChild<QLineEdit*>("edPort")->setText("8080");
  dialog.findChild<QLineEdit*>("edUser")->setText("bob");
  password->setText("p w");
  EXPECT_EQ(dialog.Proxy(), (TProxySettings{"10.0.0.8", "8080", "bob", "p w"}));
  // The ports take digits only, typed one by one.
  for (const char* name : {"edPort", "edServerPort"}) {
    auto* port = dialog.findChild<QLineEdit*>(name);
    port->clear();
    // insert adds each piece at the cursor, so the field is offered "8", then "80", then "80a";
    // the letter is refused and the text stays "80".
    for (const char* typed : {"8", "0", "a"}) port->insert(typed);
    EXPECT_EQ(port->text(), "80") << name;
  }
  SaveArtifactShot(dialog, "dialogs", "net-settings");
}

// What was typed as the lobby's server: a host name holds no blanks, and a
// port outside 1..65535, or none, is not given.
TEST(NetSettingsDialog, TheLobbyServerIsReadAsAHostAndAPort) {
  // The cases cover these rules. Surrounding blanks are trimmed. An empty port reads as 0. A
  // server text with a blank keeps only the host ("lobby.example.org"), and the port comes from
  // its own field (6668).
  TestApp();
  struct Case {
    const char* server;
    const char* port;
    TLobbyServer read;
  } cases[] = {
      {"lobby.example.org", "6667", {"lobby.example.org", 6667}},
      {"  lobby.example.org  ", "", {"lobby.example.org", 0}},
      {"lobby.example.org 6667", "6668", {"lobby.example.org", 6668}},
      {"", "", {"", 0}},
  };
  for (const Case& c : cases) {
    // A dialog is built from empty settings for each case; it must show both fields empty, so a
    // port of 0 appears as no text at all.
    TfmNetSettings dialog({}, {});
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edServer")->text(), "");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edServerPort")->text(), "") << "no port is shown when none is set";
    dialog.findChild<QLineEdit*>("edServer")->setText(c.server);
    dialog.findChild<QLineEdit*>("edServerPort")->setText(c.port);
    // Both inputs are streamed, so a failure names its case.
    EXPECT_EQ(dialog.LobbyServer(), c.read) << c.server << "|" << c.port;
  }
}
