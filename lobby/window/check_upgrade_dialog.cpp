/*
 * Builds the "Check Upgrade" dialog. The constructor asks for the latest version before any widget
 * exists, under the wait cursor, then shows both versions. When UpgradeAvailable finds them
 * different, it shows a bold notice and enables the download button, which opens the download page
 * and accepts the dialog. DownloadOffered reads that button, so it follows the same comparison.
 */
#include "lobby/window/check_upgrade_dialog.h"

#include "lobby/web/web_answers.h"
#include "ui/dialogs/title_room.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvelo {

namespace {
QLabel* Line(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);  // the version is the server's text
  return label;
}
}  // namespace

TfmCheckUpgrade::TfmCheckUpgrade(const QString& ownVersion, TWebServices& web, QWidget* parent)
    : QDialog(parent), web_(web) {
  setObjectName("fmCheckUpgrade");
  setWindowTitle("Tarvelo");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Latin-1 turns each byte of the answer into one character, so no byte is rejected.
  latest_ = QString::fromLatin1(QByteArray::fromStdString(web_.LatestVersion()));
  QApplication::restoreOverrideCursor();
  const bool later = web::UpgradeAvailable(ownVersion.toStdString(), latest_.toStdString());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 16, 18, 12);
  layout->addWidget(Line(this, "You currently have version " + ownVersion));
  layout->addWidget(Line(this, "The latest version is " + latest_));
  QLabel* lbLater = Line(this, "There is a later version available.");
  lbLater->setObjectName("lbLater");
  QFont bold = lbLater->font();
  bold.setBold(true);
  lbLater->setFont(bold);
  lbLater->setVisible(later);
  layout->addWidget(lbLater);

  layout->addSpacing(10);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  bnDownload_ = new QPushButton("Download Now", this);
  bnDownload_->setObjectName("bnDownload");
  bnDownload_->setEnabled(later);
  auto* close = new QPushButton("Close", this);
  close->setObjectName("bnClose");
  // Close is the default, so Enter never opens the download page.
  close->setDefault(true);
  buttons->addWidget(bnDownload_);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // The dialog takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // The page to download from opens in the browser: the program never fetches or runs an installer.
  connect(bnDownload_, &QPushButton::clicked, this, [this] {
    QDesktopServices::openUrl(web_.DownloadPage());
    accept();
  });
  KeepTitleWhole(*this);
}

bool TfmCheckUpgrade::DownloadOffered() const { return bnDownload_->isEnabled(); }

}  // namespace tarvelo
