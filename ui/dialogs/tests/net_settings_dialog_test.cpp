// "Network Play Settings": the proxy's four fields.
#include "ui/dialogs/net_settings_dialog.h"

#include "ui/testing/artifact_shot.h"
#include "ui/testing/qt_test_app.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(NetSettingsDialog, TheFieldsShowTheSettingsAndGiveBackWhatWasTyped) {
  TestApp();
  TfmNetSettings dialog({"proxy.example.org", "3128", "ann", "se cr:et"});
  EXPECT_EQ(dialog.windowTitle(), "Network Play Settings");
  ASSERT_NE(dialog.findChild<QGroupBox*>(), nullptr);
  EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), "Proxy Server");
  QStringList labels;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  EXPECT_EQ(labels, QStringList({"Address", "Port", "Password", "User"}));
  auto* password = dialog.findChild<QLineEdit*>("edPassword");
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(dialog.findChild<QPushButton*>("bnOK")->isDefault());
  EXPECT_EQ(dialog.Proxy(), (TProxySettings{"proxy.example.org", "3128", "ann", "se cr:et"}));

  dialog.findChild<QLineEdit*>("edAddress")->setText("  10.0.0.8 ");
  dialog.findChild<QLineEdit*>("edPort")->setText("8080");
  dialog.findChild<QLineEdit*>("edUser")->setText("bob");
  password->setText("p w");
  EXPECT_EQ(dialog.Proxy(), (TProxySettings{"10.0.0.8", "8080", "bob", "p w"}));
  // The port takes digits only, typed one by one.
  auto* port = dialog.findChild<QLineEdit*>("edPort");
  port->clear();
  for (const char* typed : {"8", "0", "a"}) port->insert(typed);
  EXPECT_EQ(port->text(), "80");
  SaveArtifactShot(dialog, "dialogs", "net-settings");
}
