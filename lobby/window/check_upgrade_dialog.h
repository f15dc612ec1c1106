#pragma once

#include "lobby/web_services.h"

#include <QDialog>

class QPushButton;

namespace tarvelo {

// "Check Upgrade": this program's version beside the latest one the web server
// names, and the download page when they differ.
class TfmCheckUpgrade : public QDialog {
  Q_OBJECT
 public:
  // Asks the web server at once, with the wait cursor.
  TfmCheckUpgrade(const QString& ownVersion, TWebServices& web, QWidget* parent = nullptr);

  QString LatestVersion() const { return latest_; }
  bool DownloadOffered() const;

 private:
  TWebServices& web_;
  QString latest_;
  QPushButton* bnDownload_;
};

}  // namespace tarvelo
