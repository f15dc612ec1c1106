/*
 * Edits the lobby server's host and port and the proxy's address, port, user and password as text
 * fields, filled from the values passed in. Nothing is stored here. After the dialog is accepted,
 * the caller reads LobbyServer() and Proxy(), which trim the host and port fields and check the
 * lobby port.
 */
#include "ui/dialogs/net_settings_dialog.h"

#include "ui/dialogs/title_room.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvelo {

TfmNetSettings::TfmNetSettings(const TLobbyServer& lobby, const TProxySettings& proxy, QWidget* parent)
    : QDialog(parent) {
  setObjectName("fmNetSettings");
  setWindowTitle("Network Play Settings");
  // Only a title and a close button, with no minimize or maximize.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* lobbyGroup = new QGroupBox("Lobby Server", this);
  auto* lobbyForm = new QFormLayout(lobbyGroup);
  edServer_ = AddField(lobbyForm, "edServer", "Server", lobby.Host);
  edServer_->setPlaceholderText("asked of the web side when empty");
  // A lobby port of 0 or less shows an empty field rather than "0".
  edServerPort_ = AddField(lobbyForm, "edServerPort", "Port", lobby.Port > 0 ? QString::number(lobby.Port) : QString());
  edServerPort_->setValidator(new QIntValidator(1, 65535, edServerPort_));
  layout->addWidget(lobbyGroup);
  auto* group = new QGroupBox("Proxy Server", this);
  auto* form = new QFormLayout(group);
  edAddress_ = AddField(form, "edAddress", "Address", proxy.Host);
  edPort_ = AddField(form, "edPort", "Port", proxy.Port);
  // The lobby port must be 1 to 65535, while the proxy port also accepts 0.
  edPort_->setValidator(new QIntValidator(0, 65535, edPort_));
  edPassword_ = AddField(form, "edPassword", "Password", proxy.Password);
  edPassword_->setEchoMode(QLineEdit::Password);
  edUser_ = AddField(form, "edUser", "User", proxy.User);
  layout->addWidget(group);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("bnOK");
  ok->setDefault(true);
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("bnCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  setMinimumWidth(320);
  // The dialog keeps its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  KeepTitleWhole(*this);
}

QLineEdit* TfmNetSettings::AddField(QFormLayout* form, const char* name, const QString& caption, const QString& text) {
  auto* field = new QLineEdit(text, this);
  field->setObjectName(name);
  field->setMinimumWidth(200);
  form->addRow(caption, field);
  return field;
}

// A host name holds no blanks: whatever was typed around it is dropped.
TLobbyServer TfmNetSettings::LobbyServer() const {
  // Only the first blank-separated word is kept: "  lobby extra " gives "lobby".
  const QString host = edServer_->text().trimmed().section(' ', 0, 0);
  const int port = edServerPort_->text().trimmed().toInt();
  // An empty, unparsable or out-of-range port gives 0: "" and "70000" both become 0.
  return {host, port >= 1 && port <= 65535 ? port : 0};
}

TProxySettings TfmNetSettings::Proxy() const {
  // Address and port are trimmed, but user and password are returned exactly as typed.
  return {edAddress_->text().trimmed(), edPort_->text().trimmed(), edUser_->text(), edPassword_->text()};
}

}  // namespace tarvelo
