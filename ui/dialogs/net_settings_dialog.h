#pragma once

#include "store/proxy_settings.h"

#include <QDialog>

class QFormLayout;
class QLineEdit;

namespace tarvelo {

// The lobby's server as the player sets it; no host: the web side names it.
struct TLobbyServer {
  QString Host;
  int Port = 0;  // 0: not given
  bool operator==(const TLobbyServer&) const = default;
};

// "Network Play Settings": the lobby's server the login connects to, and the
// proxy server the web services go through.
class TfmNetSettings : public QDialog {
  Q_OBJECT
 public:
  TfmNetSettings(const TLobbyServer& lobby, const TProxySettings& proxy, QWidget* parent = nullptr);
  // The fields as they stand.
  TLobbyServer LobbyServer() const;
  TProxySettings Proxy() const;

 private:
  QLineEdit* AddField(QFormLayout* form, const char* name, const QString& caption, const QString& text);

  QLineEdit* edServer_;
  QLineEdit* edServerPort_;
  QLineEdit* edAddress_;
  QLineEdit* edPort_;
  QLineEdit* edPassword_;
  QLineEdit* edUser_;
};

}  // namespace tarvelo
