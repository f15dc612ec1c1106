// "Check Upgrade" against a real web server.
#include "lobby/window/check_upgrade_dialog.h"

#include "lobby/testing/web_server.h"
#include "ui/testing/artifact_shot.h"
#include "ui/testing/qt_test_app.h"
#include "ui/testing/title_bar_width.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// Takes the addresses the desktop would open in the browser.
class TOpenedUrls : public QObject {
  Q_OBJECT
 public:
  // Registering this object for the http scheme sends each QDesktopServices::openUrl call with an
  // http address to the Open slot instead of a browser. The destructor removes the handler, so
  // only the part of the test that holds a TOpenedUrls is affected.
  TOpenedUrls() { QDesktopServices::setUrlHandler("http", this, "Open"); }
  ~TOpenedUrls() override { QDesktopServices::unsetUrlHandler("http"); }
  QList<QUrl> Urls;
 public slots:
  void Open(const QUrl& url) { Urls << url; }
};

// Keeps the labels in findChildren order and skips the hidden ones, so the test can compare the
// visible lines as an ordered list.
QStringList Texts(const QWidget& dialog) {
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (!label->isHidden()) texts << label->text();
  }
  return texts;
}

TEST(CheckUpgradeDialog, ADifferentVersionOffersTheDownloadPageAndAnythingElseDoesNot) {
  TestApp();
  TWebServer server;
  if (!TWebServer::Installed()) GTEST_SKIP() << "nginx is not installed";
  ASSERT_TRUE(server.Start()) << server.Error().toStdString();
  TWebClient client(server.Base());
  TWebServices web(client);
  struct Case {
    const char* what;
    QByteArray body;
    QString latest;
    bool offered;
  };
  // The installed version is always "5.0.0". Trailing line ends do not count, so "5.0.0\r\n" is
  // the same version and nothing is offered. A body that is not a version shows as "unknown". Only
  // "5.1.0" enables Download.
  const Case cases[] = {
      {"the same version", "5.0.0\r\n", "5.0.0", false},
      {"an HTML page", "<!DOCTYPE html><html></html>", "unknown", false},
      {"a newer version", "5.1.0\n", "5.1.0", true},
  };
  for (const Case& c : cases) {
    // Each case serves its body again before building a dialog, so every dialog reads only that
    // case's answer.
    ASSERT_TRUE(server.Serve("version.txt", c.body));
    TfmCheckUpgrade dialog("5.0.0", web);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Tarvelo");
    EXPECT_GE(dialog.width(), TitleBarWidth(dialog.windowTitle())) << "the whole title shows";
    QStringList texts{"You currently have version 5.0.0", "The latest version is " + c.latest};
    if (c.offered) texts << "There is a later version available.";
    EXPECT_EQ(Texts(dialog), texts) << c.what;
    EXPECT_EQ(dialog.findChild<QPushButton*>("bnDownload")->isEnabled(), c.offered) << c.what;
    EXPECT_TRUE(dialog.findChild<QPushButton*>("bnClose")->isDefault());
    if (c.offered) SaveArtifactShot(dialog, "dialogs", "check-upgrade-newer");
  }
  // "Download Now" opens the download page in the browser and closes the dialog.
  TOpenedUrls opened;
  // The last body served was "5.1.0\n", so this dialog has Download enabled and the click can be
  // tested.
  TfmCheckUpgrade dialog("5.0.0", web);
  dialog.show();
  dialog.findChild<QPushButton*>("bnDownload")->click();
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_EQ(opened.Urls.size(), 1);
  EXPECT_EQ(opened.Urls[0], QUrl(server.Base() + "download/"));
  server.Stop();
  // This dialog is never shown, so its values come from building it. With the server stopped, they
  // fall back to "unknown" and no offer.
  TfmCheckUpgrade down("5.0.0", web);
  EXPECT_EQ(down.LatestVersion(), "unknown") << "the server is down";
  EXPECT_FALSE(down.DownloadOffered());
}

}  // namespace

#include "check_upgrade_dialog_test.moc"
